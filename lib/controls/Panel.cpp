/*
 * Describes the panel class to the property system, registers it by class info so that it can be
 * created, and starts each panel outside the tab order.
 */
#include "controls/Panel.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TPanel::SetCaption, &TPanel::Caption>("Caption"),
    Property<&TPanel::SetBevelOuter, &TPanel::BevelOuter>("BevelOuter"),
    Property<&TPanel::SetColor, &TPanel::Color>("Color"),
    Property<&TPanel::SetTabOrder, &TPanel::TabOrder>("TabOrder"),
    Property<&TPanel::SetTabStop, &TPanel::TabStop>("TabStop"),
};
}  // namespace

constinit const TClassInfo TPanel::classInfo{.name = "TPanel",
                                             .parent = &TWinControl::classInfo,
                                             .create = CreatorOf<TPanel>(),
                                             .properties = kPublished,
                                             .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TPanel::classInfo);
}  // namespace

// The focus goes to the controls on the panel, not to the panel.
TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  // Just the starting value: TabStop is a published property, so a description can still turn it
  // on.
  SetTabStop(false);
}

}  // namespace classlib
