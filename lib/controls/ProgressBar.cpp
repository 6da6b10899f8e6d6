/*
 * Publishes the progress bar's range, position and orientation, and turns the first three into the
 * filled share of the bar.
 */
#include "controls/ProgressBar.h"

#include <algorithm>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TProgressBar::SetMin, &TProgressBar::Min>("Min"),
    Property<&TProgressBar::SetMax, &TProgressBar::Max>("Max"),
    Property<&TProgressBar::SetPosition, &TProgressBar::Position>("Position"),
    Property<&TProgressBar::SetOrientation, &TProgressBar::Orientation>("Orientation"),
};
}  // namespace

constinit const TClassInfo TProgressBar::classInfo{.name = "TProgressBar",
                                                   .parent = &TWinControl::classInfo,
                                                   .create = CreatorOf<TProgressBar>(),
                                                   .properties = kPublished,
                                                   .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TProgressBar::classInfo);
}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  SetTabStop(false);
}

double TProgressBar::Fraction() const {
  // An empty or reversed range would divide by zero or by a negative number. With Min and Max both
  // 5, position 5 gives 1 and position 4 gives 0.
  if (max_ <= min_) return position_ >= max_ ? 1.0 : 0.0;
  // Subtracting as double avoids int32_t overflow on wide ranges. Position 50 in 0 to 200 gives
  // 0.25.
  return std::clamp((double(position_) - min_) / (double(max_) - min_), 0.0, 1.0);
}

}  // namespace classlib
