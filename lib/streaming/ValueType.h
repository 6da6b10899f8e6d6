#pragma once

#include <cstdint>
#include <string_view>

#include "base/TypeInfo.h"

namespace classlib {

// The value tags of a component stream; each is followed by its payload.
enum TValueType : uint8_t {
  vaNull,        // end mark; "Null" where an identifier is expected
  vaList,        // values up to vaNull
  vaInt8,        // 1 byte, signed
  vaInt16,       // 2 bytes, signed
  vaInt32,       // 4 bytes, signed
  vaExtended,    // 10 bytes, 80-bit extended precision
  vaString,      // short string
  vaIdent,       // identifier as a short string
  vaFalse,       // boolean false; "False" as an identifier
  vaTrue,        // boolean true; "True" as an identifier
  vaBinary,      // 4-byte length, bytes
  vaSet,         // names up to an empty name
  vaLString,     // 4-byte length, bytes
  vaNil,         // no object, no handler; "nil" as an identifier
  vaCollection,  // items up to vaNull
  vaSingle,      // 4 bytes, IEEE single
  vaCurrency,    // 8 bytes, signed ten-thousandths
  vaDate,        // 8 bytes, IEEE double
  vaWString,     // 4-byte count of UTF-16 units, units
  vaInt64,       // 8 bytes, signed
  vaUTF8String,  // not accepted
  vaUString,     // as vaWString
  vaQWord,       // not accepted
};
PUBLISHED_ENUM(TValueType, "vaNull", "vaList", "vaInt8", "vaInt16", "vaInt32", "vaExtended",
               "vaString", "vaIdent", "vaFalse", "vaTrue", "vaBinary", "vaSet", "vaLString",
               "vaNil", "vaCollection", "vaSingle", "vaCurrency", "vaDate", "vaWString", "vaInt64",
               "vaUTF8String", "vaUString", "vaQWord")

// The tags of the integers that a child position or an order value may be stored with.
constexpr bool IsInteger32Tag(TValueType tag) {
  return tag == vaInt8 || tag == vaInt16 || tag == vaInt32;
}

// The identifier that a tag without payload stands for where an identifier is expected: "Null",
// "False", "True", "nil"; empty for every other tag.
constexpr std::string_view TagIdentifier(TValueType tag) {
  switch (tag) {
    case vaNull:
      return "Null";
    case vaFalse:
      return "False";
    case vaTrue:
      return "True";
    case vaNil:
      return "nil";
    default:
      return {};
  }
}

// The flags prefix of an object record: a first byte whose four high bits are all set.
enum TFilerFlag { ffInherited, ffChildPos, ffInline };
PUBLISHED_ENUM(TFilerFlag, "ffInherited", "ffChildPos", "ffInline")
using TFilerFlags = TSet<TFilerFlag>;
inline constexpr uint8_t FilerFlagsPrefix = 0xF0;

// Objects nest at most this deep in a stream (children, lists, collections); deeper ones are
// refused with "Read Error".
inline constexpr int MaxStreamDepth = 200;

}  // namespace classlib
