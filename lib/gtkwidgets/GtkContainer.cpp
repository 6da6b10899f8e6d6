/*
 * Holds a container's children on a GtkLayout and passes each size that layout is given to the
 * control, so that the children can follow.
 */
#include "gtkwidgets/GtkContainer.h"

#include "gtkwidgets/Toolkit.h"
#include "gtkwidgets/WidgetSetCast.h"

namespace classlib {

TGtkContainerHandle::TGtkContainerHandle(TWinControl& control, GtkWidget* outer)
    : TGtkControlHandle(control, outer, nullptr),
      clientArea_(GTK_LAYOUT(gtk_layout_new(nullptr, nullptr))),
      focusChain_(GTK_CONTAINER(clientArea_), control) {
  // The area has no parent yet: a derived class has to pack it into `outer`.
  GtkWidget* area = GTK_WIDGET(clientArea_);
  gtk_widget_set_can_focus(area, FALSE);
  gtk_widget_show(area);
  Connect<&TGtkContainerHandle::ClientAllocated>(area, "size-allocate", *this);
}

bool TGtkContainerHandle::AddChild(TControlHandle& child) {
  WidgetSetCast<TGtkControlHandle>(&child)->PlaceOn(clientArea_);
  return true;
}

void TGtkContainerHandle::UpdateColor() {
  ApplyColor(GTK_WIDGET(clientArea_), control_.Color(), TColorPart::Ground);
}

void TGtkContainerHandle::UpdateTabOrder() {
  focusChain_.Changed();
}

// The hook runs first, then the control reacts to the size, and the same allocation is handed out
// again last.
void TGtkContainerHandle::ClientAllocated(GtkAllocation* allocation) {
  ClientAreaSized(allocation->width, allocation->height);
  control_.ClientAreaAllocated(allocation->width, allocation->height);
  AllocateAgain(GTK_WIDGET(clientArea_), *allocation);
}

}  // namespace classlib
