#include "controls/CheckBox.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TCheckBox::SetCaption, &TCheckBox::Caption>("Caption"),
    Property<&TCheckBox::SetChecked, &TCheckBox::Checked>("Checked"),
    Property<&TCheckBox::SetOnClick, &TCheckBox::OnClick>("OnClick"),
    Property<&TCheckBox::SetOnChange, &TCheckBox::OnChange>("OnChange"),
    Property<&TCheckBox::SetTabOrder, &TCheckBox::TabOrder>("TabOrder"),
    Property<&TCheckBox::SetTabStop, &TCheckBox::TabStop>("TabStop"),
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
