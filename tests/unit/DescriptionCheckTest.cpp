// The check of a form text: every fault at its place, with the reader's verdict on every kind of
// property and value, and a near name suggested.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probes.h"
#include "ReadSupport.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/Suggestion.h"
#include "forms/Unit1.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"

using namespace classlib;

namespace {

// The faults of a text as a tool prints them: "LINE:COLUMN: message", one a line.
std::string Faults(const std::string& text, const TClassInfo& root,
                   THandlerCheck handlers = THandlerCheck::Bound) {
  std::string out;
  for (const TTextFault& f : CheckDescription(text, root, handlers)) {
    const formtext::TTextPlace place = formtext::PlaceInText(text, f.offset);
    out +=
        std::to_string(place.line) + ":" + std::to_string(place.column) + ": " + f.message + "\n";
  }
  return out;
}

// --- agreement with the reader ----------------------------------------------------------------

struct ValueCase {
  const char* name;
  const char* property;
  const char* value;
};

// Every property kind of the probe with values of every kind: the check faults a value exactly
// when reading refuses it.
const ValueCase kValueCases[] = {
    {"integer_small", "Number", "5"},
    {"integer_int64", "Number", "int64 5"},
    {"integer_constant", "Number", "mrOk"},
    {"integer_unknown_constant", "Number", "mrOkay"},
    {"integer_string", "Number", "\"5\""},
    {"integer_true", "Number", "true"},
    {"integer_extended", "Number", "extended 1.5"},
    {"big_int64", "Big", "int64 5"},
    {"big_small", "Big", "5"},
    {"big_constant", "Big", "mrOk"},
    {"ratio_extended", "Ratio", "extended 1.5"},
    {"ratio_integer", "Ratio", "5"},
    {"ratio_single", "Ratio", "single 1.5"},
    {"ratio_date", "Ratio", "date 1.5"},
    {"ratio_currency", "Ratio", "currency 1.5"},
    {"label_string", "Label", "\"x\""},
    {"label_long", "Label", "long \"x\""},
    {"label_wide", "Label", "wide \"x\""},
    {"label_unicode", "Label", "unicode \"x\""},
    {"label_identifier", "Label", "x"},
    {"label_binary", "Label", "binary {00}"},
    {"mode_member", "Mode", "pmFast"},
    {"mode_unknown", "Mode", "pmFastest"},
    {"mode_integer", "Mode", "1"},
    {"mode_null", "Mode", "null"},
    {"flag_true", "Flag", "true"},
    {"flag_false", "Flag", "false"},
    {"flag_integer", "Flag", "1"},
    {"flag_identifier", "Flag", "yes"},
    {"options_set", "Options", "[poRed, poBlue]"},
    {"options_empty", "Options", "[]"},
    {"options_identifier", "Options", "poRed"},
    {"options_list", "Options", "(1, 2)"},
    {"options_unknown_member_passed_over", "Options", "[poRed, poPink]"},
    {"ping_handler", "OnPing", "Ping"},
    {"ping_handler_named_null", "OnPing", "null"},
    {"ping_nil", "OnPing", "nil"},
    {"ping_unknown", "OnPing", "Pang"},
    {"ping_string", "OnPing", "\"Ping\""},
    {"peer_name", "Peer", "Probe2"},
    {"peer_nil", "Peer", "nil"},
    {"peer_integer", "Peer", "1"},
    {"items_collection", "Items", "collection { item { Value = 1 } }"},
    {"items_integer", "Items", "1"},
    {"sub_collection", "Sub", "collection {}"},
    {"sub_integer", "Sub", "1"},
    {"sub_path", "Sub.Depth", "3"},
    {"sub_path_unknown", "Sub.Deep", "3"},
    {"sub_path_kind", "Sub.Depth", "\"3\""},
    {"path_through_a_value", "Number.Depth", "3"},
    {"count_read_only", "Count", "1"},
    {"unknown_property", "Nummber", "1"},
    {"any_property_a_list", "Number", "(1)"},
    {"lines_strings", "Lines.Strings", "(\"a\", wide \"b\")"},
    {"lines_a_string", "Lines.Strings", "\"a\""},
    {"lines_a_number_inside", "Lines.Strings", "(\"a\", 1)"},
    {"lines_a_set_inside", "Lines.Strings", "([])"},
};

class ValueKinds : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueKinds, AreFaultedExactlyWhereReadingRefusesThem) {
  const ValueCase& c = GetParam();
  const std::string text = std::string("TProbeRoot Root {\n  TProbe Probe1 {\n    ") + c.property +
                           " = " + c.value + "\n  }\n}\n";
  const std::string faults = Faults(text, TProbeRoot::classInfo);
  TProbeRoot root(nullptr);
  const std::string error = ReadStream(root, formtext::CompileText(text));
  EXPECT_EQ(faults.empty(), error.empty()) << text << "check: " << faults << "read: " << error;
  // A fault is at the property's line: its name, or its value after "NAME = ".
  if (!faults.empty()) {
    EXPECT_EQ(faults.substr(0, 2), "3:") << faults;
  }
}

INSTANTIATE_TEST_SUITE_P(Check, ValueKinds, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The check reads as the program reads, so that it cannot disagree with reading: each case of
// where an earlier check, a second model of the reader, did.
struct AgreementCase {
  const char* name;
  const char* text;
  const char* faults;  // the check's; reading fails exactly when there are any
};

// Classes for records that reading finds through the class of an inline record, a nested root:
// a frame that declares a part whose class nothing registers.
class TCheckPart : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
};
class TCheckFrame : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
  TCheckPart* Part1 = nullptr;
};
class TCheckRoot : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
  TCheckFrame* Frame1 = nullptr;
  TCheckPart* Part2 = nullptr;
};
constexpr TFieldInfo kFrameFields[] = {Field<&TCheckFrame::Part1>("Part1")};
constexpr TFieldInfo kCheckRootFields[] = {Field<&TCheckRoot::Frame1>("Frame1"),
                                           Field<&TCheckRoot::Part2>("Part2")};
}  // namespace
constinit const TClassInfo TCheckPart::classInfo{
    .name = "TCheckPart", .parent = &TComponent::classInfo, .create = CreatorOf<TCheckPart>()};
constinit const TClassInfo TCheckFrame::classInfo{.name = "TCheckFrame",
                                                  .parent = &TComponent::classInfo,
                                                  .create = CreatorOf<TCheckFrame>(),
                                                  .fields = kFrameFields};
constinit const TClassInfo TCheckRoot::classInfo{.name = "TCheckRoot",
                                                 .parent = &TComponent::classInfo,
                                                 .create = CreatorOf<TCheckRoot>(),
                                                 .fields = kCheckRootFields};
namespace {

const AgreementCase kAgreementCases[] = {
    // An inherited record fills the component found, whatever class the record names.
    {"inherited_record_by_the_component_found_not_the_class_it_names",
     "TProbeRoot Root {\n  TProbe Probe1 {\n  }\n  [inherited] TEdit Probe1 {\n    Text = \"x\"\n"
     "  }\n}\n",
     "5:5: Unknown property: \"Text\" in class TProbe\n"},
    {"inherited_record_takes_the_found_components_properties",
     "TProbeRoot Root {\n  TProbe Probe1 {\n  }\n  [inherited] TEdit Probe1 {\n    Number = 1\n"
     "  }\n}\n",
     ""},
    {"inherited_record_of_no_component",
     "TProbeRoot Root {\n  [inherited] TProbe Probe9 {\n  }\n}\n",
     "2:15: Inherited component \"Probe9\" not found\n"},
    // An inline record is a nested root: its children's classes are found through its fields.
    {"inline_record_children_by_its_own_fields",
     "TCheckRoot Root {\n  [inline] TCheckFrame Frame1 {\n    TCheckPart Part1 {\n    }\n  }\n}\n",
     ""},
    {"inline_record_children_not_by_the_top_roots_fields",
     "TCheckRoot Root {\n  [inline] TCheckFrame Frame1 {\n    TCheckPart Part2 {\n    }\n  }\n}\n",
     ""},
    {"inline_record_class_declared_by_the_top_root_alone",
     "TCheckRoot Root {\n  TCheckPart Part2 {\n  }\n  [inline] TProbe Probe1 {\n    TCheckPart "
     "Part3 {\n"
     "    }\n  }\n}\n",
     "5:5: Class \"TCheckPart\" not found\n"},
    // A set member that the enumeration does not have is passed over.
    {"unknown_set_member_passed_over",
     "TProbeRoot Root {\n  TProbe Probe1 {\n    Options = [poRed, poPink]\n  }\n}\n", ""},
    // Every fault is found in one pass, each once, the records at fault passed over whole.
    {"every_fault_in_one_pass",
     "TProbeRoot Root {\n  TProbe Probe1 {\n    Number = \"x\"\n    Mode = pmFastest\n  }\n"
     "  TNothing N {\n    Foo = 1\n  }\n  TProbe Probe2 {\n    Nummber = 1\n  }\n}\n",
     "3:14: Invalid value for property Number: it takes an integer of up to 32 bits or the name of "
     "an integer constant\n"
     "4:12: Invalid value for property Mode: \"pmFastest\" is not a member of the enumeration "
     "TProbeMode\n"
     "6:3: Class \"TNothing\" not found\n"
     "10:5: Unknown property: \"Nummber\" in class TProbe (did you mean \"Number\"?)\n"},
};

class Agreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(Agreement, TheCheckFaultsExactlyWhatReadingRefuses) {
  const AgreementCase& c = GetParam();
  const TClassInfo& rootClass = std::string_view(c.text).starts_with("TCheckRoot")
                                    ? TCheckRoot::classInfo
                                    : TProbeRoot::classInfo;
  EXPECT_EQ(Faults(c.text, rootClass), c.faults) << c.text;
  std::unique_ptr<TComponent> root(rootClass.create(nullptr));
  const std::string error = ReadStream(*root, formtext::CompileText(c.text));
  EXPECT_EQ(error.empty(), std::string(c.faults).empty()) << c.text << "read: " << error;
}

INSTANTIATE_TEST_SUITE_P(Check, Agreement, testing::ValuesIn(kAgreementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's check takes the form class that the text is the description of, not the class
// its root record names, which reading does not compare.
// The text is read into the form class its file names; a root record of another class is a
// fault at its place (reading itself does not compare the stored name), whatever its case.
TEST(Check, TheRootIsTheFormClassTheFileNames) {
  const char* text =
      "TForm TallyForm {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n  TEdit Edit1 {\n"
      "  }\n}\n";
  EXPECT_EQ(FaultLines("TForm1.txt", text, CheckFormText(text, "TForm1")),
            "TForm1.txt:1:1: The root class \"TForm\" is not the form class \"TForm1\" that the "
            "file's name gives\n");
  EXPECT_TRUE(CheckFormText("tform1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n"
                            "  TEdit Edit1 {\n  }\n}\n",
                            "TForm1")
                  .empty());
  const auto faults = CheckFormText(text, "TProbeForm");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].message,
            "Form class \"TProbeForm\" is not one of the program's (each registers with a "
            "TFormClassRegistration)");
  // A handler the text binds is looked for in the class it describes.
  const char* bound = "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n}\n";
  EXPECT_EQ(Faults(bound, TProbeForm::classInfo),
            "3:15: Invalid value for property OnClick: TProbeForm has no handler "
            "\"Button1Click\"\n");
}

// Reading finds a component by its name whatever the case, so two components of one owner whose
// names differ only in case are a fault of every check, at the second; a field whose component
// has another class is told at that component's record.
TEST(Check, NamesakesAndAComponentOfAnotherClassAreFaultsAtTheirRecords) {
  const char* twice =
      "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n"
      "  TEdit Edit1 {\n  }\n  TLabel edit1 {\n  }\n}\n";
  const std::string expected =
      "F.txt:7:3: Component name \"edit1\" is taken at line 5 by \"Edit1\": names that differ "
      "only in case are the same name\n";
  EXPECT_EQ(FaultLines("F.txt", twice, CheckFormText(twice, "TForm1")), expected);
  EXPECT_EQ(FaultLines("F.txt", twice,
                       CheckDescription(twice, TForm::classInfo, THandlerCheck::Unchecked)),
            expected);
  // Inside a panel too: the form owns every component.
  const char* nested =
      "TForm Form1 {\n  TPanel P {\n    TLabel L {\n    }\n  }\n  TLabel l {\n  }\n}\n";
  EXPECT_EQ(FaultLines("F.txt", nested,
                       CheckDescription(nested, TForm::classInfo, THandlerCheck::Unchecked)),
            "F.txt:6:3: Component name \"l\" is taken at line 3 by \"L\": names that differ only "
            "in case are the same name\n");
  // One name twice, exactly: reading reads both, and finds the first by the name. The check's
  // own fault, the one reading does not stop at.
  const char* same = "TForm Form1 {\n  TPanel Panel1 {\n  }\n  TPanel Panel1 {\n  }\n}\n";
  const auto sameFaults = CheckDescription(same, TForm::classInfo, THandlerCheck::Unchecked);
  EXPECT_EQ(FaultLines("F.txt", same, sameFaults),
            "F.txt:4:3: Component name \"Panel1\" is taken at line 2 by \"Panel1\": names that "
            "differ only in case are the same name\n");
  ASSERT_FALSE(sameFaults.empty());
  EXPECT_TRUE(IsNamesakeFault(sameFaults[0]));
  TForm read(nullptr);
  EXPECT_EQ(ReadStream(read, formtext::CompileText(same)), "");
  EXPECT_EQ(read.ComponentCount(), 2);
  const char* changed =
      "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n"
      "  TLabel Edit1 {\n  }\n}\n";
  EXPECT_EQ(FaultLines("F.txt", changed, CheckFormText(changed, "TForm1")),
            "F.txt:5:3: Component \"Edit1\" is a TLabel, and the field \"Edit1\" of TForm1 holds a "
            "TEdit\n");
  EXPECT_FALSE(IsNamesakeFault(CheckFormText(changed, "TForm1").at(0)));
}

// A program that follows its texts knows the text it read last: a component renamed by a save,
// whose field is then empty, is told at its record, not at the root.
TEST(Check, ARenamedComponentIsToldAtTheRecordThatLostTheName) {
  const char* before =
      "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n"
      "  TEdit Edit1 {\n  }\n}\n";
  const char* renamed =
      "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n"
      "  TEdit Entry {\n  }\n}\n";
  EXPECT_EQ(FaultLines("F.txt", renamed, CheckFormText(renamed, "TForm1", kFaultLimit, {}, before)),
            "F.txt:5:3: No component of the text fills the field \"Edit1\" of TForm1: \"Entry\" "
            "was named \"Edit1\" before this save\n");
  EXPECT_EQ(FaultLines("F.txt", renamed, CheckFormText(renamed, "TForm1")),
            "F.txt:1:1: No component of the text fills the field \"Edit1\" of TForm1\n")
      << "without the text before, at the root (no name is near)";
}

// The program's form class has a field for each component its code uses: a text that names
// none of the field's name leaves it empty, which the check tells at the nearest name.
TEST(Check, AFieldNoComponentFillsIsAFaultAtTheNearestName) {
  const char* text = "TForm1 Form1 {\n  TEdit Edt1 {\n  }\n  TButton Button1 {\n  }\n}\n";
  const auto faults = CheckFormText(text, "TForm1");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(FaultLines("F.txt", text, faults),
            "F.txt:2:3: No component of the text fills the field \"Edit1\" of TForm1 (did you "
            "mean \"Edt1\"?)\n");
  // Far from every name, it is told at the root record.
  const char* none = "TForm1 Form1 {\n  TButton Button1 {\n  }\n}\n";
  EXPECT_EQ(FaultLines("F.txt", none, CheckFormText(none, "TForm1")),
            "F.txt:1:1: No component of the text fills the field \"Edit1\" of TForm1\n");
  EXPECT_TRUE(CheckFormText("TForm1 Form1 {\n  TEdit Edit1 {\n  }\n  TButton Button1 {\n"
                            "  }\n}\n",
                            "TForm1")
                  .empty());
}

// A form class derived from another reads its ancestor's description first, as it does when it
// is made: the inherited records of its own text find the components the ancestor's made.
class TDerivedProbeForm : public TProbeForm {
  PUBLISHED_CLASS
 public:
  using TProbeForm::TProbeForm;
};
}  // namespace
constinit const TClassInfo TDerivedProbeForm::classInfo{.name = "TDerivedProbeForm",
                                                        .parent = &TProbeForm::classInfo,
                                                        .create = CreatorOf<TDerivedProbeForm>()};
namespace {

TEST(Check, ADerivedFormReadsItsAncestorsDescriptionFirst) {
  TResourceList resources;
  resources.Add(RT_RCDATA, "TProbeForm",
                formtext::CompileText("TProbeForm Form {\n  TProbe Probe1 {\n  }\n}\n"));
  SetResources(&resources);
  EXPECT_EQ(Faults("TDerivedProbeForm Form {\n  [inherited] TProbe Probe1 {\n    Number = 1\n"
                   "  }\n}\n",
                   TDerivedProbeForm::classInfo),
            "");
  EXPECT_EQ(Faults("TDerivedProbeForm Form {\n  [inherited] TProbe Probe2 {\n  }\n}\n",
                   TDerivedProbeForm::classInfo),
            "2:15: Inherited component \"Probe2\" not found\n");
  SetResources(nullptr);
  // Without the ancestor's description there is nothing to inherit.
  EXPECT_EQ(Faults("TDerivedProbeForm Form {\n  [inherited] TProbe Probe1 {\n  }\n}\n",
                   TDerivedProbeForm::classInfo),
            "2:15: Inherited component \"Probe1\" not found\n");
}

// --- faults in the program's own form ---------------------------------------------------------

struct FaultCase {
  const char* name;
  const char* text;
  const char* faults;
};

const FaultCase kFaultCases[] = {
    {"none", "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Click\n  }\n}\n", ""},
    {"unknown_class", "TForm1 Form1 {\n  TButon Button1 {\n  }\n}\n",
     "2:3: Class \"TButon\" not found (did you mean \"TButton\"?)\n"},
    {"unknown_class_far_from_any", "TForm1 Form1 {\n  TSlider Slider1 {\n  }\n}\n",
     "2:3: Class \"TSlider\" not found\n"},
    {"unknown_property", "TForm1 Form1 {\n  TButton Button1 {\n    Foo = 1\n  }\n}\n",
     "3:5: Unknown property: \"Foo\" in class TButton\n"},
    {"misspelled_property", "TForm1 Form1 {\n  TButton Button1 {\n    Capton = \"x\"\n  }\n}\n",
     "3:5: Unknown property: \"Capton\" in class TButton (did you mean \"Caption\"?)\n"},
    {"property_case_ignored", "TForm1 Form1 {\n  caption = \"x\"\n}\n", ""},
    {"value_kind", "TForm1 Form1 {\n  Width = \"wide\"\n}\n",
     "2:11: Invalid value for property Width: it takes an integer of up to 32 bits or the name "
     "of an integer constant\n"},
    {"boolean", "TForm1 Form1 {\n  TButton Button1 {\n    Default = 1\n  }\n}\n",
     "3:15: Invalid value for property Default: it takes true or false\n"},
    {"enumeration_member", "TForm1 Form1 {\n  BorderStyle = bsSingel\n}\n",
     "2:17: Invalid value for property BorderStyle: \"bsSingel\" is not a member of the "
     "enumeration TFormBorderStyle (did you mean \"bsSingle\"?)\n"},
    {"enumeration_kind", "TForm1 Form1 {\n  BorderStyle = 1\n}\n",
     "2:17: Invalid value for property BorderStyle: it takes one of bsNone, bsSingle, bsSizeable, "
     "bsDialog, bsToolWindow, bsSizeToolWin\n"},
    {"colour_name", "TForm1 Form1 {\n  Color = clYelow\n}\n",
     "2:11: Invalid value for property Color: \"clYelow\" is not the name of an integer constant "
     "(did you mean \"clYellow\"?)\n"},
    {"colour_number", "TForm1 Form1 {\n  Color = int32 0x80000005\n}\n", ""},
    {"handler", "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Clik\n  }\n}\n",
     "3:15: Invalid value for property OnClick: TForm1 has no handler \"Button1Clik\" (did you "
     "mean \"Button1Click\"?)\n"},
    {"handler_of_another_kind", "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = 5\n  }\n}\n",
     "3:15: Invalid value for property OnClick: it takes nil or the name of a handler\n"},
    {"form_events_take_notify_handlers",
     "TForm1 Form1 {\n  OnCreate = Button1Click\n  OnShow = Button1Click\n  OnResize = nil\n"
     "  TButton Button1 {\n  }\n  TEdit Edit1 {\n  }\n}\n",
     ""},
    {"handler_of_another_signature",
     "TForm1 Form1 {\n  OnClose = Button1Click\n  TButton Button1 {\n  }\n  TEdit Edit1 {\n  "
     "}\n}\n",
     "2:13: Invalid value for property OnClose: the handler Button1Click of TForm1 takes a "
     "TNotifyEvent, and OnClose is a TCloseEvent\n"},
    {"constraints",
     "TForm1 Form1 {\n  Constraints.MinWidth = 200\n  Constraints.MaxHeight = 400\n"
     "  TButton Button1 {\n  }\n  TEdit Edit1 {\n  }\n}\n",
     ""},
    {"constraints_misspelled",
     "TForm1 Form1 {\n  TButton Button1 {\n    Constraints.MinWidht = 20\n  }\n}\n",
     "3:5: Unknown property: \"Constraints.MinWidht\" in class TSizeConstraints (did you mean "
     "\"MinWidth\"?)\n"},
    {"constraints_value", "TForm1 Form1 {\n  Constraints.MinHeight = \"tall\"\n}\n",
     "2:27: Invalid value for property MinHeight: it takes an integer of up to 32 bits or the "
     "name of an integer constant\n"},
    {"faults_in_text_order",
     "TForm1 Form1 {\n  Colr = clYellow\n  TButon Button1 {\n    Left = 8\n  }\n"
     "  TEdit Edit1 {\n    Text = 5\n  }\n}\n",
     "2:3: Unknown property: \"Colr\" in class TForm1 (did you mean \"Color\"?)\n"
     "3:3: Class \"TButon\" not found (did you mean \"TButton\"?)\n"
     "7:12: Invalid value for property Text: it takes a string\n"},
    {"inside_an_unknown_class_nothing_more",
     "TForm1 Form1 {\n  TButon Button1 {\n    Foo = 1\n  }\n}\n",
     "2:3: Class \"TButon\" not found (did you mean \"TButton\"?)\n"},
    // A text that does not compile cannot be read: its syntax fault is all there is to say.
    {"syntax_fault_alone", "TForm1 Form1 {\n  Colr = 1\n  Width = 1 2\n}\n",
     "3:13: expected a property or a child object\n"},
};

class FormFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(FormFaults, AreEachAtTheirNameOrValueWithASuggestion) {
  EXPECT_EQ(Faults(GetParam().text, TForm1::classInfo), GetParam().faults) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Check, FormFaults, testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Check, TheStoredFormTextHasNoFault) {
  // The library's own TForm stands in for the program's class, handlers left to the program.
  const char* text =
      "TForm1 Form1 {\n  Caption = \"Form1\"\n  TButton Button1 {\n    OnClick = Button1Click\n"
      "  }\n}\n";
  EXPECT_EQ(Faults(text, TForm::classInfo, THandlerCheck::Unchecked), "");
  EXPECT_NE(Faults(text, TForm::classInfo, THandlerCheck::Bound), "");
}

TEST(Check, ACutListEndsWithTheCountOfTheFaultsLeftOut) {
  std::string text = "TForm1 Form1 {\n";
  for (int i = 0; i < 100; ++i) text += "  Colr = 1\n";
  text += "}\n";
  const auto faults = CheckDescription(text, TForm1::classInfo, THandlerCheck::Bound, 50);
  ASSERT_EQ(faults.size(), 51u);
  EXPECT_EQ(FaultLines("F.txt", text, {faults[49], faults[50]}),
            "F.txt:51:3: Unknown property: \"Colr\" in class TForm1 (did you mean \"Color\"?)\n"
            "F.txt: (50 more faults left out)\n");
}

// --- suggestions ------------------------------------------------------------------------------

TEST(Suggestion, TakesTheNearestNameWithinASmallDistanceCaseIgnored) {
  const auto suggest = [](std::string_view name, std::vector<std::string_view> candidates) {
    TSuggestion s(name);
    for (auto c : candidates) s.Consider(c);
    return s.Text();
  };
  EXPECT_EQ(suggest("Capton", {"Caption", "Color"}), " (did you mean \"Caption\"?)");
  EXPECT_EQ(suggest("CAPTION", {"Caption"}), "");  // the name itself: nothing to suggest
  EXPECT_EQ(suggest("Tag", {"Top", "Tab"}), " (did you mean \"Tab\"?)");
  EXPECT_EQ(suggest("Xyz", {"Top", "Caption"}), "");
  EXPECT_EQ(suggest("clYelow", {"clYellow", "clNavy"}), " (did you mean \"clYellow\"?)");
  EXPECT_EQ(EditDistance("kitten", "SITTING"), 3u);
  EXPECT_EQ(EditDistance("", "abc"), 3u);
  // Edits are counted in characters, not bytes: "ó" is one character of two bytes.
  EXPECT_EQ(EditDistance("T\xC3\xB3p", "Top"), 1u);
  EXPECT_EQ(suggest("T\xC3\xB3p", {"Top", "Tag"}), " (did you mean \"Top\"?)");
  EXPECT_EQ(EditDistance("\xC3\xA9t\xC3\xA9", "\xC3\xA8te"), 2u);
}

}  // namespace
