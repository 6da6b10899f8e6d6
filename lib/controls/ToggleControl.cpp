/*
 * Holds the check mark's state and raises its events, OnChange before OnClick.
 */
#include "controls/ToggleControl.h"

namespace classlib {

constinit const TClassInfo TToggleControl::classInfo{.name = "TToggleControl",
                                                     .parent = &TWinControl::classInfo};

void TToggleControl::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(TControlAspect::State);
  if (!Loading()) onChange_(this);
}

void TToggleControl::Toggled(bool checked) {
  // A report of the state already held stops here, so it raises no OnClick.
  if (checked == checked_) return;
  SetChecked(checked);
  onClick_(this);
}

}  // namespace classlib
