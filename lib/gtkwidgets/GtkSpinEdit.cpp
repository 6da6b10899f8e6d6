#include "gtkwidgets/GtkSpinEdit.h"

#include <algorithm>
#include <cstdint>

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkSpinEditHandle, TSpinEdit)

TGtkSpinEditHandle::TGtkSpinEditHandle(TSpinEdit& spinEdit)
    : TGtkControlHandle(spinEdit, gtk_spin_button_new_with_range(0, 1, 1), nullptr),
      spinEdit_(spinEdit),
      spin_(GTK_SPIN_BUTTON(outer_)) {
  gtk_spin_button_set_digits(spin_, 0);
  gtk_spin_button_set_numeric(spin_, TRUE);
  // Return in the field presses the window's default button, as in an edit.
  gtk_entry_set_activates_default(GTK_ENTRY(spin_), TRUE);
  Connect<&TGtkSpinEditHandle::ValueChanged>(outer_, "value-changed", *this);
}

void TGtkSpinEditHandle::UpdateState() {
  assigning_ = true;
  const double min = spinEdit_.Bounded() ? spinEdit_.MinValue() : INT32_MIN;
  const double max =
      spinEdit_.Bounded() ? std::max(spinEdit_.MaxValue(), spinEdit_.MinValue()) : INT32_MAX;
  double step = 0, page = 0;
  gtk_spin_button_get_increments(spin_, &step, &page);
  if (step != spinEdit_.Increment()) {
    // A key's step is the increment of the adjustment the button was given: a new increment
    // takes a new adjustment.
    const double increment = spinEdit_.Increment();
    gtk_spin_button_set_adjustment(
        spin_, GTK_ADJUSTMENT(
                   gtk_adjustment_new(spinEdit_.Value(), min, max, increment, 10 * increment, 0)));
  }
  gtk_spin_button_set_range(spin_, min, max);
  gtk_spin_button_set_value(spin_, spinEdit_.Value());
  assigning_ = false;
}

void TGtkSpinEditHandle::UpdateColor() {
  ApplyColor(outer_, spinEdit_.Color(), TColorPart::Field);
}

void TGtkSpinEditHandle::ValueChanged() {
  if (!assigning_) spinEdit_.Edited(gtk_spin_button_get_value_as_int(spin_));
}

}  // namespace classlib
