// Reading costs time linear in the size of the input, whatever its shape: five times the records
// take about five times as long, never twenty-five.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <string>

#include "LargeDescriptions.h"
#include "ThreadTime.h"

using namespace classlib;

namespace {

double SecondsToRead(const large::Shape& shape, const std::string& bytes) {
  const double start = ThreadSeconds();
  const std::string error = large::ReadShape(shape, bytes);
  const double took = ThreadSeconds() - start;
  EXPECT_EQ(error, "") << shape.name;
  return took;
}

class Scaling : public testing::TestWithParam<large::Shape> {};

TEST_P(Scaling, FiveTimesTheRecordsTakeAboutFiveTimesAsLong) {
  const large::Shape& shape = GetParam();
  // The C library's allocator keeps what a run frees for the next one, instead of giving large
  // blocks back to the system at once and faulting them in anew: what is timed is the reading,
  // not the system's paging.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // Both sizes are past the processor's caches (a few thousand records fit in them, and reading
  // those is much faster a record), so that what is compared is the reading alone.
  constexpr int small = 20000, big = 100000;
  const std::string smallBytes = shape.make(small), bigBytes = shape.make(big);
  // The best of five runs of each size, one size after the other: the first run of a size takes
  // its memory from the system page by page, later ones reuse what the one before freed (in
  // turn, each big run would ask the system anew for what the small one gave back).
  // Linear gives 5, n log n about 6; one pass over the others per record gives 25. A loaded
  // machine (other tests running beside this one, sharing the memory's bandwidth, the system
  // reclaiming pages) slows the big case more, up to twice: 15 still tells a pass per record.
  // A slow spell of the machine can outlast five runs, so a ratio above it is measured again,
  // up to three times: a cost that grows faster than the input exceeds it every time. The floor
  // of 1 ms keeps a fast small case from making noise into a ratio.
  double a = 1e9, b = 1e9, ratio = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    a = b = 1e9;
    for (int run = 0; run < 5; ++run) a = std::min(a, SecondsToRead(shape, smallBytes));
    for (int run = 0; run < 5; ++run) b = std::min(b, SecondsToRead(shape, bigBytes));
    ratio = b / std::max(a, 1e-3);
    if (ratio < 15) break;
  }
  EXPECT_LT(ratio, 15) << shape.name << ": " << a << " s for " << small << ", " << b << " s for "
                       << big;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Scaling, testing::ValuesIn(large::kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
