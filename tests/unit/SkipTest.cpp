// The four names that old form descriptions store and that the reader passes over.

#include <gtest/gtest.h>

#include "Probes.h"
#include "RoundTrip.h"
#include "StreamBuilder.h"
#include "base/Exceptions.h"
#include "streaming/Reader.h"

using namespace classlib;

using namespace stream;

namespace {

// Reads a TProbeForm record with `props` followed by Caption "after"; answers the error or "".
std::string ReadForm(const std::string& props, TProbeForm& form) {
  return ReadInto(form,
                  Stream(Object("TProbeForm", "F", props + Prop("Caption", String("after")))));
}

struct SkipCase {
  const char* name;
  std::string value;
  // Test listings and failures name the case.
  friend void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
};

class SkippedValues : public testing::TestWithParam<SkipCase> {};

TEST_P(SkippedValues, ArePassedOverWhole) {
  for (const char* name : {"OldCreateOrder", "TextHeight", "scaled", "TRANSPARENTCOLORVALUE"}) {
    TProbeForm form(nullptr);
    EXPECT_EQ(ReadForm(Prop(name, GetParam().value), form), "") << name;
    EXPECT_EQ(form.Caption(), "after") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTag, SkippedValues,
    testing::Values(
        SkipCase{"null", Tag(vaNull)}, SkipCase{"int8", Int8(1)}, SkipCase{"int16", Int16(1)},
        SkipCase{"int32", Int32(1)}, SkipCase{"int64", Int64(1)},
        SkipCase{"extended", Extended(1, 2)}, SkipCase{"string", String("s")},
        SkipCase{"ident", Ident("x")}, SkipCase{"false", Tag(vaFalse)},
        SkipCase{"true", Tag(vaTrue)}, SkipCase{"nil", Tag(vaNil)},
        SkipCase{"binary", Tag(vaBinary) + LittleEndian(3, 4) + std::string("\0\0\x06", 3)},
        SkipCase{"lstring", LString("abc")}, SkipCase{"wstring", WString(u"ab")},
        SkipCase{"ustring", WString(u"ab", vaUString)}, SkipCase{"set", Set({"a", "b"})},
        SkipCase{"single", Tag(vaSingle) + "1234"},
        SkipCase{"currency", Tag(vaCurrency) + "12345678"},
        SkipCase{"date", Tag(vaDate) + "12345678"},
        SkipCase{"nested_list", Tag(vaList) + Int8(1) + Tag(vaList) + String("x") + End + End},
        SkipCase{"collection", Tag(vaCollection) + Int8(0) + Tag(vaList) + Prop("A", Int8(1)) +
                                   Prop("B", Tag(vaList) + End) + End + Tag(vaList) + End + End}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkippedValues, TagsThatCannotBeSkippedEndTheReading) {
  for (uint8_t tag : {uint8_t(vaUTF8String), uint8_t(vaQWord), uint8_t(23), uint8_t(0xEF)}) {
    TProbeForm form(nullptr);
    EXPECT_EQ(ReadForm(Prop("TextHeight", Byte(tag) + "12345678"), form),
              "Error reading F.TextHeight: Invalid value for property")
        << int(tag);
  }
}

TEST(SkippedValues, OnlyFormsPassThemOver) {
  TProbeRoot root(nullptr);
  EXPECT_EQ(ReadInto(root, Stream(Object("TProbeRoot", "Root", Prop("TextHeight", Int8(13))))),
            "Error reading Root.TextHeight: Unknown property: \"TextHeight\"");
}

}  // namespace
