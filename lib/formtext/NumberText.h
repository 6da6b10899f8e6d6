#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formtext {

// Text forms of the stored floating-point and currency values that give back the same bits:
// the shortest decimal that reads as the same number, "inf" and "-inf". NaNs have no decimal
// form (their payloads would be lost); neither has an extended value that is not exactly a
// double-precision number in its usual encoding.

std::optional<std::string> SingleText(uint32_t bits);
std::optional<std::string> DoubleText(uint64_t bits);
std::optional<std::string> ExtendedText(uint64_t significand, uint16_t signAndExponent);
// A count of ten-thousandths as a decimal with at most four places: "-12.5", "0.0001".
std::string CurrencyText(int64_t tenThousandths);

// The reverse; nothing when the text is not such a number or is out of range.
std::optional<uint32_t> ParseSingle(std::string_view text);
std::optional<uint64_t> ParseDouble(std::string_view text);
struct TExtendedBits {
  uint64_t significand;
  uint16_t signAndExponent;
};
std::optional<TExtendedBits> ParseExtended(std::string_view text);
std::optional<int64_t> ParseCurrency(std::string_view text);

}  // namespace formtext
