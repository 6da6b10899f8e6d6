/*
 * Keeps a slider's position inside its range, whichever of the two changes. SetMin, SetMax and
 * Loaded go through Clamp to SetPosition, which limits the value, stores it and runs OnChange.
 * While the control loads, the position is stored as given and OnChange does not run.
 */
#include "controls/TrackBar.h"

#include <algorithm>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TTrackBar::SetMin, &TTrackBar::Min>("Min"),
    Property<&TTrackBar::SetMax, &TTrackBar::Max>("Max"),
    Property<&TTrackBar::SetPosition, &TTrackBar::Position>("Position"),
    Property<&TTrackBar::SetOrientation, &TTrackBar::Orientation>("Orientation"),
    Property<&TTrackBar::SetOnChange, &TTrackBar::OnChange>("OnChange"),
    Property<&TTrackBar::SetTabOrder, &TTrackBar::TabOrder>("TabOrder"),
    Property<&TTrackBar::SetTabStop, &TTrackBar::TabStop>("TabStop"),
};
}  // namespace

constinit const TClassInfo TTrackBar::classInfo{.name = "TTrackBar",
                                                .parent = &TWinControl::classInfo,
                                                .create = CreatorOf<TTrackBar>(),
                                                .properties = kPublished,
                                                .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TTrackBar::classInfo);
}  // namespace

void TTrackBar::SetMin(int32_t v) {
  Assign(min_, v, TControlAspect::State);
  Clamp();
}

void TTrackBar::SetMax(int32_t v) {
  Assign(max_, v, TControlAspect::State);
  Clamp();
}

// With Max still at its default of 10, a 15 read ahead of a Max of 20 would be cut to 10. The
// inner std::max gives std::clamp the ordered bounds it requires: Min 20 with Max 10 yields 20.
void TTrackBar::SetPosition(int32_t v) {
  // A description may store the position before the range.
  if (!Loading()) v = std::clamp(v, min_, std::max(min_, max_));
  if (v == position_) return;
  position_ = v;
  Changed(TControlAspect::State);
  if (!Loading()) onChange_(this);
}

void TTrackBar::Clamp() {
  SetPosition(position_);
}

// Clamp changes nothing while Loading() holds, so it follows the inherited Loaded.
void TTrackBar::Loaded() {
  TWinControl::Loaded();
  Clamp();
}

}  // namespace classlib
