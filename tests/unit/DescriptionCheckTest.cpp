// The check of a form text: every fault at its place, with the reader's verdict on every kind of
// property and value, and a near name suggested.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probes.h"
#include "ReadSupport.h"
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

// The one fault that reading passes over: a set member that the enumeration does not have.
TEST(Check, FaultsAnUnknownSetMemberThatReadingPassesOver) {
  const std::string text =
      "TProbeRoot Root {\n  TProbe Probe1 {\n    Options = [poRed, poPink]\n  }\n}\n";
  EXPECT_EQ(Faults(text, TProbeRoot::classInfo),
            "3:23: Invalid value for property Options: \"poPink\" is not a member of the set "
            "TProbeOption\n");
  TProbeRoot root(nullptr);
  EXPECT_EQ(ReadStream(root, formtext::CompileText(text)), "");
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
    {"set_member", "TForm1 Form1 {\n  BorderIcons = [biSystemMenu, biMinimise]\n}\n",
     "2:32: Invalid value for property BorderIcons: \"biMinimise\" is not a member of the set "
     "TBorderIcon (did you mean \"biMinimize\"?)\n"},
    {"colour_name", "TForm1 Form1 {\n  Color = clYelow\n}\n",
     "2:11: Invalid value for property Color: \"clYelow\" is not the name of an integer constant "
     "(did you mean \"clYellow\"?)\n"},
    {"colour_number", "TForm1 Form1 {\n  Color = int32 0x80000005\n}\n", ""},
    {"handler", "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = Button1Clik\n  }\n}\n",
     "3:15: Invalid value for property OnClick: TForm1 has no handler \"Button1Clik\" (did you "
     "mean \"Button1Click\"?)\n"},
    {"handler_of_another_kind", "TForm1 Form1 {\n  TButton Button1 {\n    OnClick = 5\n  }\n}\n",
     "3:15: Invalid value for property OnClick: it takes nil or the name of a handler\n"},
    {"faults_in_text_order",
     "TForm1 Form1 {\n  Colr = clYellow\n  TButon Button1 {\n    Left = 8\n  }\n"
     "  TEdit Edit1 {\n    Text = 5\n  }\n}\n",
     "2:3: Unknown property: \"Colr\" in class TForm1 (did you mean \"Color\"?)\n"
     "3:3: Class \"TButon\" not found (did you mean \"TButton\"?)\n"
     "7:12: Invalid value for property Text: it takes a string\n"},
    {"inside_an_unknown_class_nothing_more",
     "TForm1 Form1 {\n  TButon Button1 {\n    Foo = 1\n  }\n}\n",
     "2:3: Class \"TButon\" not found (did you mean \"TButton\"?)\n"},
    {"inherited_record_unchecked", "TForm1 Form1 {\n  [inherited] TButon Button1 {\n  }\n}\n", ""},
    {"syntax_fault_last", "TForm1 Form1 {\n  Colr = 1\n  Width = 1 2\n}\n",
     "2:3: Unknown property: \"Colr\" in class TForm1 (did you mean \"Color\"?)\n"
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

TEST(Check, StopsAtItsLimit) {
  std::string text = "TForm1 Form1 {\n";
  for (int i = 0; i < 100; ++i) text += "  Colr = 1\n";
  text += "}\n";
  EXPECT_EQ(CheckDescription(text, TForm1::classInfo, THandlerCheck::Bound, 50).size(), 50u);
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
}

}  // namespace
