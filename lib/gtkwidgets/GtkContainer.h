#pragma once

#include "gtkwidgets/FocusChain.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// What the realisations of containers share: a GtkLayout inside the outer widget is the client
// area, on which the children sit at their Left and Top as on a form. When the toolkit gives it
// a new size, the anchored children follow and the aligned ones fill it; the focus chain follows
// the children's tab order.
class TGtkContainerHandle : public TGtkControlHandle {
 public:
  // `outer` holds the client area, directly or inside other widgets.
  TGtkContainerHandle(TWinControl& control, GtkWidget* outer);

  GtkLayout* ClientArea() const { return clientArea_; }
  bool AddChild(TControlHandle& child) override;

 protected:
  void UpdateColor() override;
  void UpdateTabOrder() override;
  // The client area has its new size; the panel places its caption here.
  virtual void ClientAreaSized(int /*width*/, int /*height*/) {}

 private:
  void ClientAllocated(GtkAllocation* allocation);

  GtkLayout* clientArea_;
  TFocusChain focusChain_;
};

}  // namespace classlib
