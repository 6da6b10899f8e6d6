#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "streaming/StreamWalker.h"

namespace formtext {

// The stream format's value tags, flags, cursor and errors.
using namespace classlib;

// A component stream as stored, record by record and value by value, with every tag kept:
// what a converter between the binary and the text form needs to give back the same bytes.
// Nothing in it is interpreted; names are bytes.

struct TStreamProperty;

// One item of a collection: an optional order value, then property entries.
struct TStreamItem {
  std::optional<TStoredInteger> order;
  std::vector<TStreamProperty> properties;
};

// A value tag with its payload. Which members hold the payload depends on the tag.
struct TStreamValue {
  TValueType tag = vaNull;
  int64_t integer = 0;               // vaInt8 to vaInt64; vaCurrency, in ten-thousandths
  uint64_t bits = 0;                 // vaSingle (the low 32), vaDate; vaExtended's significand
  uint16_t signAndExponent = 0;      // vaExtended
  std::string bytes;                 // vaString, vaIdent, vaLString, vaBinary
  std::u16string units;              // vaWString, vaUString
  std::vector<std::string> names;    // vaSet
  std::vector<TStreamValue> values;  // vaList
  std::vector<TStreamItem> items;    // vaCollection
};

struct TStreamProperty {
  std::string name;
  TStreamValue value;
};

// An object record. `flags` holds the low four bits of a flags prefix when the record has one;
// `position` is there exactly when those bits hold ffChildPos.
struct TStreamObject {
  std::optional<uint8_t> flags;
  std::optional<TStoredInteger> position;
  std::string className;
  std::string name;
  std::vector<TStreamProperty> properties;
  std::vector<TStreamObject> children;
};

// The bit of ffChildPos in a flags prefix.
inline constexpr uint8_t ChildPositionFlag = 1u << ffChildPos;

}  // namespace formtext
