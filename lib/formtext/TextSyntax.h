#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "streaming/ValueType.h"

namespace formtext {

// The stream format's value tags, flags, cursor and errors.
using namespace classlib;

// What the writer and the parser of the text form agree on.

// The keywords of the text form that name a value tag, ASCII case ignored when read: the whole
// value of a tag without payload ("null"), or the word before a value of that tag ("long",
// "int16"). The one place where they are spelled.
struct TTagKeyword {
  TValueType tag;
  std::string_view keyword;
};
inline constexpr TTagKeyword kTagKeywords[] = {
    {vaNull, "null"},         {vaFalse, "false"},       {vaTrue, "true"},
    {vaNil, "nil"},           {vaInt8, "int8"},         {vaInt16, "int16"},
    {vaInt32, "int32"},       {vaInt64, "int64"},       {vaIdent, "ident"},
    {vaLString, "long"},      {vaWString, "wide"},      {vaUString, "unicode"},
    {vaBinary, "binary"},     {vaSingle, "single"},     {vaDate, "date"},
    {vaExtended, "extended"}, {vaCurrency, "currency"}, {vaCollection, "collection"},
};
// The tag that `word` names, if it names one.
std::optional<TValueType> KeywordTag(std::string_view word);
// The keyword of `tag`; empty for the tags the text writes without one (vaString, vaSet, vaList).
std::string_view TagKeyword(TValueType tag);

// Words that start a value: the tags' keywords and "inf". An identifier spelled like one of them
// (in any case) is written as `ident "..."`.
bool IsValueKeyword(std::string_view word);

// A name that can stand without quotes: a letter or "_", then letters, digits and "_"; with
// `dotted`, several such parts joined by "." (property paths, references).
bool IsBareName(std::string_view name, bool dotted);

// The smallest integer tag that holds `value`, as the stored data uses it.
TValueType SmallestIntegerTag(int64_t value);
// Whether `value` fits the integer tag `tag`.
bool FitsIntegerTag(int64_t value, TValueType tag);

}  // namespace formtext
