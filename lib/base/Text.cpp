/*
 * Converts between code points, UTF-8 and UTF-16LE. AppendUtf8 encodes whatever it is given
 * without checking it, so AppendUtf16AsUtf8 replaces lone surrogates before calling it, and
 * Utf8SequenceAt does its own checks when decoding.
 */
#include "base/Text.h"

#include <cstdint>

namespace classlib {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// `i` must be below s.size(). After a result of 0, `point` may hold a partial value and must not
// be used.
size_t Utf8SequenceAt(std::string_view s, size_t i, char32_t& point) {
  const auto lead = uint8_t(s[i]);
  size_t length;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = uint8_t(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    point = point << 6 | (next & 0x3F);
  }
  // A longer form than needed is refused: E0 80 80 decodes to 0, below the 0x800 that three bytes
  // start at.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf16AsUtf8(std::string& out, std::string_view utf16le) {
  constexpr uint32_t kReplacement = 0xFFFD;
  // An odd last byte is ignored.
  const size_t units = utf16le.size() / 2;
  auto unit = [&](size_t i) {
    return uint32_t(uint8_t(utf16le[2 * i])) | uint32_t(uint8_t(utf16le[2 * i + 1])) << 8;
  };
  for (size_t i = 0; i < units; ++i) {
    const uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of `i`
        // passes over the low half.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
  }
}

}  // namespace classlib
