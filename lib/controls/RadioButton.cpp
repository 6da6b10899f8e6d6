/*
 * Keeps at most one radio button checked among those that share a parent. No group object exists:
 * SetChecked asks Siblings() for the others on each call and unchecks them before it checks its
 * own button through TToggleControl.
 */
#include "controls/RadioButton.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TRadioButton::SetCaption, &TRadioButton::Caption>("Caption"),
    Property<&TRadioButton::SetChecked, &TRadioButton::Checked>("Checked"),
    Property<&TRadioButton::SetOnClick, &TRadioButton::OnClick>("OnClick"),
    Property<&TRadioButton::SetOnChange, &TRadioButton::OnChange>("OnChange"),
    Property<&TRadioButton::SetTabOrder, &TRadioButton::TabOrder>("TabOrder"),
    Property<&TRadioButton::SetTabStop, &TRadioButton::TabStop>("TabStop"),
};
}  // namespace

constinit const TClassInfo TRadioButton::classInfo{.name = "TRadioButton",
                                                   .parent = &TToggleControl::classInfo,
                                                   .create = CreatorOf<TRadioButton>(),
                                                   .properties = kPublished,
                                                   .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TRadioButton::classInfo);
}  // namespace

void TRadioButton::SetChecked(bool checked) {
  // Siblings that are already off stop here, so only the one that was checked goes through a
  // change.
  if (checked == Checked()) return;
  // The one checked before goes off first, so that the group is never seen with two.
  if (checked)
    for (TRadioButton* other : Siblings()) other->SetChecked(false);
  TToggleControl::SetChecked(checked);
}

// Looks at the parent's direct children only, so buttons on a nested panel form a group of their
// own. Classes derived from TRadioButton count as well, and a button without a parent has no
// siblings.
std::vector<TRadioButton*> TRadioButton::Siblings() const {
  std::vector<TRadioButton*> siblings;
  if (!Parent()) return siblings;
  for (TControl* c : Parent()->Controls())
    if (c != this && c->InheritsFrom(TRadioButton::classInfo))
      siblings.push_back(static_cast<TRadioButton*>(c));
  return siblings;
}

}  // namespace classlib
