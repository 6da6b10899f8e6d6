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

}  // namespace classlib
