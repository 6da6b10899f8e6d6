#pragma once

#include <string>
#include <string_view>

namespace classlib {

// Names of classes, components, properties, handlers and resources compare without regard to the
// case of ASCII letters; other bytes compare exactly.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

constexpr bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Appends the UTF-8 form of UTF-16LE code units; unpaired surrogates become U+FFFD.
void AppendUtf16AsUtf8(std::string& out, std::string_view utf16le);

// Appends the UTF-8 form of one code point (surrogates included, as their three bytes).
void AppendUtf8(std::string& out, char32_t point);

// The length of the well-formed UTF-8 sequence that starts at `s[i]` (1 for ASCII), with its
// code point in `point`; 0 when the bytes there are not one (overlong forms, surrogates and
// points beyond U+10FFFF are not).
size_t Utf8SequenceAt(std::string_view s, size_t i, char32_t& point);

}  // namespace classlib
