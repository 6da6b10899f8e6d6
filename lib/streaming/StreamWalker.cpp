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
  void BeginRecord(const TRecordHeader&) {}
  void EndProperties() {}
  void EndRecord() {}
};

// Walks with `walk` on a copy of the cursor that the compiler may keep in registers; where it
// stopped is handed back, also when it fails.
template <class Walk>
void Pass(TStreamCursor& cursor, int& depth, Walk walk) {
  TStreamCursor walked = cursor;
  TSkipping skipping;
  TStreamWalker walker(walked, depth, skipping);
  try {
    walk(walker);
  } catch (...) {
    cursor = walked;
    throw;
  }
  cursor = walked;
}

}  // namespace

void SkipValue(TStreamCursor& cursor, int& depth) {
  Pass(cursor, depth, [](auto& walker) { walker.Value(); });
}

void SkipRecord(TStreamCursor& cursor, int& depth) {
  Pass(cursor, depth, [](auto& walker) { walker.Record(); });
}

}  // namespace classlib
