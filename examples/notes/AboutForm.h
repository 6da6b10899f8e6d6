#pragma once

#include "TAboutForm.form.h"

// About notes: the program's icon, its name and what it is, closed by its one button.
class TAboutForm : public classlib::TForm {
  FORM_BINDINGS(TAboutForm, classlib::TForm)
 public:
  using TForm::TForm;
};

extern TAboutForm* AboutForm;
