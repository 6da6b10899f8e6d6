#pragma once

#include "controls/Button.h"
#include "gtk2/Gtk2ControlHandle.h"

namespace classlib {

// A button: a GtkButton with a text label, carried on the client area inside a GtkEventBox.
// "clicked" (a mouse click, or Return or Space while it has the focus) runs the button's Click.
// A Default button is its window's default widget, which Return presses wherever the focused
// control does not take Return itself.
class TGtk2ButtonHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2ButtonHandle(TButton& button);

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
