#pragma once

// Time for the scaling tests: the processor time the calling thread spends, in seconds. Other
// processes on a loaded machine, and the X server, do not count.

#include <ctime>

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
