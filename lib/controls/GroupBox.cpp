/*
 * Describes a captioned frame to the class system and takes it out of the tab order when it is
 * constructed. TabStop is published too, so a form description can set it again.
 */
#include "controls/GroupBox.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TGroupBox::SetCaption, &TGroupBox::Caption>("Caption"),
    Property<&TGroupBox::SetColor, &TGroupBox::Color>("Color"),
    Property<&TGroupBox::SetTabOrder, &TGroupBox::TabOrder>("TabOrder"),
    Property<&TGroupBox::SetTabStop, &TGroupBox::TabStop>("TabStop"),
};
}  // namespace

// Constant-initialized, so it is complete before the registration object below runs, which happens
// during dynamic initialization.
constinit const TClassInfo TGroupBox::classInfo{.name = "TGroupBox",
                                                .parent = &TWinControl::classInfo,
                                                .create = CreatorOf<TGroupBox>(),
                                                .properties = kPublished,
                                                .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TGroupBox::classInfo);
}  // namespace

// The focus goes to the controls inside, not to the frame.
TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  SetTabStop(false);
}

}  // namespace classlib
