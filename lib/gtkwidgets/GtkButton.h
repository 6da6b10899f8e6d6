#pragma once

#include "controls/Button.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A button: a GtkButton with a text label, carried on the client area inside a GtkEventBox.
// "clicked" (a mouse click, or Return or Space while it has the focus) runs the button's Click.
// A Default button is its window's default widget, which Return presses wherever the focused
// control does not take Return itself.
class TGtkButtonHandle : public TGtkControlHandle {
 public:
  explicit TGtkButtonHandle(TButton& button);

 protected:
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  void Clicked();
  TButton& button_;
  GtkWidget* gtkButton_;
};

}  // namespace classlib
