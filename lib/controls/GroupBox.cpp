#include "controls/GroupBox.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TGroupBox::SetCaption>("Caption"),
    Property<&TGroupBox::SetColor>("Color"),
    Property<&TGroupBox::SetTabOrder>("TabOrder"),
    Property<&TGroupBox::SetTabStop>("TabStop"),
};
}  // namespace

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
