/*
 * Holds a whole number within optional bounds and reports its changes. Both bound setters and
 * Loaded pass the current value through SetValue again, so clamping and OnChange live in one
 * place.
 */
#include "controls/SpinEdit.h"

#include <algorithm>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TSpinEdit::SetMinValue, &TSpinEdit::MinValue>("MinValue"),
    Property<&TSpinEdit::SetMaxValue, &TSpinEdit::MaxValue>("MaxValue"),
    Property<&TSpinEdit::SetValue, &TSpinEdit::Value>("Value"),
    Property<&TSpinEdit::SetIncrement, &TSpinEdit::Increment>("Increment"),
    Property<&TSpinEdit::SetOnChange, &TSpinEdit::OnChange>("OnChange"),
    Property<&TSpinEdit::SetTabOrder, &TSpinEdit::TabOrder>("TabOrder"),
    Property<&TSpinEdit::SetTabStop, &TSpinEdit::TabStop>("TabStop"),
    Property<&TSpinEdit::SetColor, &TSpinEdit::Color>("Color"),
};
}  // namespace

constinit const TClassInfo TSpinEdit::classInfo{.name = "TSpinEdit",
                                                .parent = &TWinControl::classInfo,
                                                .create = CreatorOf<TSpinEdit>(),
                                                .properties = kPublished,
                                                .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TSpinEdit::classInfo);
}  // namespace

void TSpinEdit::SetMinValue(int32_t v) {
  Assign(minValue_, v, TControlAspect::State);
  // The new minimum may push the value up: when Bounded() holds, a value of 5 under a minimum of
  // 10 becomes 10 and OnChange runs.
  SetValue(value_);
}

void TSpinEdit::SetMaxValue(int32_t v) {
  Assign(maxValue_, v, TControlAspect::State);
  SetValue(value_);
}

// std::clamp needs its upper bound not to lie below the lower one, so a maximum under the minimum
// gives way: bounds 10 and 5 turn any value into 10.
void TSpinEdit::SetValue(int32_t v) {
  // A description may store the value before the bounds.
  if (!Loading() && Bounded()) v = std::clamp(v, minValue_, std::max(minValue_, maxValue_));
  if (v == value_) return;
  value_ = v;
  Changed(TControlAspect::State);
  if (!Loading()) onChange_(this);
}

void TSpinEdit::Loaded() {
  TWinControl::Loaded();
  // Values read during loading were stored unclamped; this applies the bounds now that both are
  // known.
  SetValue(value_);
}

}  // namespace classlib
