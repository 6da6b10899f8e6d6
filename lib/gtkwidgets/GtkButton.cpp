#include "gtkwidgets/GtkButton.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkButtonHandle, TButton)

TGtkButtonHandle::TGtkButtonHandle(TButton& button)
    : TGtkControlHandle(button, gtk_event_box_new(), gtk_button_new()),
      button_(button),
      gtkButton_(focusWidget_) {
  // The box carries the button on the client area; it needs no window of its own to paint.
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(outer_), FALSE);
  gtk_container_add(GTK_CONTAINER(outer_), gtkButton_);
  gtk_button_set_use_underline(GTK_BUTTON(gtkButton_), TRUE);
  gtk_widget_show(gtkButton_);
  Connect<&TGtkButtonHandle::Clicked>(gtkButton_, "clicked", *this);
}

void TGtkButtonHandle::UpdateText() {
  gtk_button_set_label(GTK_BUTTON(gtkButton_), MnemonicLabel(button_.Caption()).c_str());
}

void TGtkButtonHandle::UpdateStyle() {
  GtkWidget* top = gtk_widget_get_toplevel(gtkButton_);
  GtkWindow* window = gtk_widget_is_toplevel(top) ? GTK_WINDOW(top) : nullptr;
  if (button_.Default()) {
    gtk_widget_set_can_default(gtkButton_, TRUE);
    if (window) gtk_window_set_default(window, gtkButton_);
  } else if (gtk_widget_get_can_default(gtkButton_)) {
    if (window && gtk_window_get_default_widget(window) == gtkButton_)
      gtk_window_set_default(window, nullptr);
    gtk_widget_set_can_default(gtkButton_, FALSE);
  }
}

void TGtkButtonHandle::UpdateColor() {
  // The face keeps its colour under the pointer and while pressed; the bevel shows the press.
  ApplyColor(gtkButton_, button_.Color(), TColorPart::Face);
}

void TGtkButtonHandle::Clicked() {
  button_.Click();
}

}  // namespace classlib
