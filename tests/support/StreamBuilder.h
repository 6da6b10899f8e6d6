/*
 * Encodes component streams as strings that are joined by concatenation. Tag and the integer
 * helpers make values, Prop puts a name before a value, Object closes the property and child
 * lists, and Stream puts the signature in front. Nothing is validated, so a test can also build a
 * malformed stream.
 */
#pragma once

// Small helpers that build component streams byte by byte for the tests.

#include <cstdint>
#include <string>
#include <string_view>

#include "streaming/ValueType.h"

using namespace classlib;

namespace stream {

inline std::string Byte(uint8_t b) {
  return std::string(1, char(b));
}
inline std::string Short(std::string_view s) {
  // The length takes one byte, so the string may have at most 255 bytes; 256 would be written as
  // 0.
  return Byte(uint8_t(s.size())) + std::string(s);
}
inline std::string LittleEndian(uint64_t v, int width) {
  std::string out;
  // Lowest byte first: 0x1234 with width 2 gives 0x34, 0x12. Bits above the width are dropped.
  for (int i = 0; i < width; ++i) out += char((v >> (8 * i)) & 0xFF);
  return out;
}

// Values: a tag and its payload.
inline std::string Tag(TValueType t) {
  return Byte(t);
}
inline std::string Int8(int8_t v) {
  return Tag(vaInt8) + Byte(uint8_t(v));
}
inline std::string Int16(int16_t v) {
  return Tag(vaInt16) + LittleEndian(uint16_t(v), 2);
}
inline std::string Int32(int32_t v) {
  return Tag(vaInt32) + LittleEndian(uint32_t(v), 4);
}
inline std::string Int64(int64_t v) {
  return Tag(vaInt64) + LittleEndian(uint64_t(v), 8);
}
inline std::string String(std::string_view s) {
  return Tag(vaString) + Short(s);
}
inline std::string LString(std::string_view s) {
  return Tag(vaLString) + LittleEndian(s.size(), 4) + std::string(s);
}
inline std::string WString(std::u16string_view s, TValueType tag = vaWString) {
  // The length counts UTF-16 units, not bytes: two units give a 2 and then four bytes.
  std::string out = Tag(tag) + LittleEndian(s.size(), 4);
  for (char16_t c : s) out += LittleEndian(c, 2);
  return out;
}
inline std::string Ident(std::string_view s) {
  return Tag(vaIdent) + Short(s);
}
inline std::string Extended(uint64_t significand, uint16_t signAndExponent) {
  return Tag(vaExtended) + LittleEndian(significand, 8) + LittleEndian(signAndExponent, 2);
}
inline std::string Set(std::initializer_list<std::string_view> names) {
  std::string out = Tag(vaSet);
  for (auto n : names) out += Short(n);
  // An empty name, a single zero length byte, ends the set.
  return out + Byte(0);
}
inline const std::string End = Byte(vaNull);

inline std::string Prop(std::string_view name, const std::string& value) {
  return Short(name) + value;
}
inline std::string Header(std::string_view cls, std::string_view name) {
  return Short(cls) + Short(name);
}
// An object record with its properties and children already encoded.
inline std::string Object(std::string_view cls, std::string_view name, const std::string& props,
                          const std::string& children = "") {
  // Both end marks are written even when there are no properties or children.
  return Header(cls, name) + props + End + children + End;
}
inline std::string Stream(const std::string& root) {
  return "TPF0" + root;
}

}  // namespace stream
