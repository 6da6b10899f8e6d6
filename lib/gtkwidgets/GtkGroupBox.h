#pragma once

#include "controls/GroupBox.h"
#include "gtkwidgets/GtkContainer.h"

namespace classlib {

// A group box: a GtkFrame whose label is the caption, around the client area.
class TGtkGroupBoxHandle : public TGtkContainerHandle {
 public:
  explicit TGtkGroupBoxHandle(TGroupBox& groupBox);

 protected:
  void UpdateText() override;

 private:
  TGroupBox& groupBox_;
  GtkWidget* label_;
};

}  // namespace classlib
