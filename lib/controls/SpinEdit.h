#pragma once

#include "controls/Control.h"

namespace classlib {

// A field for a whole number that the user types or steps by Increment with its arrows or the
// arrow keys, kept between MinValue and MaxValue (no bounds when both are 0).
class TSpinEdit : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TSpinEdit(TComponent* owner) : TWinControl(owner) {}

  int32_t MinValue() const { return minValue_; }
  void SetMinValue(int32_t v);
  int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(int32_t v);
  int32_t Value() const { return value_; }
  void SetValue(int32_t v);
  int32_t Increment() const { return increment_; }
  void SetIncrement(int32_t v) { Assign(increment_, v < 1 ? 1 : v, TControlAspect::State); }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // Whether MinValue and MaxValue bound the value.
  bool Bounded() const { return minValue_ != 0 || maxValue_ != 0; }
  // The user set the value in the widget.
  void Edited(int32_t value) { SetValue(value); }

  void Loaded() override;

 private:
  int32_t minValue_ = 0, maxValue_ = 0, value_ = 0, increment_ = 1;
  TNotifyEvent onChange_;
};

}  // namespace classlib
