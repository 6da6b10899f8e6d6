// The form text converter: every value kind and record flag in both directions, located errors
// for bad text, the reader's errors for bad streams, and both round trips over the fuzz corpora.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RoundTrip.h"
#include "StreamBuilder.h"
#include "formtext/Conversion.h"

using namespace classlib;
using namespace formtext;

using namespace stream;
using namespace std::string_literals;

namespace {

// Runs the two halves of the compiler by hand: the text becomes a tree of objects, then the tree
// becomes bytes. An ETextError from the parser is not caught here, so a case that should compile
// but does not fails its test with that exception.
std::string Compile(const std::string& text) {
  return EncodeStream(ParseText(text));
}

// A root holding one property whose value is written `text` and stored `bytes`.
struct ValueCase {
  const char* name;
  std::string text;
  std::string bytes;
  // GoogleTest finds this overload by argument-dependent lookup and uses it to print the
  // parameter. Without it a failing case would be shown as a dump of the object's raw bytes.
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

std::string RootText(const std::string& value) {
  return "TForm1 Form1 {\n  P = " + value + "\n}\n";
}
// The stored twin of RootText. Class, object and property names must stay the same in both, or the
// value cases that compare them would fail for a reason unrelated to the value.
std::string RootBytes(const std::string& value) {
  return Stream(Object("TForm1", "Form1", Prop("P", value)));
}

// Takes the bit pattern, not a float, so that negative zero and NaN payloads reach the stream
// untouched by any floating-point conversion. For 1.5 the pattern is 0x3FC00000, stored after the
// tag as 00 00 C0 3F.
std::string Single(uint32_t bits) {
  return Tag(vaSingle) + LittleEndian(bits, 4);
}
// The bit pattern of a 64-bit double, for the same reason as in Single: 0x40E5F90800000000 is
// 45000.25.
std::string Date(uint64_t bits) {
  return Tag(vaDate) + LittleEndian(bits, 8);
}
// A currency is stored as a whole number of ten-thousandths: 1.5 is 15000 and -0.0001 is -1. The
// cast to unsigned keeps the two's complement bits, so INT64_MIN passes through as it is.
std::string Currency(int64_t count) {
  return Tag(vaCurrency) + LittleEndian(uint64_t(count), 8);
}

class ValueForms : public testing::TestWithParam<ValueCase> {};

// One pair is checked in both directions, so a case must be written in the form the writer itself
// chooses. A text that compiles but comes back differently, such as a hexadecimal integer, belongs
// in a test of its own.
TEST_P(ValueForms, CompileToTheirBytesAndDecompileToTheirText) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(Compile(RootText(c.text)), RootBytes(c.bytes));
  EXPECT_EQ(Decompile(RootBytes(c.bytes)), RootText(c.text));
}

// A width is written only where the stored tag is wider than the value needs: 256 fits int16, so
// its Int32 form reads "int32 256", while 40000 needs int32 and stands bare. Binary data breaks
// into lines of 32 bytes, which is why 33 bytes take two. The exponent 16446 - 1074 - 63 is 15309,
// or 2^-1074 after the bias of 16383: the smallest double. A significand ending in 1 at 2^-63
// needs more than a double's 53 bits, so it is written as bits. Case names become test names and
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ValueForms,
    testing::Values(
        ValueCase{"int8", "8", Int8(8)}, ValueCase{"int16", "-129", Int16(-129)},
        ValueCase{"int32", "40000", Int32(40000)},
        ValueCase{"int64", "5000000000", Int64(5000000000)},
        ValueCase{"wider_than_needed", "int32 256", Int32(256)},
        ValueCase{"int64_small", "int64 -5", Int64(-5)},
        ValueCase{"string", "\"Form1\"", String("Form1")},
        ValueCase{"escapes", R"("a\"b\\c\n\t\r")", String("a\"b\\c\n\t\r")},
        ValueCase{"bytes", R"("\x01\x7F\xFF\xC3")", String("\x01\x7F\xFF\xC3")},
        ValueCase{"utf8", "\"Grüße €\"", String("Grüße €")},
        ValueCase{"lstring", "long \"x\"", LString("x")},
        ValueCase{"wstring", "wide \"é😀\"", WString(u"é😀")},
        ValueCase{"ustring", "unicode \"ok\"", WString(u"ok", vaUString)},
        ValueCase{"lone_surrogates", R"(wide "\u{D800}a\u{DFFF}\u{1}")",
                  WString(std::u16string{char16_t(0xD800), u'a', char16_t(0xDFFF), 1})},
        ValueCase{"ident", "Button1Click", Ident("Button1Click")},
        ValueCase{"dotted_ident", "Form2.Button1", Ident("Form2.Button1")},
        ValueCase{"keyword_ident", "ident \"True\"", Ident("True")},
        ValueCase{"odd_ident", "ident \"two words\"", Ident("two words")},
        ValueCase{"true", "true", Tag(vaTrue)}, ValueCase{"false", "false", Tag(vaFalse)},
        ValueCase{"nil", "nil", Tag(vaNil)}, ValueCase{"null", "null", Tag(vaNull)},
        ValueCase{"set", "[akLeft, akTop, \"a b\"]", Set({"akLeft", "akTop", "a b"})},
        ValueCase{"empty_set", "[]", Set({})},
        ValueCase{
            "list", "(1, \"a\", (nil), [])",
            Tag(vaList) + Int8(1) + String("a") + Tag(vaList) + Tag(vaNil) + End + Set({}) + End},
        ValueCase{"collection",
                  "collection {\n    item {\n      Value = 1\n    }\n    item int16 3 {}\n"
                  "    item 4 {}\n  }",
                  Tag(vaCollection) + Tag(vaList) + Prop("Value", Int8(1)) + End + Int16(3) +
                      Tag(vaList) + End + Int8(4) + Tag(vaList) + End + End},
        ValueCase{"empty_collection", "collection {}", Tag(vaCollection) + End},
        ValueCase{"binary", "binary { 00FF10 }",
                  Tag(vaBinary) + LittleEndian(3, 4) + "\0\xFF\x10"s},
        ValueCase{"empty_binary", "binary {}", Tag(vaBinary) + LittleEndian(0, 4)},
        ValueCase{"long_binary", "binary {\n    " + std::string(64, '0') + "\n    01\n  }",
                  Tag(vaBinary) + LittleEndian(33, 4) + std::string(32, '\0') + "\x01"},
        ValueCase{"single", "single 1.5", Single(0x3FC00000)},
        ValueCase{"single_negative_zero", "single -0", Single(0x80000000)},
        ValueCase{"single_infinity", "single -inf", Single(0xFF800000)},
        ValueCase{"single_nan_payload", "single bits 7FC00001", Single(0x7FC00001)},
        ValueCase{"date", "date 45000.25", Date(0x40E5F90800000000)},
        ValueCase{"date_nan", "date bits FFF8000000000123", Date(0xFFF8000000000123)},
        ValueCase{"currency", "currency 1.5", Currency(15000)},
        ValueCase{"currency_smallest", "currency -0.0001", Currency(-1)},
        ValueCase{"currency_extreme", "currency -922337203685477.5808", Currency(INT64_MIN)},
        ValueCase{"extended", "extended 1.5", Extended(0xC000000000000000, 0x3FFF)},
        ValueCase{"extended_subnormal_double", "extended 5e-324",
                  Extended(0x8000000000000000, 16446 - 1074 - 63)},
        ValueCase{"extended_beyond_double", "extended bits 3FFF8000000000000001",
                  Extended(0x8000000000000001, 0x3FFF)},
        ValueCase{"extended_nan", "extended bits FFFFC000000000000000",
                  Extended(0xC000000000000000, 0xFFFF)}),
    [](const auto& info) { return std::string(info.param.name); });

// Integers in hexadecimal: the value they write, in the smallest tag that holds it; after a
// width, that width's bit pattern, so that every colour can be written as a number. The writer
// gives them back in decimal, as it writes every integer.
TEST(FormText, HexadecimalIntegers) {
  // Without a width the digits are a plain value: 0x0000FF is 255, beyond int8's 127, so it takes
  // int16 however many zeros lead it. With a width they are a pattern: int32 0x80000005 is
  // 2147483653 - 4294967296 = -2147483643.
  const std::pair<std::string, std::string> cases[] = {
      {"0x0000FF", Int16(255)},
      {"0x7F", Int8(127)},
      {"-0x10", Int8(-16)},
      {"int32 0x80000005", Int32(-2147483643)},
      {"int8 0xFF", Int8(-1)},
      {"int16 0x8000", Int16(-32768)},
      {"int8 -0x80", Int8(-128)},
      {"int64 0xFFFFFFFFFFFFFFFF", Int64(-1)},
      {"0X7fffffffffffffff", Int64(INT64_MAX)},
  };
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(Compile(RootText(text)), RootBytes(bytes)) << text;
  }
  // No "int32" comes before the number, because it does not fit int16 and int32 is already the
  // smallest tag that holds it.
  EXPECT_EQ(Decompile(RootBytes(Int32(-2147483643))), RootText("-2147483643"));
}

// Record headers: flags prefixes with their child positions, names that need quotes.
struct HeaderCase {
  const char* name;
  // The child's header as written, without the braces: the test adds " {}" after it.
  std::string text;
  // The child's header bytes alone, starting with the flags byte where there is one. The list ends
  // that follow are added by the test.
  std::string header;
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class HeaderForms : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderForms, CompileToTheirBytesAndDecompileToTheirText) {
  const HeaderCase& c = GetParam();
  const std::string text = "TForm1 Form1 {\n  " + c.text + " {}\n}\n";
  // The first End closes the root's properties, so that the child can follow. Of the last three,
  // one closes the child's properties, one its children and one the root's children.
  const std::string bytes = Stream(Header("TForm1", "Form1") + End + c.header + End + End + End);
  EXPECT_EQ(Compile(text), bytes);
  EXPECT_EQ(Decompile(bytes), text);
}

// The prefix byte is 0xF0 plus the flags: inherited 1, position 2, inline 4 and bit3 8, so all
// four give 0xFF. "[]" stands for a bare 0xF0. The class name of 240 letters needs it because its
// length byte is itself 0xF0 and would be read as a prefix; an empty class name needs it because
// its length byte is 0, which would end the list of children.
INSTANTIATE_TEST_SUITE_P(
    EveryFlag, HeaderForms,
    testing::Values(HeaderCase{"plain", "TButton Button1", Header("TButton", "Button1")},
                    HeaderCase{"inherited", "[inherited] TButton B",
                               Byte(0xF1) + Header("TButton", "B")},
                    HeaderCase{"position", "[position 3] TButton B",
                               Byte(0xF2) + Int8(3) + Header("TButton", "B")},
                    HeaderCase{"all", "[inherited, position int32 -2, inline, bit3] TFrame F",
                               Byte(0xFF) + Int32(-2) + Header("TFrame", "F")},
                    HeaderCase{"empty_prefix", "[] \"\" \"\"", Byte(0xF0) + Header("", "")},
                    HeaderCase{"quoted_names", "\"T X\" \"1st\"", Header("T X", "1st")},
                    HeaderCase{"long_class_name", "[] " + std::string(240, 'C') + " N",
                               Byte(0xF0) + Header(std::string(240, 'C'), "N")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormText, CommentsAndLayoutDoNotMatter) {
  // The "#" inside the quotes belongs to the string, while the one after it starts a comment that
  // runs to the end of the line. Two properties may share a line with nothing but a space between
  // them.
  EXPECT_EQ(Compile("# a form\nTForm1 Form1{Left=8 Caption=\"a#b\" # Caption\n"
                    "  TButton B{}  }  # end\n"),
            Stream(Object("TForm1", "Form1", Prop("Left", Int8(8)) + Prop("Caption", String("a#b")),
                          Object("TButton", "B", ""))));
}

TEST(FormText, KeywordsIgnoreCase) {
  // Since a bare True is the boolean in any case of letters, an identifier spelled so has to be
  // written as ident "True", as the keyword_ident case does.
  EXPECT_EQ(Compile("TForm1 F { A = True B = NIL C = Int16 1 }"),
            Stream(Object("TForm1", "F",
                          Prop("A", Tag(vaTrue)) + Prop("B", Tag(vaNil)) + Prop("C", Int16(1)))));
  // Infinities too, the sign written with them.
  EXPECT_EQ(Compile("TForm1 F { A = single Inf B = SINGLE -INF C = date -Inf }"),
            Stream(Object("TForm1", "F",
                          Prop("A", Single(0x7F800000)) + Prop("B", Single(0xFF800000)) +
                              Prop("C", Date(0xFFF0000000000000)))));
}

// Text that does not compile: where and why.
struct TextErrorCase {
  const char* name;
  std::string text;
  std::string where;  // "LINE:COLUMN: message"
  friend void PrintTo(const TextErrorCase& c, std::ostream* os) { *os << c.name; }
};

class TextErrors : public testing::TestWithParam<TextErrorCase> {};

TEST_P(TextErrors, NameTheirPlace) {
  const TextErrorCase& c = GetParam();
  try {
    // Parsing alone is enough: these faults are raised before any bytes are encoded.
    ParseText(c.text);
    ADD_FAILURE() << "compiled";
  } catch (const ETextError& e) {
    // Line and column both count from 1, and place and message are compared as one string, so a
    // failure shows both at once.
    EXPECT_EQ(std::to_string(e.line) + ':' + std::to_string(e.column) + ": " + e.what(), c.where);
  }
}

// Columns count characters, not bytes: the two-byte "é" moves the "?" to column 19, not 20. "T F {
// A = " takes ten columns, so the first parenthesis stands at 11 and the 201st, the first one too
// deep, at 211. An unclosed object is reported at the end of the text. 0x8000000000000000 is
// refused only because it has no width: bare, it means 2^63, one more than int64 holds, while
// after int64 it would be a bit pattern.
INSTANTIATE_TEST_SUITE_P(
    Faults, TextErrors,
    testing::Values(
        TextErrorCase{"empty", "", "1:1: expected a class name"},
        TextErrorCase{"unclosed", "T F {\n  A = 1\n", "3:1: expected '}' at the end of the object"},
        TextErrorCase{"no_value", "T F {\n  A = }", "2:7: expected a value"},
        TextErrorCase{"after_root", "T F {}\nT G {}", "2:1: text after the root object"},
        TextErrorCase{"property_after_child", "T F {\n  C D {}\n  A = 1\n}",
                      "3:3: a property after the children: properties come first"},
        TextErrorCase{"short_string_too_long", "T F { A = \"" + std::string(256, 'x') + "\" }",
                      "1:11: a string of 256 bytes: a short string holds at most 255 (write long "
                      "\"...\")"},
        TextErrorCase{"name_too_long", "T " + std::string(256, 'F') + " {}",
                      "1:3: a name of 256 bytes: names hold at most 255"},
        TextErrorCase{"integer_does_not_fit", "T F { A = int8 200 }",
                      "1:16: the integer does not fit int8"},
        TextErrorCase{"beyond_64_bits", "T F { A = 9223372036854775808 }",
                      "1:11: an integer beyond 64 bits"},
        TextErrorCase{"hexadecimal_beyond_64_bits", "T F { A = 0x8000000000000000 }",
                      "1:11: an integer beyond 64 bits"},
        TextErrorCase{"hexadecimal_beyond_its_width", "T F { A = int8 0x100 }",
                      "1:16: the integer does not fit int8"},
        TextErrorCase{"negative_hexadecimal_beyond_its_width", "T F { A = int8 -0x81 }",
                      "1:16: the integer does not fit int8"},
        TextErrorCase{"not_hexadecimal", "T F { A = 0x1G }", "1:11: not a hexadecimal integer"},
        TextErrorCase{"hexadecimal_without_digits", "T F { A = 0x }",
                      "1:11: not a hexadecimal integer"},
        TextErrorCase{"float_without_kind", "T F { A = 1.5 }",
                      "1:11: not an integer (floating-point values need single, date or "
                      "extended)"},
        TextErrorCase{"null_in_list", "T F { A = (1, null) }",
                      "1:15: null cannot stand in a list: it would end it"},
        TextErrorCase{"unterminated_string", "T F { A = \"abc\n}",
                      "1:11: a string without its closing quote"},
        TextErrorCase{"bad_escape", "T F { A = \"a\\q\" }", "1:13: an unknown escape"},
        TextErrorCase{"unicode_escape_in_bytes", "T F { A = \"\\u{41}\" }",
                      "1:12: \\u{...} is for wide and unicode strings: write \\xHH bytes here"},
        TextErrorCase{"column_counts_characters", "T F { A = \"é\" B = ? }",
                      "1:19: unexpected character"},
        TextErrorCase{"not_utf8", "T F { A = \"\xFF\" }", "1:12: the text is not valid UTF-8"},
        TextErrorCase{"odd_binary", "T F { A = binary { 0 } }",
                      "1:20: binary data needs two hexadecimal digits a byte"},
        TextErrorCase{"short_bits", "T F { A = single bits 7FC }",
                      "1:23: expected 8 hexadecimal digits"},
        TextErrorCase{"currency_places", "T F { A = currency 1.23456 }",
                      "1:20: expected a currency amount with at most four decimals"},
        TextErrorCase{"empty_child_class", "T F { \"\" C {} }",
                      "1:7: an empty class name needs a flags prefix: write [] before it"},
        TextErrorCase{"empty_property_name", "T F { \"\" = 1 }",
                      "1:7: a property name cannot be empty"},
        TextErrorCase{"position_beyond_32_bits", "T F { [position 5000000000] C D {} }",
                      "1:17: a child position is a 32-bit integer"},
        TextErrorCase{"flag_twice", "T F { [inline, inline] C D {} }", "1:16: a flag given twice"},
        TextErrorCase{"too_deep",
                      "T F { A = " + std::string(201, '(') + std::string(201, ')') + " }",
                      "1:211: nested more than 200 deep"}),
    [](const auto& info) { return std::string(info.param.name); });

// Streams that do not decompile fail with the reader's error class and message.
struct StreamErrorCase {
  const char* name;
  std::string bytes;
  std::string message;
  // How many bytes from the start of the stream, signature included, the reader had taken when it
  // gave up.
  size_t offset;
  friend void PrintTo(const StreamErrorCase& c, std::ostream* os) { *os << c.name; }
};

class StreamErrors : public testing::TestWithParam<StreamErrorCase> {};

TEST_P(StreamErrors, AreTheReadersErrors) {
  const StreamErrorCase& c = GetParam();
  size_t offset = 0;
  try {
    // The span only borrows the bytes of the case, which outlive the call. The offset comes back
    // through the pointer because the call ends in an exception and returns nothing.
    DecodeStream(std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
                 &offset);
    ADD_FAILURE() << "decoded";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.ClassName(), "EReadError");
    EXPECT_EQ(e.Message(), c.message);
    EXPECT_EQ(offset, c.offset);
  }
}

// The offsets add up from the start: 4 bytes of signature, 4 for the names T and F with their
// length bytes, 2 for the property name A and 1 for the tag make 11. The wide string has read its
// 4-byte count as well, hence 15: three units need 6 bytes and there are not that many left. In
// child_position the 11th byte is a string's tag where an integer's must stand.
INSTANTIATE_TEST_SUITE_P(
    Faults, StreamErrors,
    testing::Values(
        StreamErrorCase{"signature", "TPF1" + Header("T", "F") + End + End,
                        "Invalid Filer Signature", 4},
        StreamErrorCase{"cut", Stream(Header("T", "F") + Prop("A", Tag(vaInt16) + "\x01")),
                        "Read Error", 11},
        StreamErrorCase{"utf8string_tag", Stream(Header("T", "F") + Prop("A", Tag(vaUTF8String))),
                        "Invalid value for property", 11},
        StreamErrorCase{"unknown_tag", Stream(Header("T", "F") + Prop("A", Byte(23))),
                        "Invalid value for property", 11},
        StreamErrorCase{"child_position", Stream(Header("T", "F") + End + Byte(0xF2) + String("x")),
                        "Invalid property value", 11},
        StreamErrorCase{
            "wide_string_past_end",
            Stream(Header("T", "F") + Prop("A", Tag(vaWString) + LittleEndian(3, 4) + "ab")),
            "Read Error", 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormText, NestingBeyondTheReadersLimitIsRefused) {
  std::string list;
  // One list more than the limit, each the only element of the one around it; the second loop
  // closes them all.
  for (int i = 0; i < MaxStreamDepth + 1; ++i) list += Tag(vaList);
  for (int i = 0; i < MaxStreamDepth + 1; ++i) list += End;
  EXPECT_FALSE(Decompile(RootBytes(list)));
  // Drops the outermost opening tag and the last End, one byte each, which leaves exactly
  // MaxStreamDepth lists: the deepest nesting that must still be read.
  list = list.substr(1, list.size() - 2);
  EXPECT_TRUE(Decompile(RootBytes(list)));
}

TEST(FormText, BytesAfterTheRootAreNotPartOfIt) {
  // The reader stops at the End that closes the root, so what follows neither fails the decoding
  // nor shows in the text.
  const std::string bytes = Stream(Object("T", "F", "")) + "trailing";
  EXPECT_EQ(Decompile(bytes), "T F {}\n");
  EXPECT_TRUE(ExpectBytesRoundTrip(bytes));
}

// A folder of its own under the system's temporary folder, removed with everything in it.
struct TTemporaryFolder {
  // Empty if the folder could not be made; tests must check this before they use it.
  std::filesystem::path path;
  TTemporaryFolder() {
    // mkdtemp needs the name to end in six X's and overwrites them in place with a unique ending,
    // so it is given the string's own buffer and the path is taken from it afterwards.
    std::string name = (std::filesystem::temp_directory_path() / "formtext-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~TTemporaryFolder() {
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor: an exception leaving it would end the program.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

TEST(FormText, ABinaryFileHoldsTheBytesOfTheFileItNames) {
  TTemporaryFolder folder;
  // Stops the test here: with an empty path, "images" would be created in the current folder
  // instead.
  ASSERT_FALSE(folder.path.empty());
  // The s suffix keeps the bytes after the zero, where a plain literal would end. With 70007 bytes
  // the size does not fit 16 bits, so a length cut short would show.
  const std::string bytes("\x89PNG\0\xFF\n"s + std::string(70000, 'x'));
  std::filesystem::create_directory(folder.path / "images");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // CompileText reads it.
  std::ofstream(folder.path / "images" / "logo.png", std::ios::binary) << bytes;
  const std::string text = "T F {\n  A = binary file \"images/logo.png\"\n}\n";
  const std::string stored =
      Stream(Object("T", "F", Prop("A", Tag(vaBinary) + LittleEndian(bytes.size(), 4) + bytes)));
  EXPECT_EQ(CompileText(text, folder.path), stored);
  const std::string absolute = (folder.path / "images" / "logo.png").string();
  // The folder given does not exist, so the compilation can succeed only if the absolute name is
  // used without it.
  EXPECT_EQ(CompileText("T F {\n  A = binary file \"" + absolute + "\"\n}\n", "/nonexistent"),
            stored)
      << "an absolute name is the file itself";
  // The text that comes back holds the bytes themselves.
  EXPECT_EQ(Decompile(stored).value_or("").substr(0, 23), "T F {\n  A = binary {\n  ");

  struct TCase {
    const char* name;
    std::string value;
    std::filesystem::path folder;
    std::string where;
  };
  // The value starts at column 7, after "  A = ". The word after "binary" is then at column 14 and
  // what follows "file" at 19, so a fault of the file is placed at its name, not at the property.
  const TCase faults[] = {
      {"missing", "binary file \"none.png\"", folder.path,
       "2:19: cannot read binary file \"none.png\": No such file or directory"},
      {"folder", "binary file \"images\"", folder.path,
       "2:19: cannot read binary file \"images\": Is a directory"},
      {"no folder",
       "binary file \"logo.png\"",
       {},
       "2:19: this text has no folder: binary file \"logo.png\" cannot be found"},
      {"empty name", "binary file \"\"", folder.path, "2:19: binary file needs the name of a file"},
      {"no name", "binary file 5", folder.path, "2:19: expected a string in quotes"},
      {"neither", "binary 5", folder.path, "2:14: expected '{' or file after binary"},
  };
  for (const TCase& c : faults) {
    try {
      CompileText("T F {\n  A = " + c.value + "\n}\n", c.folder);
      ADD_FAILURE() << c.name << " compiled";
    } catch (const ETextError& e) {
      EXPECT_EQ(std::to_string(e.line) + ':' + std::to_string(e.column) + ": " + e.what(), c.where)
          << c.name;
    }
  }
}

// Every input the fuzzers keep: streams come back the same from their text, texts that compile
// come back in their canonical form.
std::vector<std::string> CorpusFiles(const char* folder) {
  std::vector<std::string> files;
  // The order of the files is unspecified, so nothing may depend on it. A folder that does not
  // exist throws, which fails the test instead of passing it with no input.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

TEST(FormTextCorpora, StreamsRoundTrip) {
  // Kept inputs need not be valid streams, so those that decode are counted. Without the lower
  // limit below, the test would also pass if the corpora were empty or the reader refused
  // everything.
  size_t decoded = 0;
  for (const char* folder : {HELLOPI_STREAM_CORPUS, HELLOPI_FORMC_STREAM_CORPUS})
    for (const std::string& bytes : CorpusFiles(folder)) decoded += ExpectBytesRoundTrip(bytes);
  EXPECT_GT(decoded, 20u);
}

TEST(FormTextCorpora, TextsRoundTrip) {
  size_t compiled = 0;
  for (const std::string& text : CorpusFiles(HELLOPI_FORMC_TEXT_CORPUS))
    compiled += ExpectTextRoundTrip(text);
  // The same guard for texts: at least two must compile, or the round trip has shown too little.
  EXPECT_GE(compiled, 2u);
}

}  // namespace
