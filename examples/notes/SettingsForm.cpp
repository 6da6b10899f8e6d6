/*
 * Copies the settings into the dialog's controls, shows it, and copies them back on OK.
 */
#include "SettingsForm.h"

FORM_CLASS(TSettingsForm)

TSettingsForm* SettingsForm = nullptr;

bool TSettingsForm::Edit(TNoteSettings& settings) {
  WrapCheck->SetChecked(settings.wrapLines);
  StatusCheck->SetChecked(settings.showStatusBar);
  LineEnds->SetItemIndex(settings.windowsLineEnds ? 1 : 0);
  TabSpaces->SetValue(settings.tabSpaces);
  // The form is kept between showings, so the page is reset.
  Pages->SetTabIndex(0);
  // Any other result leaves the caller's settings untouched.
  if (ShowModal() != classlib::mrOk) return false;
  settings.wrapLines = WrapCheck->Checked();
  settings.showStatusBar = StatusCheck->Checked();
  settings.windowsLineEnds = LineEnds->ItemIndex() == 1;
  settings.tabSpaces = TabSpaces->Value();
  return true;
}
