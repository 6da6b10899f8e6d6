/*
 * Describes TStepButton to the class library, so that a form text can create one and set its Step.
 */
#include "StepButton.h"

#include "base/ClassRegistry.h"

using namespace classlib;

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TStepButton::SetStep, &TStepButton::Step>("Step"),
};
}  // namespace

// Constant-initialised, so it is complete before the registration below runs at start-up.
constinit const TClassInfo TStepButton::classInfo{.name = "TStepButton",
                                                  .parent = &TButton::classInfo,
                                                  .create = CreatorOf<TStepButton>(),
                                                  .properties = kPublished};
namespace {
const TClassRegistration kRegistration(TStepButton::classInfo);
}  // namespace
