#pragma once

#include "controls/Control.h"

namespace classlib {

enum TProgressBarOrientation { pbHorizontal, pbVertical };
PUBLISHED_ENUM(TProgressBarOrientation, "pbHorizontal", "pbVertical")

// A bar that shows how far Position lies between Min and Max.
class TProgressBar : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TProgressBar(TComponent* owner);

  int32_t Min() const { return min_; }
  void SetMin(int32_t v) { Assign(min_, v, TControlAspect::State); }
  int32_t Max() const { return max_; }
  void SetMax(int32_t v) { Assign(max_, v, TControlAspect::State); }
  int32_t Position() const { return position_; }
  void SetPosition(int32_t v) { Assign(position_, v, TControlAspect::State); }
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation v) { Assign(orientation_, v, TControlAspect::Style); }

  // How much of the bar is filled, from 0 to 1: Position beyond the range fills none or all.
  double Fraction() const;

 private:
  int32_t min_ = 0, max_ = 100, position_ = 0;
  TProgressBarOrientation orientation_ = pbHorizontal;
};

}  // namespace classlib
