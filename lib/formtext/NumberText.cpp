/*
 * Turns floating-point bit patterns and currency counts into decimal text and back, refusing
 * whatever would not survive the round trip. Single and double values share one pair of templates.
 * Extended values go through a double in both directions, and the text form is given only when
 * widening that double again yields the very same bits. Currency stays in integer arithmetic
 * throughout, so no rounding enters it.
 */
#include "formtext/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "base/Text.h"
#include "streaming/Extended.h"

namespace formtext {

namespace {

template <typename Float>
std::optional<std::string> FloatText(Float value) {
  if (std::isnan(value)) return std::nullopt;
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same value.
  // Even the longest double needs far fewer than 64 characters, so the error code is not looked
  // at.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

template <typename Float>
std::optional<Float> ParseFloat(std::string_view text) {
  // Keywords ignore ASCII case, as everywhere in the text.
  if (classlib::SameText(text, "inf")) return std::numeric_limits<Float>::infinity();
  if (classlib::SameText(text, "-inf")) return -std::numeric_limits<Float>::infinity();
  // Decimal digits, a point and an exponent only: no "nan", no "infinity", no hexadecimal.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
    return std::nullopt;
  Float value;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check refuses leftovers such
  // as the "-2" in "1.5-2". A value out of range, such as "1e999", comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The usual 80-bit encoding of a double: explicit leading bit, exponent biased by 16383.
TExtendedBits DoubleToExtended(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const auto sign = uint16_t(bits >> 63 << 15);
  const auto exponent = int((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  // A NaN would land here too and lose its payload. Neither caller passes one: ExtendedText
  // returns before, and ParseFloat yields none.
  if (exponent == 0x7FF) return {uint64_t(1) << 63, uint16_t(sign | 0x7FFF)};  // infinity
  if (exponent == 0 && fraction == 0) return {0, sign};
  if (exponent == 0) {  // subnormal: normalised, the extended exponent reaches further
    // A subnormal is fraction * 2^-1074 with no implied leading bit, so the highest set bit is
    // moved up to bit 63. For fraction 1 the shift is 63 and the exponent 15372 - 63 = 15309,
    // which is -1074 once the bias is taken off.
    const int shift = std::countl_zero(fraction);
    return {fraction << shift, uint16_t(sign | (15372 - shift))};
  }
  // The implied leading bit becomes explicit at bit 63, and 15360 is the difference of the biases,
  // 16383 - 1023. For 1.0 the exponent 1023 becomes 16383 and the significand has its top bit
  // alone.
  return {(fraction | uint64_t(1) << 52) << 11, uint16_t(sign | (exponent + 15360))};
}

}  // namespace

std::optional<std::string> SingleText(uint32_t bits) {
  return FloatText(std::bit_cast<float>(bits));
}

std::optional<std::string> DoubleText(uint64_t bits) {
  return FloatText(std::bit_cast<double>(bits));
}

std::optional<std::string> ExtendedText(uint64_t significand, uint16_t signAndExponent) {
  const double value = classlib::ExtendedToNearestDouble(significand, signAndExponent);
  if (std::isnan(value)) return std::nullopt;
  // Widening the double again shows whether anything was lost. A significand with more bits than a
  // double holds, or an unusual encoding of the same number, differs here and gets no decimal
  // text.
  const TExtendedBits usual = DoubleToExtended(value);
  if (usual.significand != significand || usual.signAndExponent != signAndExponent)
    return std::nullopt;
  return FloatText(value);
}

std::string CurrencyText(int64_t tenThousandths) {
  const bool negative = tenThousandths < 0;
  // Negating as unsigned also works for INT64_MIN, whose magnitude does not fit int64_t.
  const uint64_t magnitude = negative ? 0 - uint64_t(tenThousandths) : uint64_t(tenThousandths);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 10000);
  uint64_t fraction = magnitude % 10000;
  if (fraction != 0) {
    // Adding 10000 and dropping the first digit keeps the leading zeros: 10500 has the fraction
    // 500, which becomes "10500", then "0500", then "05", and the text is "1.05".
    std::string digits = std::to_string(fraction + 10000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += '.' + digits;
  }
  return text;
}

std::optional<uint32_t> ParseSingle(std::string_view text) {
  const auto value = ParseFloat<float>(text);
  if (!value) return std::nullopt;
  return std::bit_cast<uint32_t>(*value);
}

std::optional<uint64_t> ParseDouble(std::string_view text) {
  const auto value = ParseFloat<double>(text);
  if (!value) return std::nullopt;
  return std::bit_cast<uint64_t>(*value);
}

std::optional<TExtendedBits> ParseExtended(std::string_view text) {
  const auto value = ParseFloat<double>(text);
  if (!value) return std::nullopt;
  return DoubleToExtended(*value);
}

std::optional<int64_t> ParseCurrency(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view places = point == std::string_view::npos ? "" : text.substr(point + 1);
  // Digits are required before the point, and one to four after it when there is a point: ".5",
  // "5." and "1.23456" are refused.
  if (whole.empty() || (point != std::string_view::npos && (places.empty() || places.size() > 4)))
    return std::nullopt;
  uint64_t magnitude = 0;
  for (const std::string_view digits : {whole, places})
    for (char c : digits)
      if (c < '0' || c > '9') return std::nullopt;
  for (char c : whole) {
    // Checked before multiplying, so that ten times the magnitude plus a digit of up to 9 cannot
    // wrap.
    if (magnitude > (UINT64_MAX - 9) / 10) return std::nullopt;
    magnitude = magnitude * 10 + uint64_t(c - '0');
  }
  // Runs four times whatever was written, taking missing places as zeros: "12.5" goes 12, 125,
  // 1250, 12500, 125000.
  for (size_t i = 0; i < 4; ++i) {
    if (magnitude > UINT64_MAX / 10) return std::nullopt;
    magnitude = magnitude * 10 + (i < places.size() ? uint64_t(places[i] - '0') : 0);
  }
  // The negative side reaches one further, so that -922337203685477.5808, which is INT64_MIN, is
  // still read.
  const uint64_t limit = uint64_t(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

}  // namespace formtext
