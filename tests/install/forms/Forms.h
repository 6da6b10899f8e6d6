#pragma once

#include "TAboutForm.form.h"
#include "TMainForm.form.h"
#include "TWideAboutForm.form.h"

// A program of three form classes, each with its own text: a main window, a second window, and
// a form class derived from the second, whose text changes one of its ancestor's controls and
// adds one of its own.
class TMainForm : public classlib::TForm {
  FORM_BINDINGS(TMainForm, classlib::TForm)
 public:
  using TForm::TForm;
};

class TAboutForm : public classlib::TForm {
  FORM_BINDINGS(TAboutForm, classlib::TForm)
 public:
  using TForm::TForm;
};

class TWideAboutForm : public TAboutForm {
  FORM_BINDINGS(TWideAboutForm, TAboutForm)
 public:
  using TAboutForm::TAboutForm;
};

extern TMainForm* MainForm;
extern TAboutForm* AboutForm;
extern TWideAboutForm* WideAboutForm;
