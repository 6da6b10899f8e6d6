#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "streaming/ValueType.h"

namespace classlib {

// Reads the little-endian numbers and strings of a component stream from bytes held in place.
// Every read is checked against the end: reading past it raises EReadError "Read Error".
class TStreamCursor {
 public:
  explicit TStreamCursor(std::span<const uint8_t> data) : data_(data) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return data_.size() - position_; }

  uint8_t PeekByte() const {
    if (position_ >= data_.size()) EndOfStream();
    return data_[position_];
  }
  uint8_t ReadByte() {
    const uint8_t b = PeekByte();
    ++position_;
    return b;
  }
  int8_t ReadInt8() { return int8_t(ReadByte()); }
  int16_t ReadInt16() { return int16_t(ReadLittleEndian(2)); }
  int32_t ReadInt32() { return int32_t(ReadLittleEndian(4)); }
  uint32_t ReadUInt32() { return uint32_t(ReadLittleEndian(4)); }
  int64_t ReadInt64() { return int64_t(ReadLittleEndian(8)); }
  uint64_t ReadUInt64() { return ReadLittleEndian(8); }
  // `count` bytes in place.
  std::string_view ReadBytes(size_t count);
  // A length byte and that many bytes.
  std::string_view ReadShortString() { return ReadBytes(ReadByte()); }
  // A 4-byte count of UTF-16 code units and the units, as bytes in place.
  std::string_view ReadCountedUtf16();
  // The payload of the integer tag `tag` (vaInt8, vaInt16, vaInt32 or vaInt64), widened with its
  // sign.
  int64_t ReadIntegerPayload(TValueType tag);
  void Skip(size_t count) {
    if (count > Remaining()) EndOfStream();
    position_ += count;
  }

 private:
  uint64_t ReadLittleEndian(size_t width);
  // Raises EReadError "Read Error" for a read past the end.
  [[noreturn]] static void EndOfStream();

  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace classlib
