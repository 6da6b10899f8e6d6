/*
 * Shows check boxes and radio buttons as GTK toggle buttons. UpdateState copies Checked to the
 * widget under assigning_, and Toggled passes other changes to UserToggled. Radio buttons of one
 * parent share a GTK group, and each handle adds a hidden member, none_, to it.
 */
#include "gtk2/Gtk2Toggle.h"

#include "gtk2/Gtk2WidgetSet.h"
#include "gtk2/WidgetSetCast.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(Gtk2Handles(), TGtk2CheckBoxHandle, TCheckBox)
CLASSLIB_REGISTER_HANDLE(Gtk2Handles(), TGtk2RadioButtonHandle, TRadioButton)

TGtk2ToggleHandle::TGtk2ToggleHandle(TToggleControl& control, GtkWidget* button)
    : TGtk2ControlHandle(control, button, nullptr),
      toggle_(control),
      button_(GTK_TOGGLE_BUTTON(button)) {
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  Connect<&TGtk2ToggleHandle::Toggled>(button, "toggled", *this);
}

void TGtk2ToggleHandle::UpdateText() {
  gtk_button_set_label(GTK_BUTTON(button_), MnemonicLabel(toggle_.Caption()).c_str());
}

void TGtk2ToggleHandle::UpdateState() {
  assigning_ = true;
  gtk_toggle_button_set_active(button_, toggle_.Checked());
  assigning_ = false;
}

void TGtk2ToggleHandle::Toggled() {
  if (!assigning_) UserToggled(gtk_toggle_button_get_active(button_));
}

TGtk2CheckBoxHandle::TGtk2CheckBoxHandle(TCheckBox& checkBox)
    : TGtk2ToggleHandle(checkBox, gtk_check_button_new()) {}

namespace {
// The toolkit group of the radio buttons of `radioButton`'s parent that are on screen, or null.
GSList* SiblingGroup(const TRadioButton& radioButton) {
  // One sibling with a handle is enough, as its group covers the others; null starts a new group.
  for (TRadioButton* sibling : radioButton.Siblings())
    if (auto* handle = WidgetSetCast<TGtk2ControlHandle>(sibling->Handle()))
      return gtk_radio_button_get_group(GTK_RADIO_BUTTON(handle->Outer()));
  return nullptr;
}
}  // namespace

TGtk2RadioButtonHandle::TGtk2RadioButtonHandle(TRadioButton& radioButton)
    : TGtk2ToggleHandle(radioButton, gtk_radio_button_new(SiblingGroup(radioButton))),
      none_(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(outer_))) {
  // none_ is never put in a container, so the handle must own it and destroy it itself.
  g_object_ref_sink(none_);
}

TGtk2RadioButtonHandle::~TGtk2RadioButtonHandle() {
  gtk_widget_destroy(none_);
  g_object_unref(none_);
}

void TGtk2RadioButtonHandle::UpdateState() {
  assigning_ = true;
  // GTK will not switch off the active button of a group directly, so none_ is activated in its
  // place. That is done only if this button is active: otherwise updating an unchecked button
  // would clear a checked sibling.
  if (toggle_.Checked())
    gtk_toggle_button_set_active(button_, TRUE);
  else if (gtk_toggle_button_get_active(button_))
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(none_), TRUE);
  assigning_ = false;
}

// GTK also emits "toggled" on the button that loses its mark when another is chosen. That arrives
// here as false and only clears Checked, while the chosen button reports through Toggled.
void TGtk2RadioButtonHandle::UserToggled(bool active) {
  if (active)
    toggle_.Toggled(true);
  else
    toggle_.SetChecked(false);
}

}  // namespace classlib
