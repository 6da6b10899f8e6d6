// Conversion of stored 80-bit extended numbers to double.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "streaming/Extended.h"

using namespace classlib;

namespace {

constexpr uint64_t kOne = 0x8000000000000000ull;  // significand 1.0

TEST(Extended, ExactValues) {
  EXPECT_EQ(ExtendedToDouble(kOne, 16383), 1.0);
  EXPECT_EQ(ExtendedToDouble(0xA000000000000000ull, 0xC000), -2.5);
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 + 1023), 0x1p1023);
  EXPECT_EQ(ExtendedToDouble(0xFFFFFFFFFFFFF800ull, 16383 + 1023),
            std::numeric_limits<double>::max());
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 - 1022), std::numeric_limits<double>::min());
}

TEST(Extended, Zeros) {
  EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(0, 0)), 0u);
  EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(0, 0x8000)), 1ull << 63);
}

TEST(Extended, RoundsToNearestEven) {
  // 1 + 2^-53 is halfway between 1 and the next double: ties go to the even one, 1.
  EXPECT_EQ(ExtendedToDouble(kOne | (1ull << 10), 16383), 1.0);
  // 1 + 3 * 2^-53 is halfway between two doubles, of which 1 + 2^-51 is even.
  EXPECT_EQ(ExtendedToDouble(kOne | (3ull << 10), 16383), 1.0 + 0x1p-51);
  // Just above halfway rounds up.
  EXPECT_EQ(ExtendedToDouble(kOne | (1ull << 10) | 1, 16383), 1.0 + 0x1p-52);
}

TEST(Extended, OverflowGivesInfinityOfTheRightSign) {
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 + 1024), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ExtendedToDouble(kOne, 0x8000 | 0x7FFE), -std::numeric_limits<double>::infinity());
  // The largest double's next neighbour rounds up past the range.
  EXPECT_EQ(ExtendedToDouble(0xFFFFFFFFFFFFFC00ull, 16383 + 1023),
            std::numeric_limits<double>::infinity());
}

TEST(Extended, UnderflowGivesSubnormalsOrZero) {
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 - 1074), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 - 1030), 0x1p-1030);
  // Half the smallest subnormal ties to even zero; a little more rounds up to it.
  EXPECT_EQ(ExtendedToDouble(kOne, 16383 - 1075), 0.0);
  EXPECT_EQ(ExtendedToDouble(kOne | 1, 16383 - 1075), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ExtendedToDouble(kOne, 1), 0.0);
  EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(kOne, 0x8000 | 1)), 1ull << 63);
  // Extended denormals are far below the double range.
  EXPECT_EQ(ExtendedToDouble(1, 0), 0.0);
}

TEST(Extended, InfinitiesAndNaNsStay) {
  EXPECT_EQ(ExtendedToDouble(kOne, 0x7FFF), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ExtendedToDouble(kOne, 0xFFFF), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(ExtendedToDouble(kOne | 1, 0x7FFF)));
  EXPECT_TRUE(std::isnan(ExtendedToDouble(0xC000000000000000ull, 0xFFFF)));
}

TEST(Extended, UnnormalSignificandsAreNormalised) {
  // 0.5 written with the leading bit clear and the exponent of 1.
  EXPECT_EQ(ExtendedToDouble(kOne >> 1, 16383), 0.5);
}

}  // namespace
