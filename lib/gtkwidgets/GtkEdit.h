#pragma once

#include "controls/Edit.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A single-line field: a GtkEntry. What the user types reaches the edit as an edited text;
// text the program assigns replaces the entry's content without being taken for typing.
// AutoSelect selects the whole text when the focus moves into the field (Tab, a mnemonic, the
// program's SetFocus), not when the user clicks into it or its window is activated again.
class TGtkEditHandle : public TGtkControlHandle {
 public:
  explicit TGtkEditHandle(TEdit& edit);

 protected:
  void UpdateBounds() override;
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  void Changed();
  void FocusRequested();
  void FocusGrabbed();
  void StyleSet(GtkStyle* previous);

  TEdit& edit_;
  GtkEntry* entry_;
  bool assigning_ = false;
  // The selection (or the caret, as an empty one) just before the focus moved in.
  gint keptStart_ = 0, keptEnd_ = 0;
};

}  // namespace classlib
