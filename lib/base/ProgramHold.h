#pragma once

namespace classlib {

// While the user is asked about a failure (the exception report), nothing of the program may run
// under the open question. The loop's sources that run the program's code
// (its timers, the live forms' watch) hold while a hold is taken: they skip their turns, and go
// on once the last hold is released.
class TProgramHold {
 public:
  TProgramHold() { ++holds_; }
  ~TProgramHold() { --holds_; }
  TProgramHold(const TProgramHold&) = delete;
  TProgramHold& operator=(const TProgramHold&) = delete;

  static bool Held() { return holds_ > 0; }

 private:
  static inline constinit int holds_ = 0;
};

}  // namespace classlib
