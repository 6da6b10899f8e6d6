/*
 * Hosts child controls on a GtkLayout, which shows the control's colour as its background, reports
 * each size it is allocated to the handle and the control, and leaves tab-order changes to a focus
 * chain that applies them later.
 */
#include "gtk2/Gtk2Container.h"

#include "gtk2/Gtk2Colors.h"
#include "gtk2/WidgetSetCast.h"

namespace classlib {

TGtk2ContainerHandle::TGtk2ContainerHandle(TWinControl& control, GtkWidget* outer)
    : TGtk2ControlHandle(control, outer, nullptr),
      clientArea_(GTK_LAYOUT(gtk_layout_new(nullptr, nullptr))),
      focusChain_(GTK_CONTAINER(clientArea_), control) {
  GtkWidget* area = GTK_WIDGET(clientArea_);
  // Keyboard focus is for the children, not for the area they lie on.
  gtk_widget_set_can_focus(area, FALSE);
  gtk_widget_show(area);
  Connect<&TGtk2ContainerHandle::ClientAllocated>(area, "size-allocate", *this);
}

bool TGtk2ContainerHandle::AddChild(TControlHandle& child) {
  WidgetSetCast<TGtk2ControlHandle>(&child)->PlaceOn(clientArea_);
  return true;
}

void TGtk2ContainerHandle::UpdateColor() {
  ApplyColor(GTK_WIDGET(clientArea_), control_.Color(), gtk_widget_modify_bg);
}

void TGtk2ContainerHandle::UpdateTabOrder() {
  focusChain_.Changed();
}

void TGtk2ContainerHandle::ClientAllocated(GtkAllocation* allocation) {
  // The handle takes in the new size before the control hears of it.
  ClientAreaSized(allocation->width, allocation->height);
  control_.ClientAreaAllocated(allocation->width, allocation->height);
}

}  // namespace classlib
