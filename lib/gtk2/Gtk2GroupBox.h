#pragma once

#include "controls/GroupBox.h"
#include "gtk2/Gtk2Container.h"

namespace classlib {

// A group box: a GtkFrame whose label is the caption, around the client area.
class TGtk2GroupBoxHandle : public TGtk2ContainerHandle {
 public:
  explicit TGtk2GroupBoxHandle(TGroupBox& groupBox);

 protected:
  void UpdateText() override;

 private:
  TGroupBox& groupBox_;
  GtkWidget* label_;
};

}  // namespace classlib
