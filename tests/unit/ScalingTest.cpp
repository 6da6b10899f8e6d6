// Reading costs time linear in the size of the input, whatever its shape: ten times the records
// take about ten times as long, never a hundred.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "LargeDescriptions.h"

namespace {

double SecondsToRead(const large::Shape& shape, const std::string& bytes) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const std::string error = large::ReadShape(shape, bytes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(error, "") << shape.name;
    best = std::min(best, took.count());
  }
  return best;
}

class Scaling : public testing::TestWithParam<large::Shape> {};

TEST_P(Scaling, TenTimesTheRecordsTakeAboutTenTimesAsLong) {
  const large::Shape& shape = GetParam();
  constexpr int small = 5000, big = 50000;
  const double a = SecondsToRead(shape, shape.make(small));
  const double b = SecondsToRead(shape, shape.make(big));
  // Linear gives 10, n log n about 13; one pass over the others per record gives 100. The
  // floor of 1 ms keeps a fast small case from making noise into a ratio.
  EXPECT_LT(b / std::max(a, 1e-3), 30)
      << shape.name << ": " << a << " s for " << small << ", " << b << " s for " << big;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Scaling, testing::ValuesIn(large::kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
