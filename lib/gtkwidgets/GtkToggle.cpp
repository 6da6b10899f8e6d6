#include "gtkwidgets/GtkToggle.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/WidgetSetCast.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkCheckBoxHandle, TCheckBox)
CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkRadioButtonHandle, TRadioButton)

TGtkToggleHandle::TGtkToggleHandle(TToggleControl& control, GtkWidget* button)
    : TGtkControlHandle(control, button, nullptr),
      toggle_(control),
      button_(GTK_TOGGLE_BUTTON(button)) {
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  Connect<&TGtkToggleHandle::Toggled>(button, "toggled", *this);
}

void TGtkToggleHandle::UpdateText() {
  gtk_button_set_label(GTK_BUTTON(button_), MnemonicLabel(toggle_.Caption()).c_str());
}

void TGtkToggleHandle::UpdateState() {
  assigning_ = true;
  gtk_toggle_button_set_active(button_, toggle_.Checked());
  assigning_ = false;
}

void TGtkToggleHandle::Toggled() {
  if (!assigning_) UserToggled(gtk_toggle_button_get_active(button_));
}

TGtkCheckBoxHandle::TGtkCheckBoxHandle(TCheckBox& checkBox)
    : TGtkToggleHandle(checkBox, gtk_check_button_new()) {}

namespace {
// The toolkit group of the radio buttons of `radioButton`'s parent that are on screen, or null.
GSList* SiblingGroup(const TRadioButton& radioButton) {
  for (TRadioButton* sibling : radioButton.Siblings())
    if (auto* handle = WidgetSetCast<TGtkControlHandle>(sibling->Handle()))
      return gtk_radio_button_get_group(GTK_RADIO_BUTTON(handle->Outer()));
  return nullptr;
}
}  // namespace

TGtkRadioButtonHandle::TGtkRadioButtonHandle(TRadioButton& radioButton)
    : TGtkToggleHandle(radioButton, gtk_radio_button_new(SiblingGroup(radioButton))),
      none_(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(outer_))) {
  g_object_ref_sink(none_);
}

TGtkRadioButtonHandle::~TGtkRadioButtonHandle() {
  gtk_widget_destroy(none_);
  g_object_unref(none_);
}

void TGtkRadioButtonHandle::UpdateState() {
  assigning_ = true;
  if (toggle_.Checked())
    gtk_toggle_button_set_active(button_, TRUE);
  else if (gtk_toggle_button_get_active(button_))
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(none_), TRUE);
  assigning_ = false;
}

void TGtkRadioButtonHandle::UserToggled(bool active) {
  if (active)
    toggle_.Toggled(true);
  else
    toggle_.SetChecked(false);
}

}  // namespace classlib
