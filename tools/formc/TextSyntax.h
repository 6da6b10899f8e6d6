#pragma once

#include <cstdint>
#include <string_view>

#include "streaming/ValueType.h"

namespace formtext {

// The stream format's value tags, flags, cursor and errors.
using namespace classlib;

// What the writer and the parser of the text form agree on.

// Words that start a value: an identifier spelled like one of them (in any case) is written
// as `ident "..."`.
bool IsValueKeyword(std::string_view word);

// A name that can stand without quotes: a letter or "_", then letters, digits and "_"; with
// `dotted`, several such parts joined by "." (property paths, references).
bool IsBareName(std::string_view name, bool dotted);

// The smallest integer tag that holds `value`, as the stored data uses it.
TValueType SmallestIntegerTag(int64_t value);
// Whether `value` fits the integer tag `tag`.
bool FitsIntegerTag(int64_t value, TValueType tag);
// "int8", "int16", "int32", "int64" for the integer tags.
std::string_view IntegerTagKeyword(TValueType tag);

}  // namespace formtext
