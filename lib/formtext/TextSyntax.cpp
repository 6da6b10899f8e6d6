/*
 * Answers the lexical questions of the text form: keyword lookups scan one shared table in either
 * direction, and names and integers are checked without any state kept between calls.
 */
#include "formtext/TextSyntax.h"

#include "base/Text.h"

namespace formtext {

namespace {
constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::optional<TValueType> KeywordTag(std::string_view word) {
  for (const TTagKeyword& k : kTagKeywords)
    if (SameText(word, k.keyword)) return k.tag;
  return std::nullopt;
}

std::string_view TagKeyword(TValueType tag) {
  for (const TTagKeyword& k : kTagKeywords)
    if (k.tag == tag) return k.keyword;
  return {};
}

bool IsValueKeyword(std::string_view word) {
  return KeywordTag(word) || SameText(word, "inf");
}

bool IsBareName(std::string_view name, bool dotted) {
  bool partStart = true;
  for (char c : name) {
    if (c == '.' && dotted && !partStart) {
      partStart = true;
    } else if (IsLetter(c) || (!partStart && IsDigit(c))) {
      partStart = false;
    } else {
      return false;
    }
  }
  // Still at the start of a part means an empty name or a trailing dot: "a.b" passes, "" and "a."
  // fail.
  return !partStart;
}

TValueType SmallestIntegerTag(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) return vaInt8;
  if (value >= INT16_MIN && value <= INT16_MAX) return vaInt16;
  if (value >= INT32_MIN && value <= INT32_MAX) return vaInt32;
  return vaInt64;
}

bool FitsIntegerTag(int64_t value, TValueType tag) {
  // Relies on the integer tags being numbered in order of width: 200 needs vaInt16, so it fits
  // vaInt32 but not vaInt8.
  return SmallestIntegerTag(value) <= tag;
}

}  // namespace formtext
