#pragma once

#include "controls/Memo.h"
#include "gtk2/Gtk2ControlHandle.h"

namespace classlib {

// A memo: a GtkTextView in a GtkScrolledWindow, whose scroll bars ScrollBars shows. What the
// user types reaches the memo as an edited text; text the program assigns replaces the view's
// whole content without being taken for typing.
class TGtk2MemoHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2MemoHandle(TMemo& memo);

 protected:
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  void Changed();

  TMemo& memo_;
  GtkWidget* view_;
  GtkTextBuffer* buffer_;
  bool assigning_ = false;
};

}  // namespace classlib
