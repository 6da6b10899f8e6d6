#pragma once

// Time for the scaling tests: the processor time the calling thread spends, in seconds. Other
// processes on a loaded machine, and the X server, do not count.

#include <ctime>

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The scaling tests' measure: the least of three interleaved runs of `seconds` at `small` and at
// `big`, and their ratio, with a floor of 1 ms under the small one, so that a fast small case
// does not make noise into a ratio.
struct TScaling {
  double small = 1e9, big = 1e9;
  double Ratio() const { return big / (small > 1e-3 ? small : 1e-3); }
};
template <class Seconds>
TScaling BestOfThree(Seconds&& seconds, int small, int big) {
  TScaling best;
  for (int run = 0; run < 3; ++run) {
    const double a = seconds(small), b = seconds(big);
    if (a < best.small) best.small = a;
    if (b < best.big) best.big = b;
  }
  return best;
}
