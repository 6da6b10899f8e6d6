/*
 * Ties a control to the GTK widget that shows it. PlaceOn puts the widget on a GtkLayout and
 * copies the control's whole state to it once; after that, Update passes on one changed aspect at
 * a time. The outer and the focus widget both carry a pointer back to the control, which ControlOf
 * reads to get from a widget to its control.
 */
#include "gtk2/Gtk2ControlHandle.h"

#include <algorithm>

namespace classlib {

namespace {
constexpr const char* kControlKey = "classlib-control";
}

TGtk2ControlHandle::TGtk2ControlHandle(TWinControl& control, GtkWidget* outer,
                                       GtkWidget* focusWidget)
    : control_(control), outer_(outer), focusWidget_(focusWidget ? focusWidget : outer) {
  // Sinking the floating reference makes the handle an owner, so outer_ stays valid until the
  // destructor's unref even if a container lets go of it.
  g_object_ref_sink(outer_);
  g_object_set_data(G_OBJECT(outer_), kControlKey, &control_);
  g_object_set_data(G_OBJECT(focusWidget_), kControlKey, &control_);
}

TGtk2ControlHandle::~TGtk2ControlHandle() {
  // Handlers go first: the derived part of the handle is already gone here, and destroying the
  // widget could still emit signals to it.
  for (const Connection& c : connections_) g_signal_handler_disconnect(c.widget, c.id);
  g_object_set_data(G_OBJECT(outer_), kControlKey, nullptr);
  g_object_set_data(G_OBJECT(focusWidget_), kControlKey, nullptr);
  gtk_widget_destroy(outer_);
  g_object_unref(outer_);
}

void TGtk2ControlHandle::PlaceOn(GtkLayout* layout) {
  layout_ = layout;
  gtk_layout_put(layout_, outer_, control_.Left(), control_.Top());
  UpdateText();
  UpdateStyle();
  UpdateColor();
  UpdateBounds();
  gtk_widget_set_sensitive(outer_, control_.Enabled());
  if (control_.Visible()) gtk_widget_show(outer_);
}

void TGtk2ControlHandle::Update(TControlAspect aspect) {
  switch (aspect) {
    case TControlAspect::Bounds:
      return UpdateBounds();
    case TControlAspect::Text:
      return UpdateText();
    case TControlAspect::Style:
      return UpdateStyle();
    case TControlAspect::Color:
      return UpdateColor();
    case TControlAspect::Visible:
      return control_.Visible() ? gtk_widget_show(outer_) : gtk_widget_hide(outer_);
    case TControlAspect::Enabled:
      return gtk_widget_set_sensitive(outer_, control_.Enabled());
    case TControlAspect::TabOrder:
    case TControlAspect::Icon:
      return;
  }
}

void TGtk2ControlHandle::UpdateBounds() {
  if (layout_) gtk_layout_move(layout_, outer_, control_.Left(), control_.Top());
  // Clamped because GTK takes -1 as "natural size": a width of -1 must ask for 0 instead.
  gtk_widget_set_size_request(outer_, std::max(control_.Width(), 0),
                              std::max(control_.Height(), 0));
}

void TGtk2ControlHandle::SetFocus() {
  gtk_widget_grab_focus(focusWidget_);
}

TWinControl* TGtk2ControlHandle::ControlOf(GtkWidget* widget) {
  for (; widget; widget = gtk_widget_get_parent(widget))
    if (auto* control = static_cast<TWinControl*>(g_object_get_data(G_OBJECT(widget), kControlKey)))
      return control;
  return nullptr;
}

}  // namespace classlib
