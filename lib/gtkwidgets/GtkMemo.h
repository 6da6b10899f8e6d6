#pragma once

#include "controls/Memo.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A memo: a GtkTextView in a GtkScrolledWindow, whose scroll bars ScrollBars shows. What the
// user types reaches the memo as an edited text; text the program assigns replaces the view's
// whole content without being taken for typing.
class TGtkMemoHandle : public TGtkControlHandle {
 public:
  explicit TGtkMemoHandle(TMemo& memo);

  // A line added, inserted, deleted or replaced changes that line of the view alone.
  bool ApplyStringsChange(const TStringsChange& change) override;

 protected:
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  void Changed();
  // Runs `edit` on the buffer as the program's change, not the user's; a caret at the end
  // stays there, and in view: a log that grows shows its last lines.
  template <class Edit>
  void Assign(Edit&& edit);

  TMemo& memo_;
  GtkWidget* view_;
  GtkTextBuffer* buffer_;
  bool assigning_ = false;
};

}  // namespace classlib
