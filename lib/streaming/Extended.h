#pragma once

#include <cstdint>

namespace classlib {

// Converts an 80-bit extended-precision number (significand with explicit leading bit, then
// sign and 15-bit exponent) to the nearest double, rounding ties to even: too large magnitudes
// become infinities, too small ones subnormals or zero; infinities and NaNs stay what they are.
// The form text writes stored numbers exactly through it.
double ExtendedToNearestDouble(uint64_t significand, uint16_t signAndExponent);

// The value a description's extended number reads as: the nearest double. An exponent outside
// the double-precision range gives 0: one that, after rounding, a double cannot hold as a normal
// number (below -1022 or above 1023), and the all-ones exponent of infinities and NaNs.
double ExtendedToDouble(uint64_t significand, uint16_t signAndExponent);

}  // namespace classlib
