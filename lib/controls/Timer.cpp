#include "controls/Timer.h"

#include <glib.h>

#include "base/ClassRegistry.h"
#include "base/ExceptionHook.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TTimer::SetInterval>("Interval"),
    Property<&TTimer::SetEnabled>("Enabled"),
    Property<&TTimer::SetOnTimer>("OnTimer"),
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
  source_ =
      g_timeout_add_full(G_PRIORITY_DEFAULT, guint(interval_), &TTimer::Elapsed, this, nullptr);
}

int TTimer::Elapsed(void* data) noexcept {
  auto* timer = static_cast<TTimer*>(data);
  try {
    timer->onTimer_(timer);
  } catch (...) {
    HandleCaughtException(timer);
  }
  // The handler may have stopped or restarted the timer, or freed it: its source then is gone
  // already, and the answer is not used.
  return G_SOURCE_CONTINUE;
}

}  // namespace classlib
