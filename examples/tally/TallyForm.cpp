#include "TallyForm.h"

#include <string>

#include "base/ClassRegistry.h"

using namespace classlib;

namespace {
constexpr TFieldInfo kFields[] = {
    Field<&TTallyForm::Count>("Count"),
    Field<&TTallyForm::AddOne>("AddOne"),
    Field<&TTallyForm::AddTen>("AddTen"),
    Field<&TTallyForm::Reset>("Reset"),
};
constexpr THandlerInfo kHandlers[] = {
    Handler<&TTallyForm::StepClick>("StepClick"),
    Handler<&TTallyForm::ResetClick>("ResetClick"),
};
}  // namespace

constinit const TClassInfo TTallyForm::classInfo{.name = "TTallyForm",
                                                 .parent = &TForm::classInfo,
                                                 .create = CreatorOf<TTallyForm>(),
                                                 .fields = kFields,
                                                 .handlers = kHandlers};

namespace {
const TFormClassRegistration kFormRegistration(TTallyForm::classInfo);
}  // namespace

TTallyForm* TallyForm = nullptr;

void TTallyForm::StepClick(TObject* Sender) {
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
