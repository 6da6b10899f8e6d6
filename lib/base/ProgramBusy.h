#pragma once

namespace classlib {

// Counts the frames in which the program's code runs or waits for its user: every toolkit
// callback (the exception barrier opens one), every modal loop and every box that the program
// opens. A form that follows its text reads a save only when no frame is open around the
// callback that would read it, so that a running handler never has its components freed under
// it.
class TProgramBusy {
 public:
  TProgramBusy() { ++depth_; }
  ~TProgramBusy() { --depth_; }
  TProgramBusy(const TProgramBusy&) = delete;
  TProgramBusy& operator=(const TProgramBusy&) = delete;

  // How many such frames are open.
  static int Depth() { return depth_; }

 private:
  static inline constinit int depth_ = 0;
};

}  // namespace classlib
