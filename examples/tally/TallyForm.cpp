/*
 * Keeps a count and the field that displays it in step: both handlers change the count through
 * Show.
 */
#include "TallyForm.h"

#include <string>

using namespace classlib;

FORM_CLASS(TTallyForm)

TTallyForm* TallyForm = nullptr;

// Every step button's OnClick: adds the pressed button's step.
void TTallyForm::StepClick(TObject* Sender) {
  // The check makes the cast valid; a null or other sender adds nothing.
  if (Sender && Sender->InheritsFrom(TStepButton::classInfo))
    Show(count_ + static_cast<TStepButton*>(Sender)->Step());
}

void TTallyForm::ResetClick(TObject*) {
  Show(0);
}

void TTallyForm::Show(int64_t count) {
  count_ = count;
  Count->SetText(std::to_string(count));
}
