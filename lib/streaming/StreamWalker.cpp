#include "streaming/StreamWalker.h"

namespace classlib {

TRecordHeader ReadRecordHeader(TStreamCursor& cursor) {
  TRecordHeader header;
  const uint8_t first = cursor.PeekByte();
  if ((first & FilerFlagsPrefix) == FilerFlagsPrefix) {
    cursor.ReadByte();
    header.flags = uint8_t(first & 0x0F);
    if (header.Has(ffChildPos)) {
      const auto tag = TValueType(cursor.ReadByte());
      if (!IsInteger32Tag(tag)) throw EReadError(msg::InvalidChildPosition);
      header.position = TStoredInteger{tag, cursor.ReadIntegerPayload(tag)};
    }
  }
  header.className = cursor.ReadShortString();
  header.name = cursor.ReadShortString();
  return header;
}

namespace {

// Meets everything and keeps nothing.
struct TSkipping {
  static constexpr bool kKeepsScalars = false;
  void Scalar(const TStoredScalar&) {}
  void BeginSet() {}
  void SetMember(std::string_view) {}
  void EndSet() {}
  void BeginList() {}
  void EndList() {}
  void BeginCollection() {}
  void BeginItem(const std::optional<TStoredInteger>&) {}
  void EndItem() {}
  void EndCollection() {}
  void Property(std::string_view) {}
};

}  // namespace

void SkipValue(TStreamCursor& cursor, int& depth) {
  // The walk runs on a copy of the cursor that the compiler may keep in registers; where it
  // stopped is handed back, also when it fails.
  TStreamCursor walked = cursor;
  TSkipping skipping;
  try {
    TStreamWalker(walked, depth, skipping).Value();
  } catch (...) {
    cursor = walked;
    throw;
  }
  cursor = walked;
}

}  // namespace classlib
