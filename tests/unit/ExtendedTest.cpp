// Conversion of stored 80-bit extended numbers to double: the value a description reads as,
// and the nearest double that the form text writes.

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

// Whatever a double cannot hold as a normal number is outside its range and reads as 0: too
// large, too small (what would be a subnormal), infinities and NaNs. Rounding counts: a value
// that rounds up past the largest double is outside, one that rounds up to the smallest normal
// is inside.
TEST(Extended, ExponentsOutsideTheDoubleRangeGiveZero) {
  const struct {
    const char* what;
    uint64_t significand;
    uint16_t signAndExponent;
  } outside[] = {
      {"2^1024", kOne, 16383 + 1024},
      {"-2^16383", kOne, 0x8000 | 0x7FFE},
      {"the largest double's next neighbour, rounded up", 0xFFFFFFFFFFFFFC00ull, 16383 + 1023},
      {"the largest subnormal", 0xFFFFFFFFFFFFF000ull, 16383 - 1023},
      {"2^-1023", kOne, 16383 - 1023},
      {"-2^-1030", kOne, 0x8000 | (16383 - 1030)},
      {"the smallest subnormal", kOne, 16383 - 1074},
      {"half of it", kOne, 16383 - 1075},
      {"the smallest extended normal", kOne, 1},
      {"an extended denormal", 1, 0},
      {"infinity", kOne, 0x7FFF},
      {"minus infinity", kOne, 0xFFFF},
      {"a quiet NaN", 0xC000000000000000ull, 0x7FFF},
      {"a signalling NaN", kOne | 1, 0xFFFF},
      {"a pseudo-infinity", 0, 0x7FFF},
  };
  for (const auto& c : outside) {
    const double value = ExtendedToDouble(c.significand, c.signAndExponent);
    EXPECT_EQ(std::bit_cast<uint64_t>(value), 0u) << c.what << ": " << value;
  }
}

TEST(Extended, RoundingUpToTheSmallestNormalStaysInside) {
  // Just below 2^-1022 by less than half a unit of the double's last place.
  EXPECT_EQ(ExtendedToDouble(0xFFFFFFFFFFFFFFFFull, 16383 - 1023),
            std::numeric_limits<double>::min());
  EXPECT_EQ(ExtendedToDouble(0x8000000000000000ull, 0x8000 | (16383 - 1022)),
            -std::numeric_limits<double>::min());
}

// The form text writes stored numbers exactly: there the nearest double is taken as IEEE
// arithmetic gives it.
TEST(ExtendedNearest, OverflowGivesInfinityOfTheRightSign) {
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 16383 + 1024), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 0x8000 | 0x7FFE),
            -std::numeric_limits<double>::infinity());
  // The largest double's next neighbour rounds up past the range.
  EXPECT_EQ(ExtendedToNearestDouble(0xFFFFFFFFFFFFFC00ull, 16383 + 1023),
            std::numeric_limits<double>::infinity());
}

TEST(ExtendedNearest, UnderflowGivesSubnormalsOrZero) {
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 16383 - 1074), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 16383 - 1030), 0x1p-1030);
  // Half the smallest subnormal ties to even zero; a little more rounds up to it.
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 16383 - 1075), 0.0);
  EXPECT_EQ(ExtendedToNearestDouble(kOne | 1, 16383 - 1075),
            std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 1), 0.0);
  EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToNearestDouble(kOne, 0x8000 | 1)), 1ull << 63);
  // Extended denormals are far below the double range.
  EXPECT_EQ(ExtendedToNearestDouble(1, 0), 0.0);
}

TEST(ExtendedNearest, InfinitiesAndNaNsStay) {
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 0x7FFF), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ExtendedToNearestDouble(kOne, 0xFFFF), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(ExtendedToNearestDouble(kOne | 1, 0x7FFF)));
  EXPECT_TRUE(std::isnan(ExtendedToNearestDouble(0xC000000000000000ull, 0xFFFF)));
}

TEST(Extended, UnnormalSignificandsAreNormalised) {
  // 0.5 written with the leading bit clear and the exponent of 1.
  EXPECT_EQ(ExtendedToDouble(kOne >> 1, 16383), 0.5);
}

}  // namespace
