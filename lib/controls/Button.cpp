#include "controls/Button.h"

#include "base/ClassRegistry.h"
#include "base/IntegerConstants.h"
#include "controls/CustomForm.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TButton::SetCaption, &TButton::Caption>("Caption"),
    Property<&TButton::SetDefault, &TButton::Default>("Default"),
    Property<&TButton::SetCancel, &TButton::Cancel>("Cancel"),
    Property<&TButton::SetModalResult, &TButton::ModalResult>("ModalResult"),
    Property<&TButton::SetAutoSize, &TButton::AutoSize>("AutoSize"),
    Property<&TButton::SetOnClick, &TButton::OnClick>("OnClick"),
    Property<&TButton::SetTabOrder, &TButton::TabOrder>("TabOrder"),
    Property<&TButton::SetTabStop, &TButton::TabStop>("TabStop"),
    Property<&TButton::SetColor, &TButton::Color>("Color"),
};

constexpr TIntegerConstant kModalResults[] = {
    {"mrNone", mrNone},         {"mrOk", mrOk},
    {"mrCancel", mrCancel},     {"mrAbort", mrAbort},
    {"mrRetry", mrRetry},       {"mrIgnore", mrIgnore},
    {"mrYes", mrYes},           {"mrNo", mrNo},
    {"mrAll", mrAll},           {"mrNoToAll", mrNoToAll},
    {"mrYesToAll", mrYesToAll}, {"mrClose", mrClose},
};
const TIntegerConstantsRegistration kModalResultNames(kModalResults);
}  // namespace

constinit const TClassInfo TButton::classInfo{.name = "TButton",
                                              .parent = &TWinControl::classInfo,
                                              .create = CreatorOf<TButton>(),
                                              .properties = kPublished,
                                              .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TButton::classInfo);
}  // namespace

void TButton::Click() {
  // With mrNone the form's result stays untouched. GetParentForm gives null when the topmost
  // parent is no TCustomForm; onClick_ is still called then.
  if (modalResult_ != mrNone)
    if (TCustomForm* form = GetParentForm(*this)) form->SetModalResult(modalResult_);
  onClick_(this);
}

}  // namespace classlib
