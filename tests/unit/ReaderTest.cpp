// The reader of component streams: values of every kind, records, failures and limits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "Probes.h"
#include "RoundTrip.h"
#include "StreamBuilder.h"
#include "base/Exceptions.h"
#include "streaming/Reader.h"

using namespace classlib;

using namespace stream;

namespace {

// With HELLOPI_WRITE_CORPUS=DIR, every stream a test reads is saved there as a fuzzing seed.
void SaveForCorpus(const std::string& bytes) {
  // With the variable unset nothing is written, so an ordinary test run leaves no files behind.
  const char* dir = std::getenv("HELLOPI_WRITE_CORPUS");
  if (!dir) return;
  // The file name is the hash of the contents, so a stream read by several tests lands in one file
  // instead of piling up copies.
  const std::string path = std::string(dir) + "/" + std::to_string(std::hash<std::string>{}(bytes));
  // Binary mode keeps bytes such as 0x0A unchanged on platforms that translate line ends. The
  // directory must already exist: the stream does not create it, and a failed open passes
  // silently.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The outcome of one read. An empty error means success. The result owns the root, so pointers
// taken from it, such as the probe or a peer, hold only while the result lives. probe() returns
// the root's Probe1 field, which stays unset when the stream fails before such a child is read or
// has none, so tests check the error before they dereference it.
struct ReadResult {
  std::unique_ptr<TProbeRoot> root = std::make_unique<TProbeRoot>(nullptr);
  std::string errorClass;
  std::string error;
  TProbe* probe() const { return root->Probe1; }
};

// Reads `bytes` into a new TProbeRoot and notifies the components read, as form loading does.
ReadResult Read(const std::string& bytes) {
  // Saving comes before reading, so a stream that crashes the reader is already on disk.
  SaveForCorpus(bytes);
  ReadResult r;
  // The log is shared by all tests. Clearing it here makes it hold the notifications of the latest
  // read only, so a test has to compare it before reading another stream.
  ProbeLog().clear();
  r.error = ReadInto(*r.root, bytes, &r.errorClass);
  return r;
}

// A root named Root holding one TProbe named Probe1 with the given properties.
std::string ProbeStream(const std::string& probeProps, const std::string& probeChildren = "") {
  // The children passed in are nested inside Probe1, not placed beside it. Tests that need
  // siblings build the root object themselves.
  return Stream(
      Object("TProbeRoot", "Root", "", Object("TProbe", "Probe1", probeProps, probeChildren)));
}

// The message expected when reading the value of one of Probe1's properties fails. For example
// Wrapped("Number", "Read Error") gives "Error reading Probe1.Number: Read Error". A dotted path
// is quoted whole, as it stands in the stream.
std::string Wrapped(std::string_view prop, std::string_view message) {
  return "Error reading Probe1." + std::string(prop) + ": " + std::string(message);
}

}  // namespace

// Covers the plain path once: the root takes its name from the stream, children are owned in
// stream order, and the loaded notifications come root first, then the children in the order they
// were read.
TEST(Reader, ReadsRootNameChildrenFieldsAndNotifiesInReadingOrder) {
  const auto r = Read(Stream(
      Object("TProbeRoot", "Root", "",
             Object("TProbe", "Probe1", Prop("Number", Int8(5))) + Object("TProbe", "Other", ""))));
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.root->Name(), "Root");
  ASSERT_EQ(r.root->ComponentCount(), 2);
  // The field and the component list must point at the same object: the child was created once and
  // then bound to the field of its name.
  EXPECT_EQ(r.root->Components()[0], r.probe());
  EXPECT_EQ(r.root->Components()[1]->Name(), "Other");
  EXPECT_EQ(r.probe()->number, 5);
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"loaded:Root", "loaded:Probe1", "loaded:Other"}));
  // The loading flag has to be gone from root and child alike once reading has finished, or
  // setters that check it would go on behaving as if a stream were being read.
  EXPECT_FALSE(r.root->ComponentState().Contains(csLoading));
  EXPECT_FALSE(r.probe()->ComponentState().Contains(csLoading));
}

// The smallest valid root: a header with empty property and child lists. The name is still taken
// over.
TEST(Reader, EmptyRecordIsValid) {
  const auto r = Read(Stream(Object("Anything", "Root", "")));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.root->Name(), "Root");
  EXPECT_EQ(r.root->ComponentCount(), 0);
}

// The root object exists before reading starts, so the class name in its header selects nothing.
// Children still bind to the fields of the actual root class, which is why Probe1 is found.
TEST(Reader, RootClassNameIsNotCompared) {
  const auto r = Read(Stream(Object("TSomethingElse", "Root", "", Object("TProbe", "Probe1", ""))));
  EXPECT_EQ(r.error, "");
  EXPECT_NE(r.probe(), nullptr);
}

TEST(Reader, BytesAfterTheLastEndMarkAreIgnored) {
  const auto r = Read(ProbeStream(Prop("Number", Int8(1))) + "garbage\xff\x00");
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.probe()->number, 1);
}

// Where a stream is cut decides the message: a cut inside a property's value (its tag and
// payload) happened while that property was being read and names it; a cut anywhere else (the
// signature, a record header, a property's name, between entries, an end mark) is the bare
// "Read Error". Each piece of the stream says what a cut before any of its bytes gives.
TEST(Reader, EveryCutBeforeTheLastEndMarkIsReadErrorNamedByItsProperty) {
  struct Piece {
    std::string bytes;
    std::string message;
  };
  const std::string bare = "Read Error";
  // Splits a property into two pieces. The value piece starts at the tag, so a cut exactly between
  // name and value already names the property: the name has been read by then and the value is
  // being asked for.
  auto entry = [&](std::string_view name, const std::string& value, std::string message) {
    return std::vector<Piece>{{Short(name), bare}, {value, std::move(message)}};
  };
  // The first piece is the root's header and the end mark of its empty property list; the second
  // is the header of the child that the later entries belong to.
  std::vector<Piece> pieces = {
      {"TPF0" + Short("TProbeRoot") + Short("Root") + End, bare},
      {Short("TProbe") + Short("Probe1"), bare},
  };
  // Label is stored twice on purpose, once per string form, since a repeated property is simply
  // read again. Int16(300) takes three bytes, a tag and two of payload, so it adds three cuts that
  // all name Number.
  for (auto&& part : {entry("Number", Int16(300), Wrapped("Number", bare)),
                      entry("Label", String("x"), Wrapped("Label", bare)),
                      entry("Label", WString(u"ab"), Wrapped("Label", bare)),
                      entry("Options", Set({"poRed"}), Wrapped("Options", bare))})
    pieces.insert(pieces.end(), part.begin(), part.end());
  // Inside a collection item the item's own entries decide: a cut in a name is a failure of
  // the collection property, a cut in a value one of the item's property.
  pieces.push_back({Short("Items"), bare});
  // The tags open the collection and its first item. The item's property name is still part of the
  // value of Items, so a cut here is reported under Items.
  pieces.push_back({Tag(vaCollection) + Tag(vaList) + Short("Value"), Wrapped("Items", bare)});
  // An item has no component name, so its class name stands in the message.
  pieces.push_back({Int8(1), "Error reading TProbeItem.Value: Read Error"});
  // These marks close the item and then the collection, both still inside the value of Items.
  pieces.push_back({End + End, Wrapped("Items", bare)});
  // These marks close Probe1's properties, Probe1's children and the root's children. No property
  // is being read any more, so the message is bare.
  pieces.push_back({End + End + End, bare});

  std::string full;
  std::vector<std::string> expected;
  for (const Piece& piece : pieces) {
    full += piece.bytes;
    // Adds one message per byte, so expected[i] belongs to the stream whose first missing byte is
    // byte i. A piece's message therefore also covers the cut just before its first byte.
    expected.insert(expected.end(), piece.bytes.size(), piece.message);
  }
  // The uncut stream has to read without error; otherwise the failures below could come from a
  // badly built stream and not from the cut.
  ASSERT_EQ(Read(full).error, "");
  // Runs from the empty stream up to the stream lacking just its last byte, so even a missing
  // final end mark must be an error.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    const auto r = Read(full.substr(0, cut));
    EXPECT_EQ(r.errorClass, "EReadError") << "cut at " << cut;
    EXPECT_EQ(r.error, expected[cut]) << "cut at " << cut;
  }
}

// ---------------------------------------------------------------------------------------------
// Values by property kind: which tags each kind accepts, and what it makes of them.

struct ValueCase {
  // One accepted value. The props are complete entries, name and value, placed in Probe1; check
  // then looks at the probe that was filled.
  const char* name;
  std::string props;
  std::function<void(const TProbe&)> check;
  // Test listings and failures name the case.
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

// Each case becomes a test of its own, so one failing kind does not hide the others.
class ReaderValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ReaderValues, Accepted) {
  const auto r = Read(ProbeStream(GetParam().props));
  // Has to stop the test on failure, because the next line dereferences the probe, which may be
  // missing after a failed read.
  ASSERT_EQ(r.error, "") << GetParam().name;
  GetParam().check(*r.probe());
}

// Extended values are given as mantissa, then sign and exponent. Mantissa 0xA000000000000000 is
// 1.25; 0xC000 is the sign bit plus exponent 16384, and 16384 - 16383 = 1, so the value is -1.25 *
// 2 = -2.5. Exponent 16383 + 1024 means 2^1024, just past the range of a double, and 16383 - 1030
// means 2^-1030, below the smallest normal double 2^-1022; both are expected as zero, as is
// infinity. The event_nil case binds the handler first, so an event that merely started out empty
// cannot pass for one that was cleared.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReaderValues,
    testing::Values(
        ValueCase{"int8", Prop("Number", Int8(-128)), [](auto& p) { EXPECT_EQ(p.number, -128); }},
        ValueCase{"int16", Prop("Number", Int16(-32768)),
                  [](auto& p) { EXPECT_EQ(p.number, -32768); }},
        ValueCase{"int32", Prop("Number", Int32(INT32_MIN)),
                  [](auto& p) { EXPECT_EQ(p.number, INT32_MIN); }},
        ValueCase{"int_wider_tag", Prop("Number", Int32(256)),
                  [](auto& p) { EXPECT_EQ(p.number, 256); }},
        ValueCase{"int_ident", Prop("Number", Ident("mrCancel")),
                  [](auto& p) { EXPECT_EQ(p.number, 2); }},
        ValueCase{"int64", Prop("Big", Int64(INT64_MIN)),
                  [](auto& p) { EXPECT_EQ(p.big, INT64_MIN); }},
        ValueCase{"int64_from_int16", Prop("Big", Int16(-2)),
                  [](auto& p) { EXPECT_EQ(p.big, -2); }},
        ValueCase{"float_extended", Prop("Ratio", Extended(0xA000000000000000ull, 0xC000)),
                  [](auto& p) { EXPECT_EQ(p.ratio, -2.5); }},
        ValueCase{"float_extended_infinity_is_zero",
                  Prop("Ratio", Extended(0x8000000000000000ull, 0x7FFF)),
                  [](auto& p) { EXPECT_EQ(p.ratio, 0.0); }},
        ValueCase{"float_extended_beyond_double_is_zero",
                  Prop("Ratio", Extended(0x8000000000000000ull, 16383 + 1024)),
                  [](auto& p) { EXPECT_EQ(p.ratio, 0.0); }},
        ValueCase{"float_extended_below_normal_is_zero",
                  Prop("Ratio", Extended(0x8000000000000000ull, 0x8000 | (16383 - 1030))),
                  [](auto& p) { EXPECT_EQ(p.ratio, 0.0); }},
        ValueCase{"float_int64", Prop("Ratio", Int64(1ll << 40)),
                  [](auto& p) { EXPECT_EQ(p.ratio, 1099511627776.0); }},
        ValueCase{"float_int8", Prop("Ratio", Int8(3)), [](auto& p) { EXPECT_EQ(p.ratio, 3.0); }},
        ValueCase{"text_string", Prop("Label", String("a\xc3\xa9")),
                  [](auto& p) { EXPECT_EQ(p.label, "a\xc3\xa9"); }},
        ValueCase{"text_lstring", Prop("Label", LString(std::string(300, 'x'))),
                  [](auto& p) { EXPECT_EQ(p.label, std::string(300, 'x')); }},
        ValueCase{"text_wstring", Prop("Label", WString(u"h\u00e9\u20ac\U0001F600")),
                  [](auto& p) { EXPECT_EQ(p.label, "h\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"); }},
        ValueCase{"text_ustring_lone_surrogate",
                  Prop("Label", WString(std::u16string(1, char16_t(0xD800)) + u"a", vaUString)),
                  [](auto& p) {
                    // The lone surrogate becomes U+FFFD, which is EF BF BD in UTF-8. The literal
                    // is split because an "a" directly after \xbd would be taken as another hex
                    // digit of that escape.
                    EXPECT_EQ(p.label,
                              "\xef\xbf\xbd"
                              "a");
                  }},
        ValueCase{"enum", Prop("Mode", Ident("PMFAST")),
                  [](auto& p) { EXPECT_EQ(p.mode, pmFast); }},
        ValueCase{"bool_true", Prop("Flag", Tag(vaTrue)), [](auto& p) { EXPECT_TRUE(p.flag); }},
        ValueCase{"bool_false", Prop("Flag", Tag(vaFalse)), [](auto& p) { EXPECT_FALSE(p.flag); }},
        ValueCase{
            "set_passes_over_unknown_names", Prop("Options", Set({"poBlue", "poPurple", "PORED"})),
            [](auto& p) {
              // Names match regardless of case, and poPurple is dropped without an error. An enum
              // property is stricter: an unknown member there fails the read, as the failure table
              // shows.
              EXPECT_EQ(p.options, (TSet<TProbeOption>{poRed, poBlue}));
            }},
        ValueCase{"set_empty", Prop("Options", Set({})),
                  [](auto& p) { EXPECT_TRUE(p.options.Empty()); }},
        ValueCase{"event_nil", Prop("OnPing", Ident("Ping")) + Prop("OnPing", Tag(vaNil)),
                  [](auto& p) { EXPECT_FALSE(p.onPing); }},
        ValueCase{"path", Prop("Sub.Depth", Int8(7)), [](auto& p) { EXPECT_EQ(p.sub.depth, 7); }},
        ValueCase{"name_case", Prop("nUmBeR", Int8(9)), [](auto& p) { EXPECT_EQ(p.number, 9); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored name differs in case from the handler's, yet it must bind. The event's data pointer
// has to be the root, as the handler is a method of the root and not of the probe that holds the
// event.
TEST(Reader, EventBindsToTheRootsHandlerByName) {
  const auto r = Read(ProbeStream(Prop("OnPing", Ident("ping"))));
  ASSERT_EQ(r.error, "");
  // Calling an unbound event would be no meaningful check, so the test ends here if nothing was
  // bound.
  ASSERT_TRUE(r.probe()->onPing);
  EXPECT_EQ(r.probe()->onPing.data, r.root.get());
  r.probe()->onPing(r.probe());
  EXPECT_EQ(r.root->pings, 1);
  EXPECT_EQ(r.root->lastSender, r.probe());
}

TEST(Reader, IdentifierTagsReadAsTheirNames) {
  // vaNull, vaFalse and vaTrue stand for "Null", "False" and "True" where an identifier goes:
  // each binds the root's handler of that name.
  for (const auto& [tag, name] :
       {std::pair{vaNull, "Null"}, {vaFalse, "False"}, {vaTrue, "True"}}) {
    // vaNull must not be confused with vaNil: the former is a name to look up, the latter clears
    // the event.
    const auto r = Read(ProbeStream(Prop("OnPing", Tag(tag))));
    ASSERT_EQ(r.error, "") << name;
    ASSERT_TRUE(r.probe()->onPing) << name;
    // The handler that runs leaves its name in lastHandler, which tells the three apart.
    r.probe()->onPing(r.probe());
    EXPECT_EQ(static_cast<TProbeRoot&>(*r.root).lastHandler, name);
  }
}

TEST(Reader, ComponentReferencesResolveAfterTheWholeRoot) {
  // Peer names a component that comes later in the stream, so the reference cannot be resolved
  // when it is read. It has to be kept and looked up by name, ignoring case, once all children
  // exist.
  const auto forward = Read(Stream(Object(
      "TProbeRoot", "Root", "",
      Object("TProbe", "Probe1", Prop("Peer", Ident("later"))) + Object("TProbe", "Later", ""))));
  ASSERT_EQ(forward.error, "");
  ASSERT_NE(forward.probe()->peer, nullptr);
  EXPECT_EQ(forward.probe()->peer->Name(), "Later");
  // The root itself can be the target, not just the components it owns.
  const auto toRoot = Read(ProbeStream(Prop("Peer", Ident("Root"))));
  EXPECT_EQ(toRoot.probe()->peer, toRoot.root.get());
  // A name that matches nothing leaves the reference null and is no error, unlike an unknown event
  // handler, which fails the read.
  const auto missing = Read(ProbeStream(Prop("Peer", Ident("Nobody"))));
  EXPECT_EQ(missing.error, "");
  EXPECT_EQ(missing.probe()->peer, nullptr);
}

TEST(Reader, CollectionsReplaceTheirItemsUnlessNoneIsStored) {
  // Each item is a vaList, its properties and an end mark; the last end mark closes the
  // collection. The first item sets just Value and the second just Title, so a mix-up of the two
  // would show.
  const std::string items = Tag(vaCollection) + Tag(vaList) + Prop("Value", Int8(1)) + End +
                            Tag(vaList) + Prop("Title", String("two")) + End + End;
  // The same two items are stored twice. Appending would give four; a count of two shows that the
  // second value replaced the first.
  const auto r = Read(ProbeStream(Prop("Items", items) + Prop("Items", items)));
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.probe()->items.Count(), 2);
  EXPECT_EQ(static_cast<TProbeItem&>(r.probe()->items.Item(0)).value, 1);
  EXPECT_EQ(static_cast<TProbeItem&>(r.probe()->items.Item(1)).title, "two");
  // A collection stored without items leaves the two already present alone instead of emptying the
  // list.
  const auto kept =
      Read(ProbeStream(Prop("Items", items) + Prop("Items", Tag(vaCollection) + End)));
  EXPECT_EQ(kept.probe()->items.Count(), 2);
}

// ---------------------------------------------------------------------------------------------
// Failures: every listed one, with its class and exact message.

struct FailureCase {
  // One refused stream. Unlike ValueCase it holds the whole stream, since some failures lie in the
  // signature or in a record header. The message is compared in full, so a change of wording in
  // the reader shows up here.
  const char* name;
  std::string bytes;
  const char* errorClass;
  std::string message;
  // Test listings and failures name the case.
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// The cases differ in who is named. A failure in a property's value carries the owner and the
// property; one in the signature, a record header or a class lookup is passed on without that
// prefix.
class ReaderFailures : public testing::TestWithParam<FailureCase> {};

// Looks at the error alone, because a read that failed early may have created no probe.
TEST_P(ReaderFailures, Fails) {
  const auto r = Read(GetParam().bytes);
  EXPECT_EQ(r.errorClass, GetParam().errorClass);
  EXPECT_EQ(r.error, GetParam().message);
}

// The shared message for a value whose tag the property's kind does not accept, or whose name it
// does not know.
const std::string kInvalid = "Invalid value for property";

// The tag decides, not the number: an Int64 holding 1 is refused for a 32-bit property although it
// would fit. In huge_wstring_count the count is in two-byte units: 0x80000001 * 2 = 0x100000002,
// which cut to 32 bits is 2, exactly the two bytes that follow. Sizes computed in 32 bits would
// accept that stream, so the case guards the width of the calculation. In huge_lstring_length no
// bytes follow the claimed length, and the answer must be the ordinary read error. A child
// position that is no integer fails outside any property, so its message has no prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderFailures,
    testing::Values(
        FailureCase{"bad_signature", "TPF1" + Object("TProbeRoot", "Root", ""), "EReadError",
                    "Invalid Filer Signature"},
        FailureCase{"empty", "", "EReadError", "Read Error"},
        FailureCase{"unknown_property", ProbeStream(Prop("Colour", Int8(1))), "EReadError",
                    Wrapped("Colour", "Unknown property: \"Colour\"")},
        FailureCase{"unknown_path", ProbeStream(Prop("Sub.Width", Int8(1))), "EReadError",
                    Wrapped("Sub.Width", "Unknown property: \"Sub.Width\"")},
        FailureCase{"integer_from_string", ProbeStream(Prop("Number", String("1"))), "EReadError",
                    Wrapped("Number", kInvalid)},
        FailureCase{"integer_from_int64", ProbeStream(Prop("Number", Int64(1))), "EReadError",
                    Wrapped("Number", kInvalid)},
        FailureCase{"integer_unknown_ident", ProbeStream(Prop("Number", Ident("mrMaybe"))),
                    "EReadError", Wrapped("Number", kInvalid)},
        FailureCase{"text_from_int", ProbeStream(Prop("Label", Int8(1))), "EReadError",
                    Wrapped("Label", kInvalid)},
        FailureCase{"text_from_utf8string",
                    ProbeStream(Prop("Label", Tag(vaUTF8String) + Short("x"))), "EReadError",
                    Wrapped("Label", kInvalid)},
        FailureCase{"enum_not_a_member", ProbeStream(Prop("Mode", Ident("pmWarp"))), "EReadError",
                    Wrapped("Mode", kInvalid)},
        FailureCase{"enum_from_int", ProbeStream(Prop("Mode", Int8(1))), "EReadError",
                    Wrapped("Mode", kInvalid)},
        FailureCase{"bool_from_ident", ProbeStream(Prop("Flag", Ident("True"))), "EReadError",
                    Wrapped("Flag", kInvalid)},
        FailureCase{"set_from_list", ProbeStream(Prop("Options", Tag(vaList) + End)), "EReadError",
                    Wrapped("Options", kInvalid)},
        FailureCase{"float_from_single", ProbeStream(Prop("Ratio", Tag(vaSingle) + "\0\0\0\0")),
                    "EReadError", Wrapped("Ratio", kInvalid)},
        FailureCase{"int64_from_qword",
                    ProbeStream(Prop("Big", Tag(vaQWord) + std::string(8, 'x'))), "EReadError",
                    Wrapped("Big", kInvalid)},
        FailureCase{"unknown_handler", ProbeStream(Prop("OnPing", Ident("Button1Click"))),
                    "EReadError", Wrapped("OnPing", kInvalid)},
        FailureCase{"object_from_int", ProbeStream(Prop("Peer", Int8(1))), "EReadError",
                    Wrapped("Peer", kInvalid)},
        FailureCase{"collection_into_reference", ProbeStream(Prop("Peer", Tag(vaCollection) + End)),
                    "EReadError", Wrapped("Peer", kInvalid)},
        FailureCase{
            "collection_order_value",
            ProbeStream(Prop("Items", Tag(vaCollection) + Int8(0) + Tag(vaList) + End + End)),
            "EReadError", Wrapped("Items", kInvalid)},
        FailureCase{"collection_item_property",
                    ProbeStream(Prop("Items", Tag(vaCollection) + Tag(vaList) +
                                                  Prop("Value", String("x")) + End + End)),
                    "EReadError", "Error reading TProbeItem.Value: " + kInvalid},
        FailureCase{"read_only", ProbeStream(Prop("Count", Int8(1))), "EReadError",
                    Wrapped("Count", "Property is read-only")},
        FailureCase{"subobject_without_setter", ProbeStream(Prop("Sub", Tag(vaNil))), "EReadError",
                    Wrapped("Sub", "Property is read-only")},
        FailureCase{"setter_failure", ProbeStream(Prop("Fails", Int8(1))), "EReadError",
                    Wrapped("Fails", "setter refused")},
        FailureCase{
            "unnamed_object_uses_class_name",
            Stream(Object("TProbeRoot", "Root", "", Object("TProbe", "", Prop("X", Int8(1))))),
            "EReadError", "Error reading TProbe.X: Unknown property: \"X\""},
        FailureCase{"class_not_found", ProbeStream("", Object("TGadget", "G1", "")),
                    "EClassNotFound", "Class \"TGadget\" not found"},
        FailureCase{"class_not_a_component", ProbeStream("", Object("TProbeItem", "I", "")),
                    "EClassNotFound", "Class \"TProbeItem\" not found"},
        FailureCase{"child_position_not_integer",
                    ProbeStream("", Byte(0xF2) + String("x") + Object("TProbe", "P2", "")),
                    "EReadError", "Invalid property value"},
        FailureCase{"inherited_missing",
                    ProbeStream("", Byte(0xF1) + Object("TProbe", "Ghost", "")), "EReadError",
                    "Inherited component \"Ghost\" not found"},
        FailureCase{"huge_lstring_length",
                    ProbeStream(Prop("Label", Tag(vaLString) + LittleEndian(0xFFFFFFFF, 4))),
                    "EReadError", Wrapped("Label", "Read Error")},
        FailureCase{"huge_wstring_count",
                    ProbeStream(Prop("Label", Tag(vaWString) + LittleEndian(0x80000001, 4) + "ab")),
                    "EReadError", Wrapped("Label", "Read Error")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Record headers.

TEST(Reader, FlagsPrefixIsNeverAClassNameLength) {
  // 0xF0: no flags at all; 0xF2 with vaInt16: a child position.
  const auto r = Read(ProbeStream("", Byte(0xF0) + Object("TProbe", "P2", "") + Byte(0xF2) +
                                          Int16(3) + Object("TProbe", "P3", "")));
  ASSERT_EQ(r.error, "");
  // P2 and P3 are nested in Probe1, yet the root owns them too, which makes three.
  ASSERT_EQ(r.root->ComponentCount(), 3);
  auto* p3 = static_cast<TProbe*>(r.root->FindComponent("P3"));
  // The position written after 0xF2 reaches the component as its order; P2's prefix carries none,
  // so its order is -1.
  EXPECT_EQ(p3->order, 3);
  EXPECT_EQ(static_cast<TProbe*>(r.root->FindComponent("P2"))->order, -1);
}

// The 0xF1 prefix makes the second record look up an existing component by name, ignoring case,
// instead of creating one.
TEST(Reader, InheritedRecordsFillTheExistingComponent) {
  const auto r =
      Read(Stream(Object("TProbeRoot", "Root", "",
                         Object("TProbe", "Probe1", Prop("Number", Int8(1))) + Byte(0xF1) +
                             Object("TProbe", "probe1", Prop("Label", String("again"))))));
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.root->ComponentCount(), 1);
  // Number comes from the first record and Label from the second, so the inherited record changes
  // just what it stores.
  EXPECT_EQ(r.probe()->number, 1);
  EXPECT_EQ(r.probe()->label, "again");
  // Probe1 appears in two records but must be notified once.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"loaded:Root", "loaded:Probe1"}));
}

TEST(Reader, ChildClassesComeFromFieldsThenTheRegistry) {
  // TProbe is the class of TProbeRoot's field and also registered; a name differing in case
  // finds it; the nested child is owned by the root and gets no field.
  const auto r = Read(ProbeStream("", Object("tprobe", "Inner", Prop("Number", Int8(4)))));
  ASSERT_EQ(r.error, "");
  // Probe1 and Inner both count, although Inner is nested inside Probe1: ownership goes to the
  // root at every level.
  EXPECT_EQ(r.root->ComponentCount(), 2);
  EXPECT_EQ(static_cast<TProbe*>(r.root->FindComponent("inner"))->number, 4);
}

// ---------------------------------------------------------------------------------------------
// Limits: nesting never exhausts the stack.

TEST(Reader, DeepNestingIsRefused) {
  // Built from the inside out, each pass wrapping the previous result in another unnamed object.
  // The excess depth lies in records and not in a property's value, so the message is bare.
  std::string nested;
  for (int i = 0; i < 5000; ++i) nested = Object("TProbe", "", "", nested);
  const auto r = Read(Stream(Object("TProbeRoot", "Root", "", nested)));
  EXPECT_EQ(r.error, "Read Error");

  std::string lists;
  for (int i = 0; i < 100000; ++i) lists += Tag(vaList);
  // Uses ReadInto directly, because Read builds a TProbeRoot and this stream needs the form's
  // TextHeight property.
  TProbeForm form(nullptr);
  std::string errorClass;
  // Lists nest inside a property's value, so the property is named.
  EXPECT_EQ(
      ReadInto(form, Stream(Object("TProbeForm", "F", Prop("TextHeight", lists))), &errorClass),
      "Error reading F.TextHeight: Read Error");
  EXPECT_EQ(errorClass, "EReadError");
}

// The counterpart of the refusal above: exactly MaxDepth levels below the root must still be read,
// so the root itself does not use up a level. An off-by-one in the depth check would fail here.
TEST(Reader, NestingWithinTheLimitReads) {
  std::string nested;
  for (int i = 0; i < TReader::MaxDepth; ++i) nested = Object("TProbe", "", "", nested);
  const auto r = Read(Stream(Object("TProbeRoot", "Root", "", nested)));
  EXPECT_EQ(r.error, "");
  // Every nested object is owned by the root whatever its depth, so the count equals the number of
  // levels.
  EXPECT_EQ(r.root->ComponentCount(), TReader::MaxDepth);
}
