#include "TextSyntax.h"

#include "base/Text.h"

namespace formtext {

namespace {
constexpr std::string_view kValueKeywords[] = {
    "null",    "false",  "true",   "nil",   "ident",    "long",     "wide",
    "unicode", "binary", "single", "date",  "currency", "extended", "collection",
    "int8",    "int16",  "int32",  "int64", "inf"};

constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool IsValueKeyword(std::string_view word) {
  for (std::string_view keyword : kValueKeywords)
    if (SameText(word, keyword)) return true;
  return false;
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
  return !partStart;
}

TValueType SmallestIntegerTag(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) return vaInt8;
  if (value >= INT16_MIN && value <= INT16_MAX) return vaInt16;
  if (value >= INT32_MIN && value <= INT32_MAX) return vaInt32;
  return vaInt64;
}

bool FitsIntegerTag(int64_t value, TValueType tag) {
  return SmallestIntegerTag(value) <= tag;
}

std::string_view IntegerTagKeyword(TValueType tag) {
  switch (tag) {
    case vaInt8:
      return "int8";
    case vaInt16:
      return "int16";
    case vaInt32:
      return "int32";
    default:
      return "int64";
  }
}

}  // namespace formtext
