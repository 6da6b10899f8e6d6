#include "streaming/StreamCursor.h"

#include "streaming/StreamErrors.h"

namespace classlib {

void TStreamCursor::EndOfStream() {
  throw EEndOfStream();
}

// Out of line on purpose: inlined, the copy of a short string that follows a read (a name, a
// caption) is compiled into a string move that costs more than the call.
std::string_view TStreamCursor::ReadBytes(size_t count) {
  if (count > Remaining()) EndOfStream();
  const std::string_view bytes(reinterpret_cast<const char*>(data_.data() + position_), count);
  position_ += count;
  return bytes;
}

uint64_t TStreamCursor::ReadLittleEndian(size_t width) {
  const std::string_view bytes = ReadBytes(width);
  uint64_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | uint8_t(bytes[i]);
  return value;
}

std::string_view TStreamCursor::ReadCountedUtf16() {
  // Twice a 32-bit count can pass the size of memory on a 32-bit machine: compared in 64 bits.
  const uint64_t bytes = uint64_t(ReadUInt32()) * 2;
  if (bytes > Remaining()) throw EEndOfStream();
  return ReadBytes(size_t(bytes));
}

int64_t TStreamCursor::ReadIntegerPayload(TValueType tag) {
  switch (tag) {
    case vaInt8:
      return ReadInt8();
    case vaInt16:
      return ReadInt16();
    case vaInt32:
      return ReadInt32();
    default:
      return ReadInt64();
  }
}

}  // namespace classlib
