#include "streaming/Extended.h"

#include <bit>
#include <cmath>
#include <limits>

namespace classlib {

namespace {

// `value` shifted right by `shift` bits, rounded to nearest with ties to even.
uint64_t ShiftRightRounded(uint64_t value, int shift) {
  if (shift <= 0) return value;
  if (shift > 64) return 0;
  const uint64_t kept = shift == 64 ? 0 : value >> shift;
  const uint64_t dropped = shift == 64 ? value : value & ((uint64_t(1) << shift) - 1);
  const uint64_t half = uint64_t(1) << (shift - 1);
  if (dropped > half || (dropped == half && (kept & 1))) return kept + 1;
  return kept;
}

}  // namespace

double ExtendedToNearestDouble(uint64_t significand, uint16_t signAndExponent) {
  const bool negative = signAndExponent & 0x8000;
  const int exponent = signAndExponent & 0x7FFF;
  const uint64_t sign = negative ? uint64_t(1) << 63 : 0;

  if (exponent == 0x7FFF) {
    if ((significand & ~(uint64_t(1) << 63)) == 0)
      return negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (significand == 0) return negative ? -0.0 : 0.0;

  // value = significand / 2^63 * 2^e, with the significand's top bit set after normalising.
  const int leading = std::countl_zero(significand);
  significand <<= leading;
  int e = (exponent == 0 ? 1 : exponent) - 16383 - leading;

  uint64_t bits;
  if (e >= -1022) {
    uint64_t m = ShiftRightRounded(significand, 11);  // 53 bits
    if (m >> 53) {
      m >>= 1;
      ++e;
    }
    if (e > 1023)
      return negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    bits = sign | uint64_t(e + 1023) << 52 | (m & ((uint64_t(1) << 52) - 1));
  } else {
    // Subnormal: the unit of the last place is 2^-1074. A result that rounds up to 2^52 carries
    // into the exponent field and is the smallest normal number, as it should be.
    bits = sign | ShiftRightRounded(significand, 11 + (-1022 - e));
  }
  return std::bit_cast<double>(bits);
}

double ExtendedToDouble(uint64_t significand, uint16_t signAndExponent) {
  const double value = ExtendedToNearestDouble(significand, signAndExponent);
  // Zeros are in range; anything else must be a normal double.
  return value == 0 || std::isnormal(value) ? value : 0.0;
}

}  // namespace classlib
