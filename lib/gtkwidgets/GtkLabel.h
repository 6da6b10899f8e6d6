#pragma once

#include "controls/Label.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A label: a GtkLabel, which has no window of its own and costs its parent nothing but its
// drawing. A label with a colour of its own lies in a GtkEventBox with a window, which paints
// it; given the theme's colour back, it leaves the box again.
class TGtkLabelHandle : public TGtkControlHandle {
 public:
  explicit TGtkLabelHandle(TLabel& label);

 protected:
  void UpdateBounds() override;
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  TLabel& label_;
  GtkWidget* gtkLabel_;
};

}  // namespace classlib
