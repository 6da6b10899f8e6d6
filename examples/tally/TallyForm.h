#pragma once

#include <cstdint>

#include "StepButton.h"
#include "base/ComponentField.h"
#include "controls/Button.h"
#include "controls/CustomForm.h"
#include "controls/Edit.h"

// The window: a field that shows the count, two step buttons and a reset button. Their places,
// texts, steps and handlers come from the form's description.
class TTallyForm : public classlib::TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;

  classlib::TComponentField<classlib::TEdit> Count{"Count"};
  classlib::TComponentField<TStepButton> AddOne{"AddOne"};
  classlib::TComponentField<TStepButton> AddTen{"AddTen"};
  classlib::TComponentField<classlib::TButton> Reset{"Reset"};

  // Every step button's OnClick: adds the pressed button's step.
  void StepClick(classlib::TObject* Sender);
  void ResetClick(classlib::TObject* Sender);

 private:
  void Show(int64_t count);

  int64_t count_ = 0;
};

extern TTallyForm* TallyForm;
