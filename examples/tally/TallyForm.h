#pragma once

#include <cstdint>

#include "StepButton.h"
#include "TTallyForm.form.h"

// The window: a field that shows the count, two step buttons and a reset button. Their places,
// texts, steps and handlers come from the form text TTallyForm.txt; so do the form's fields
// (Count, AddOne, AddTen, Reset) and the handlers it must define (StepClick, ResetClick).
class TTallyForm : public classlib::TForm {
  FORM_BINDINGS(TTallyForm, classlib::TForm)
 public:
  using TForm::TForm;

 private:
  void Show(int64_t count);

  int64_t count_ = 0;
};

extern TTallyForm* TallyForm;
