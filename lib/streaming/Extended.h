#pragma once

#include <cstdint>

namespace classlib {

// Converts an 80-bit extended-precision number (significand with explicit leading bit, then
// sign and 15-bit exponent) to the nearest double, rounding ties to even: too large magnitudes
// become infinities, too small ones subnormals or zero; infinities and NaNs stay what they are.
double ExtendedToDouble(uint64_t significand, uint16_t signAndExponent);

}  // namespace classlib
