#pragma once

#include "controls/Control.h"

namespace classlib {

enum TTrackBarOrientation { trHorizontal, trVertical };
PUBLISHED_ENUM(TTrackBarOrientation, "trHorizontal", "trVertical")

// A slider that the user moves between Min and Max in whole steps.
class TTrackBar : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TTrackBar(TComponent* owner) : TWinControl(owner) {}

  int32_t Min() const { return min_; }
  void SetMin(int32_t v);
  int32_t Max() const { return max_; }
  void SetMax(int32_t v);
  // Kept between Min and Max.
  int32_t Position() const { return position_; }
  void SetPosition(int32_t v);
  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation v) { Assign(orientation_, v, TControlAspect::Style); }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // The user moved the slider to `position`.
  void Moved(int32_t position) { SetPosition(position); }

  void Loaded() override;

 private:
  void Clamp();

  int32_t min_ = 0, max_ = 10, position_ = 0;
  TTrackBarOrientation orientation_ = trHorizontal;
  TNotifyEvent onChange_;
};

}  // namespace classlib
