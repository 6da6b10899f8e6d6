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

// The one walker of the stream format's structure: record headers with their flags prefixes,
// property entries, values of every tag with their payloads, collection items, nesting. The
// reader walks records itself, applying what it meets to components, and uses the walker for
// headers and for the values it skips; the form text converter walks whole streams with it.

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
    // Passing over a number advances by its width as a constant of its case: where the step
    // does not wait for the bytes it passes, a list of numbers is passed over at the speed of
    // the predicted branch.
    constexpr bool keeps = Visitor::kKeepsScalars;
    switch (v.tag) {
      case vaNull:
      case vaFalse:
      case vaTrue:
      case vaNil:
        break;
      case vaInt8:
        if constexpr (!keeps) return cursor_.Skip(1);
        v.integer = cursor_.ReadInt8();
        break;
      case vaInt16:
        if constexpr (!keeps) return cursor_.Skip(2);
        v.integer = cursor_.ReadInt16();
        break;
      case vaInt32:
        if constexpr (!keeps) return cursor_.Skip(4);
        v.integer = cursor_.ReadInt32();
        break;
      case vaInt64:
      case vaCurrency:
        if constexpr (!keeps) return cursor_.Skip(8);
        v.integer = cursor_.ReadInt64();
        break;
      case vaSingle:
        if constexpr (!keeps) return cursor_.Skip(4);
        v.bits = cursor_.ReadUInt32();
        break;
      case vaDate:
        if constexpr (!keeps) return cursor_.Skip(8);
        v.bits = cursor_.ReadUInt64();
        break;
      case vaExtended:
        if constexpr (!keeps) return cursor_.Skip(10);
        v.bits = cursor_.ReadUInt64();
        v.signAndExponent = uint16_t(cursor_.ReadInt16());
        break;
      case vaString:
      case vaIdent:
        v.bytes = cursor_.ReadShortString();
        break;
      case vaBinary:
      case vaLString:
        v.bytes = cursor_.ReadBytes(cursor_.ReadUInt32());
        break;
      case vaWString:
      case vaUString:
        v.bytes = cursor_.ReadCountedUtf16();
        break;
      case vaSet:
        visitor_.BeginSet();
        for (std::string_view name; !(name = cursor_.ReadShortString()).empty();)
          visitor_.SetMember(name);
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
          std::optional<TStoredInteger> order;
          if (IsInteger32Tag(NextTag())) {
            const auto tag = TValueType(cursor_.ReadByte());
            order = TStoredInteger{tag, cursor_.ReadIntegerPayload(tag)};
          }
          if (cursor_.ReadByte() != vaList) throw EReadError(msg::InvalidPropertyValue);
          visitor_.BeginItem(order);
          Properties();
          visitor_.EndItem();
        }
        cursor_.ReadByte();
        visitor_.EndCollection();
        return;
      }
      default:  // vaUTF8String, vaQWord and tags beyond the table
        throw EReadError(msg::InvalidPropertyValue);
    }
    visitor_.Scalar(v);
  }

 private:
  TValueType NextTag() const { return TValueType(cursor_.PeekByte()); }

  TStreamCursor& cursor_;
  int& depth_;
  Visitor& visitor_;
};

// Reads past one value, checking it as the walker does.
void SkipValue(TStreamCursor& cursor, int& depth);

}  // namespace classlib
