#include "controls/CheckBox.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TCheckBox::SetCaption>("Caption"),   Property<&TCheckBox::SetChecked>("Checked"),
    Property<&TCheckBox::SetOnClick>("OnClick"),   Property<&TCheckBox::SetOnChange>("OnChange"),
    Property<&TCheckBox::SetTabOrder>("TabOrder"), Property<&TCheckBox::SetTabStop>("TabStop"),
};
}  // namespace

constinit const TClassInfo TCheckBox::classInfo{.name = "TCheckBox",
                                                .parent = &TToggleControl::classInfo,
                                                .create = CreatorOf<TCheckBox>(),
                                                .properties = kPublished,
                                                .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TCheckBox::classInfo);
}  // namespace

}  // namespace classlib
