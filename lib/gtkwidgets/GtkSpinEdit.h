#pragma once

#include "controls/SpinEdit.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A spin edit: a GtkSpinButton of whole numbers, stepping by Increment (Page Up and Page Down
// by ten of them). A value the program did not set is the user's.
class TGtkSpinEditHandle : public TGtkControlHandle {
 public:
  explicit TGtkSpinEditHandle(TSpinEdit& spinEdit);

 protected:
  // As high as the toolkit makes its line, at least.
  void UpdateBounds() override { UpdateBoundsAtLeastNatural(); }
  void UpdateState() override;
  void UpdateColor() override;

 private:
  void ValueChanged();

  TSpinEdit& spinEdit_;
  GtkSpinButton* spin_;
  bool assigning_ = false;
};

}  // namespace classlib
