#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Messages.h"
#include "streaming/NestingLevel.h"
#include "streaming/StreamCursor.h"
#include "streaming/StreamErrors.h"
#include "streaming/ValueType.h"

namespace classlib {

// The one home of the stream format's structure: record headers with their flags prefixes,
// property entries, values of every tag with their payloads, set members, collection items,
// nesting. The reader walks records itself, applying what it meets to components, and takes
// each header, payload, set member and item head from the pieces below; the walker joins the
// same pieces to pass over values and to walk whole streams for the form text converter.

// An integer with the tag it is stored with: a child position, an order value.
struct TStoredInteger {
  TValueType tag = vaInt8;
  int64_t value = 0;
};

// The head of an object record.
struct TRecordHeader {
  std::optional<uint8_t> flags;            // the low four bits of a flags prefix, if there is one
  std::optional<TStoredInteger> position;  // there exactly when the flags hold ffChildPos
  std::string_view className;
  std::string_view name;

  bool Has(TFilerFlag flag) const { return flags && (*flags >> flag & 1u); }
};

// Reads a record's head: a flags prefix (with a child position of an 8-, 16- or 32-bit integer
// when its flags say so), the class name and the object name.
TRecordHeader ReadRecordHeader(TStreamCursor& cursor);

// A value without nested values, as stored. Which members hold the payload depends on the tag.
struct TStoredScalar {
  TValueType tag = vaNull;
  int64_t integer = 0;           // vaInt8 to vaInt64; vaCurrency, in ten-thousandths
  uint64_t bits = 0;             // vaSingle (the low 32), vaDate; vaExtended's significand
  uint16_t signAndExponent = 0;  // vaExtended
  std::string_view bytes;        // vaString, vaIdent, vaLString, vaBinary; the UTF-16LE units of
                                 // vaWString and vaUString
};

// The payload of a value whose tag `v.tag` is read already, into `v`: any tag but a set, a list
// or a collection, which hold nested values, and vaUTF8String, vaQWord and tags beyond the table,
// which are refused with "Invalid value for property". Where `kKeep` is false the payload is
// passed over: a number advances by its width as a constant of its case, so that, where the
// step does not wait for the bytes it passes, a list of numbers is passed over at the speed of
// the predicted branch.
template <bool kKeep>
inline void ScalarPayload(TStreamCursor& cursor, TStoredScalar& v) {
  switch (v.tag) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      return;
    case vaInt8:
      if constexpr (!kKeep) return cursor.Skip(1);
      v.integer = cursor.ReadInt8();
      return;
    case vaInt16:
      if constexpr (!kKeep) return cursor.Skip(2);
      v.integer = cursor.ReadInt16();
      return;
    case vaInt32:
      if constexpr (!kKeep) return cursor.Skip(4);
      v.integer = cursor.ReadInt32();
      return;
    case vaInt64:
    case vaCurrency:
      if constexpr (!kKeep) return cursor.Skip(8);
      v.integer = cursor.ReadInt64();
      return;
    case vaSingle:
      if constexpr (!kKeep) return cursor.Skip(4);
      v.bits = cursor.ReadUInt32();
      return;
    case vaDate:
      if constexpr (!kKeep) return cursor.Skip(8);
      v.bits = cursor.ReadUInt64();
      return;
    case vaExtended:
      if constexpr (!kKeep) return cursor.Skip(10);
      v.bits = cursor.ReadUInt64();
      v.signAndExponent = uint16_t(cursor.ReadInt16());
      return;
    case vaString:
    case vaIdent:
      v.bytes = cursor.ReadShortString();
      return;
    case vaBinary:
    case vaLString:
      v.bytes = cursor.ReadBytes(cursor.ReadUInt32());
      return;
    case vaWString:
    case vaUString:
      v.bytes = cursor.ReadCountedUtf16();
      return;
    default:  // the nested values, vaUTF8String, vaQWord and tags beyond the table
      throw EReadError(msg::InvalidPropertyValue);
  }
}

// The members of a set whose tag is read already, each told to `member`, up to and including
// the empty name that ends them.
template <class F>
inline void ReadSetMembers(TStreamCursor& cursor, F&& member) {
  for (std::string_view name; !(name = cursor.ReadShortString()).empty();) member(name);
}

// The head of a collection item: the integer order value that may precede it, and its vaList
// byte (anything else there is "Invalid value for property").
inline std::optional<TStoredInteger> ReadItemHead(TStreamCursor& cursor) {
  std::optional<TStoredInteger> order;
  if (IsInteger32Tag(TValueType(cursor.PeekByte()))) {
    const auto tag = TValueType(cursor.ReadByte());
    order = TStoredInteger{tag, cursor.ReadIntegerPayload(tag)};
  }
  if (cursor.ReadByte() != vaList) throw EReadError(msg::InvalidPropertyValue);
  return order;
}

// Walks values, property entries and records from a cursor, telling a visitor what it meets:
//   Scalar(const TStoredScalar&)      a value of any tag but a set, a list or a collection
//   BeginSet(), SetMember(name), EndSet()
//   BeginList(), EndList()             the elements come between, as values
//   BeginCollection(), BeginItem(std::optional<TStoredInteger> order), EndItem(), EndCollection()
//   Property(name)                     a property entry's name; its value follows
//   BeginRecord(const TRecordHeader&), EndProperties(), EndRecord()
// A visitor whose kKeepsScalars is false meets no scalars: the walker passes over numbers'
// payloads without reading them.
// Every nested level counts against MaxStreamDepth in `depth`. Raises EReadError.

template <class Visitor>
class TStreamWalker {
 public:
  TStreamWalker(TStreamCursor& cursor, int& depth, Visitor& visitor)
      : cursor_(cursor), depth_(depth), visitor_(visitor) {}

  // A whole object record: its head, its property entries, its children and its end mark.
  void Record() {
    visitor_.BeginRecord(ReadRecordHeader(cursor_));
    Properties();
    visitor_.EndProperties();
    while (NextTag() != vaNull) {
      TNestingLevel level(depth_);
      Record();
    }
    cursor_.ReadByte();
    visitor_.EndRecord();
  }

  // Property entries up to their end mark.
  void Properties() {
    while (NextTag() != vaNull) {
      visitor_.Property(cursor_.ReadShortString());
      Value();
    }
    cursor_.ReadByte();
  }

  // One value: its tag and its payload.
  void Value() {
    TStoredScalar v;
    v.tag = TValueType(cursor_.ReadByte());
    switch (v.tag) {
      case vaSet:
        visitor_.BeginSet();
        ReadSetMembers(cursor_, [this](std::string_view name) { visitor_.SetMember(name); });
        visitor_.EndSet();
        return;
      case vaList: {
        TNestingLevel level(depth_);
        visitor_.BeginList();
        while (NextTag() != vaNull) Value();
        cursor_.ReadByte();
        visitor_.EndList();
        return;
      }
      case vaCollection: {
        TNestingLevel level(depth_);
        visitor_.BeginCollection();
        while (NextTag() != vaNull) {
          visitor_.BeginItem(ReadItemHead(cursor_));
          Properties();
          visitor_.EndItem();
        }
        cursor_.ReadByte();
        visitor_.EndCollection();
        return;
      }
      default:
        ScalarPayload<Visitor::kKeepsScalars>(cursor_, v);
        if constexpr (Visitor::kKeepsScalars) visitor_.Scalar(v);
    }
  }

 private:
  TValueType NextTag() const { return TValueType(cursor_.PeekByte()); }

  TStreamCursor& cursor_;
  int& depth_;
  Visitor& visitor_;
};

// Reads past one value, checking it as the walker does.
void SkipValue(TStreamCursor& cursor, int& depth);
// Reads past one object record, its children included, checking it as the walker does.
void SkipRecord(TStreamCursor& cursor, int& depth);

}  // namespace classlib
