/*
 * Ties one control to one outer GTK widget for the life of the handle. PlaceOn puts the widget on
 * the parent's layout and ShowState brings it up to date; from then on Update passes each changed
 * aspect to the method that applies it. The outer and the focus widget both carry a pointer back
 * to the control, which ControlOf reads, so whatever swaps or drops a widget must move or clear
 * that mark as well.
 */
#include "gtkwidgets/GtkControlHandle.h"

#include <algorithm>

#include "controls/Menus.h"
#include "gtkwidgets/Toolkit.h"
#include "gtkwidgets/WidgetSetCast.h"

namespace classlib {

namespace {
constexpr const char* kControlKey = "classlib-control";
}

TGtkControlHandle::TGtkControlHandle(TWinControl& control, GtkWidget* outer, GtkWidget* focusWidget)
    : control_(control), outer_(outer), focusWidget_(focusWidget ? focusWidget : outer) {
  // Sinking the floating reference makes it the handle's own, so the widget survives being taken
  // off a layout.
  g_object_ref_sink(outer_);
  FillPlace(outer_);
  g_object_set_data(G_OBJECT(outer_), kControlKey, &control_);
  g_object_set_data(G_OBJECT(focusWidget_), kControlKey, &control_);
}

TGtkControlHandle::~TGtkControlHandle() {
  for (const Connection& c : connections_) g_signal_handler_disconnect(c.instance, c.id);
  // Others may still hold a reference to these widgets; without the mark, ControlOf cannot return
  // a control through them.
  g_object_set_data(G_OBJECT(outer_), kControlKey, nullptr);
  g_object_set_data(G_OBJECT(focusWidget_), kControlKey, nullptr);
  gtk_widget_destroy(outer_);
  g_object_unref(outer_);
}

void TGtkControlHandle::PlaceOn(GtkLayout* layout) {
  // The text before the widget sits among its siblings: GTK 3 looks its new label's style up
  // against them, a cost that grows with their number. (A text that changes the control's
  // size moves nothing yet.)
  UpdateText();
  // A null `layout_` means "not placed yet": MoveToPlace and ReplaceOuter test it before they
  // touch the layout.
  layout_ = layout;
  Put();
  ShowState(false);
}

// Bounds come after text, style and items because UpdateBoundsAtLeastNatural measures the widget
// with that content in it. Showing comes last, so the widget appears fully set up.
void TGtkControlHandle::ShowState(bool withText) {
  if (withText) UpdateText();
  UpdateStyle();
  UpdateColor();
  UpdateItems();
  UpdateState();
  UpdateBounds();
  UpdatePopupMenu();
  gtk_widget_set_sensitive(outer_, control_.Enabled());
  if (control_.Visible()) gtk_widget_show(outer_);
}

void TGtkControlHandle::ReplaceOuter(GtkWidget* outer, GtkWidget* focus) {
  GtkWidget* old = outer_;
  if (focus && focus != focusWidget_) {
    // The connections to the focus widget that goes go with it; the pop-up menu's are made
    // again on the new one.
    GtkWidget* oldFocus = focusWidget_;
    std::erase_if(connections_, [&](const Connection& c) {
      if (c.instance != oldFocus) return false;
      g_signal_handler_disconnect(c.instance, c.id);
      return true;
    });
    popupConnected_ = false;
    // If the old focus widget is also the old outer one, its mark is dealt with further down.
    if (oldFocus != old) g_object_set_data(G_OBJECT(oldFocus), kControlKey, nullptr);
    focusWidget_ = focus;
    g_object_set_data(G_OBJECT(focus), kControlKey, &control_);
  }
  g_object_ref_sink(outer);
  FillPlace(outer);
  g_object_set_data(G_OBJECT(outer), kControlKey, &control_);
  // The old outer widget may stay on as the focus widget, for instance inside the new one, and
  // then keeps its mark.
  if (old != focusWidget_) g_object_set_data(G_OBJECT(old), kControlKey, nullptr);
  // The caller may already have moved the old widget into the new one, so it is removed only if it
  // still sits on the layout.
  if (layout_ && gtk_widget_get_parent(old) == GTK_WIDGET(layout_))
    gtk_container_remove(GTK_CONTAINER(layout_), old);
  outer_ = outer;
  g_object_unref(old);
  // Before the first placing there is nothing to put; PlaceOn and ShowState will do the rest.
  if (!layout_) return;
  Put();
  UpdateBounds();
  UpdatePopupMenu();
  gtk_widget_set_sensitive(outer_, control_.Enabled());
  if (control_.Visible()) gtk_widget_show(outer_);
}

void TGtkControlHandle::Update(TControlAspect aspect) {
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
    case TControlAspect::State:
      return UpdateState();
    case TControlAspect::Items:
      return UpdateItems();
    case TControlAspect::TabOrder:
      return UpdateTabOrder();
    case TControlAspect::Menu:
      return UpdatePopupMenu();
    case TControlAspect::Icon:
    case TControlAspect::Notice:
      return;
  }
}

void TGtkControlHandle::UpdatePopupMenu() {
  // Connected once at most. The handlers ask for the menu at each event, so a menu replaced or
  // removed later needs no new connection.
  if (popupConnected_ || !control_.PopupMenu()) return;
  popupConnected_ = true;
  gtk_widget_add_events(focusWidget_, GDK_BUTTON_PRESS_MASK);
  Connect<&TGtkControlHandle::ButtonPressed, gboolean(FALSE)>(focusWidget_, "button-press-event",
                                                              *this);
  Connect<&TGtkControlHandle::PopupKey, gboolean(FALSE)>(focusWidget_, "popup-menu", *this);
}

gboolean TGtkControlHandle::ButtonPressed(GdkEventButton* event) {
  // A double click also arrives as GDK_2BUTTON_PRESS, which the type test leaves out. FALSE lets
  // the widget handle the press itself; TRUE keeps its own handling, such as an entry's built-in
  // menu, from running too.
  if (event->button != 3 || event->type != GDK_BUTTON_PRESS || !control_.PopupMenu()) return FALSE;
  control_.PopupMenu()->Popup(&control_);
  return TRUE;
}

gboolean TGtkControlHandle::PopupKey() {
  if (!control_.PopupMenu()) return FALSE;
  control_.PopupMenu()->Popup(&control_);
  return TRUE;
}

void TGtkControlHandle::Put() {
  gtk_layout_put(layout_, outer_, control_.Left(), control_.Top());
  placed_ = {control_.Left(), control_.Top()};
}

void TGtkControlHandle::MoveToPlace() {
  // The layout finds a child to move by going through its list of children: a move costs the
  // number of siblings, and is made only when the place changed.
  const std::pair place{control_.Left(), control_.Top()};
  if (!layout_ || place == placed_) return;
  gtk_layout_move(layout_, outer_, place.first, place.second);
  placed_ = place;
}

void TGtkControlHandle::UpdateBounds() {
  MoveToPlace();
  // GTK reads -1 as "natural size", so a negative width or height is raised to 0.
  gtk_widget_set_size_request(outer_, std::max(control_.Width(), 0),
                              std::max(control_.Height(), 0));
}

void TGtkControlHandle::UpdateBoundsAtLeastNatural() {
  // The height request is lifted first, or the measurement would return the height asked for
  // earlier.
  gtk_widget_set_size_request(outer_, std::max(control_.Width(), 0), -1);
  const GtkRequisition natural = MinimumSize(outer_);
  // A control made higher comes back here with its new height.
  if (natural.height > control_.Height()) return control_.SetHeight(natural.height);
  // The qualified call matters: a derived UpdateBounds may itself call this method, and a virtual
  // call would then never end. With height 20 and natural height 27, SetHeight(27) leads back
  // here, 27 > 27 fails, and this line applies the size.
  TGtkControlHandle::UpdateBounds();
}

void TGtkControlHandle::SetFocus() {
  gtk_widget_grab_focus(focusWidget_);
}

TWinControl* TGtkControlHandle::ControlOf(GtkWidget* widget) {
  for (; widget; widget = gtk_widget_get_parent(widget))
    if (auto* control = static_cast<TWinControl*>(g_object_get_data(G_OBJECT(widget), kControlKey)))
      return control;
  return nullptr;
}

void SetFocusChain(GtkContainer* clientArea, const TWinControl& control) {
  // Built from the back, since appending walks the whole list each time.
  GList* chain = nullptr;
  const std::vector<TWinControl*> order = control.TabList();
  for (auto child = order.rbegin(); child != order.rend(); ++child) {
    auto* handle = WidgetSetCast<TGtkControlHandle>((*child)->Handle());
    // A container that is no tab stop itself still takes part if it has children.
    if (handle && ((*child)->TabStop() || !(*child)->Controls().empty()))
      chain = g_list_prepend(chain, handle->Outer());
  }
  SetFocusOrder(clientArea, chain);
  // Frees the list cells only; the widgets belong to their handles.
  g_list_free(chain);
}

// "&Save && E&xit_1" becomes "_Save & E_xit__1". A lone "&" at the end has no partner and turns
// into "_". Going byte by byte suits UTF-8, whose multi-byte characters contain neither "&" nor
// "_".
std::string MnemonicLabel(std::string_view caption) {
  std::string label;
  for (size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      label += '&';
      ++i;
    } else if (c == '&') {
      label += '_';
    } else if (c == '_') {
      label += "__";
    } else {
      label += c;
    }
  }
  return label;
}

}  // namespace classlib
