// Reading costs time linear in the size of the input, whatever its shape: ten times the records
// take about ten times as long, never a hundred.

#include <gtest/gtest.h>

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

TEST_P(Scaling, TenTimesTheRecordsTakeAboutTenTimesAsLong) {
  const large::Shape& shape = GetParam();
  constexpr int small = 5000, big = 50000;
  const std::string smallBytes = shape.make(small), bigBytes = shape.make(big);
  // The best of five runs of each, taken in turn, so that a slow moment of the machine
  // touches both sizes alike.
  double a = 1e9, b = 1e9;
  for (int run = 0; run < 5; ++run) {
    a = std::min(a, SecondsToRead(shape, smallBytes));
    b = std::min(b, SecondsToRead(shape, bigBytes));
  }
  // Linear gives 10, n log n about 13; one pass over the others per record gives 100. The big
  // case outgrows the caches that the small one fits in, which a loaded machine (other tests
  // running beside this one) makes worth up to three times more: 50 still tells a pass per
  // record. The floor of 1 ms keeps a fast small case from making noise into a ratio.
  EXPECT_LT(b / std::max(a, 1e-3), 50)
      << shape.name << ": " << a << " s for " << small << ", " << b << " s for " << big;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Scaling, testing::ValuesIn(large::kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
