#include "controls/Timer.h"

#include "base/ClassRegistry.h"
#include "base/GuardedSource.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TTimer::SetInterval, &TTimer::Interval>("Interval"),
    Property<&TTimer::SetEnabled, &TTimer::Enabled>("Enabled"),
    Property<&TTimer::SetOnTimer, &TTimer::OnTimer>("OnTimer"),
};
}  // namespace

constinit const TClassInfo TTimer::classInfo{.name = "TTimer",
                                             .parent = &TComponent::classInfo,
                                             .create = CreatorOf<TTimer>(),
                                             .properties = kPublished};
namespace {
const TClassRegistration kRegistration(TTimer::classInfo);
}  // namespace

TTimer::~TTimer() {
  if (source_) g_source_remove(source_);
}

void TTimer::SetInterval(int32_t milliseconds) {
  interval_ = milliseconds < 0 ? 0 : milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = handler;
  Restart();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  Restart();
}

void TTimer::Restart() {
  if (source_) g_source_remove(source_);
  source_ = 0;
  // While reading, the handler and the interval may still change.
  if (!enabled_ || interval_ == 0 || !onTimer_ || ComponentState().Contains(csLoading)) return;
  // The handler may stop or restart the timer, or free it: its source then is gone already, and
  // the answer is not used.
  source_ = TGuardedSource<&TTimer::Elapsed, G_SOURCE_CONTINUE>::Timeout(*this, guint(interval_));
}

void TTimer::Elapsed() {
  onTimer_(this);
}

}  // namespace classlib
