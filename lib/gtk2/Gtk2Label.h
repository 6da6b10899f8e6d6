#pragma once

#include "controls/Label.h"
#include "gtk2/Gtk2ControlHandle.h"

namespace classlib {

// A label: a GtkLabel in a GtkEventBox, which paints the label's colour when it has one and is
// otherwise see-through.
class TGtk2LabelHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2LabelHandle(TLabel& label);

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
