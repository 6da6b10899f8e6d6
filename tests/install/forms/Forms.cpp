#include "Forms.h"

FORM_CLASS(TMainForm)
FORM_CLASS(TAboutForm)
FORM_CLASS(TWideAboutForm)

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TWideAboutForm* WideAboutForm = nullptr;

void TMainForm::AboutClick(classlib::TObject*) {
  AboutForm->Show();
}

void TAboutForm::DoneClick(classlib::TObject*) {
  Hide();
}
