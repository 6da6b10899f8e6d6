#pragma once

#include "base/Component.h"

namespace classlib {

// Runs OnTimer every Interval milliseconds while it is enabled, on the main loop the program
// already runs: no thread. The first tick comes one interval after the start. An exception from
// OnTimer is reported like one from any handler, and the timer goes on; while a report is open
// the timer skips its ticks. A timer that is disabled, has no handler or an interval of 0 asks the
// loop for nothing.
class TTimer : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  ~TTimer() override;

  int32_t Interval() const { return interval_; }
  // Starts the count again from now.
  void SetInterval(int32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TNotifyEvent OnTimer() const { return onTimer_; }
  void SetOnTimer(TNotifyEvent handler);

  // Whether the loop runs the timer now.
  bool Running() const { return source_ != 0; }

  void Loaded() override;

 private:
  void Restart();
  void Elapsed();
  template <auto, int>
  friend struct TGuardedSource;

  int32_t interval_ = 1000;
  bool enabled_ = true;
  TNotifyEvent onTimer_;
  unsigned source_ = 0;
};

}  // namespace classlib
