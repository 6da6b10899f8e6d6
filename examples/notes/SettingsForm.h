#pragma once

#include "Settings.h"
#include "TSettingsForm.form.h"

// The Settings dialog: its pages show the settings it is given, and OK gives back what they
// say then.
class TSettingsForm : public classlib::TForm {
  FORM_BINDINGS(TSettingsForm, classlib::TForm)
 public:
  using TForm::TForm;

  // Shows the dialog, modal, with `settings`; true, with `settings` as the user left them, when
  // the user pressed OK.
  bool Edit(TNoteSettings& settings);
};

extern TSettingsForm* SettingsForm;
