// A saved form text read into the running form in place, as a program that follows its texts
// does: what the program and its user did stays wherever the text left it alone, what the text
// changed or dropped is what a fresh start with the new text has, and the form, its window and
// its controls' widgets stay.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "base/ClassRegistry.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Panel.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "embedded/Resources.h"
#include "formtext/Conversion.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/GtkForm.h"
#include "live/ChangesInPlace.h"
#include "live/FaultNotice.h"

using namespace classlib;

namespace {

// A program's form class: fields that the text fills, handlers that it binds.
class TWatchedForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
  TEdit* Edit1 = nullptr;
  TCheckBox* Alarm = nullptr;
  TButton* Button1 = nullptr;
  int clicks = 0, others = 0;
  void Clicked(TObject*) { ++clicks; }
  void Other(TObject*) { ++others; }
};

constexpr TFieldInfo kFields[] = {Field<&TWatchedForm::Edit1>("Edit1"),
                                  Field<&TWatchedForm::Alarm>("Alarm"),
                                  Field<&TWatchedForm::Button1>("Button1")};
constexpr THandlerInfo kHandlers[] = {Handler<&TWatchedForm::Clicked>("Clicked"),
                                      Handler<&TWatchedForm::Other>("Other")};
}  // namespace
constinit const TClassInfo TWatchedForm::classInfo{.name = "TWatchedForm",
                                                   .parent = &TForm::classInfo,
                                                   .create = CreatorOf<TWatchedForm>(),
                                                   .fields = kFields,
                                                   .handlers = kHandlers};
namespace {

std::string Stream(const std::string& text) {
  return formtext::CompileText(text);
}
std::span<const uint8_t> Bytes(const std::string& stream) {
  return {reinterpret_cast<const uint8_t*>(stream.data()), stream.size()};
}

// The text of the form: its properties, then its children.
std::string FormText(const std::string& properties, const std::string& children) {
  return "TWatchedForm WatchedForm {\n  Left = 60\n  Top = 40\n  Width = 320\n  Height = 240\n" +
         properties + children + "}\n";
}

const std::string kControls =
    "  TEdit Edit1 {\n    Left = 8\n    Top = 8\n    Width = 120\n    Height = 23\n"
    "    Text = \"20\"\n    TabOrder = 0\n  }\n"
    "  TCheckBox Alarm {\n    Left = 8\n    Top = 40\n    Width = 120\n    Height = 20\n"
    "    Caption = \"Alarm on\"\n    TabOrder = 1\n  }\n"
    "  TButton Button1 {\n    Left = 8\n    Top = 70\n    Width = 75\n    Height = 25\n"
    "    Caption = \"Count\"\n    OnClick = Clicked\n    TabOrder = 2\n  }\n"
    "  TMemo Log {\n    Left = 140\n    Top = 8\n    Width = 160\n    Height = 80\n"
    "    TabOrder = 3\n  }\n"
    "  TListBox Readings {\n    Left = 140\n    Top = 100\n    Width = 160\n    Height = 80\n"
    "    TabOrder = 4\n  }\n"
    "  TTrackBar Level {\n    Left = 8\n    Top = 100\n    Width = 120\n    Height = 30\n"
    "    Max = 50\n    TabOrder = 5\n  }\n"
    "  TTimer Tick {\n    Interval = 60000\n    OnTimer = Other\n  }\n";

// Each test's form, made from its first text as the program makes it, and shown.
class ChangesInPlace : public testing::Test {
 protected:
  void TearDown() override {
    delete form;
    Settle();
    SetResources(nullptr);
  }
  void Start(const std::string& text) {
    last = Stream(text);
    resources_ = std::make_unique<TResourceList>();
    resources_->Add(RT_RCDATA, "TWATCHEDFORM", last);
    SetResources(resources_.get());
    form = ConstructComponent<TWatchedForm>(nullptr);
    form->Show();
    window = GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->Window());
    ASSERT_TRUE(WaitForFocus(window));
    Settle();
  }
  // Reads the next text into the running form, as a good save does.
  void Save(const std::string& text) {
    const std::string next = Stream(text);
    const std::span<const uint8_t> before[] = {Bytes(last)}, after[] = {Bytes(next)};
    EXPECT_EQ(ReadChangesInPlace(*form, before, after), "");
    last = next;
    Settle();
  }
  template <class T>
  T& Named(std::string_view name) {
    TComponent* found = form->FindComponent(name);
    EXPECT_NE(found, nullptr) << name;
    EXPECT_TRUE(found && found->InheritsFrom(T::classInfo)) << name;
    return *static_cast<T*>(found);
  }

  TWatchedForm* form = nullptr;
  GtkWidget* window = nullptr;
  std::string last;

 private:
  std::unique_ptr<TResourceList> resources_;
};

// A field's entry: its outer widget, or the one that holds.
GtkWidget* Inner(const TWinControl& control) {
  GtkWidget* outer = static_cast<TGtkControlHandle*>(control.Handle())->Outer();
  return GTK_IS_ENTRY(outer) ? outer : gtk_bin_get_child(GTK_BIN(outer));
}

// The whole state that a user and a program give the controls of the examples stays through a
// save that changes something else: typed text with its caret and the focus, a checked box, a
// log, a list, a position, a caption the program set; the same objects, the same widgets.
TEST_F(ChangesInPlace, ASaveKeepsWhatTheProgramAndItsUserDid) {
  Start(FormText("  Caption = \"Monitor\"\n", kControls));
  TEdit* edit = form->Edit1;
  ASSERT_NE(edit, nullptr);
  GtkWidget* entry = Inner(*edit);
  edit->SetFocus();
  gtk_entry_set_text(GTK_ENTRY(entry), "typed by the user");
  gtk_editable_set_position(GTK_EDITABLE(entry), 5);
  Settle();
  ASSERT_EQ(edit->Text(), "typed by the user");
  form->Alarm->SetChecked(true);
  Named<TMemo>("Log").Lines()->Add("12:00 alarm");
  Named<TListBox>("Readings").Items()->Add("21.5");
  Named<TListBox>("Readings").SetItemIndex(0);
  Named<TTrackBar>("Level").SetPosition(30);
  form->Button1->SetCaption("Counted 3");
  gtk_window_resize(GTK_WINDOW(window), 400, 300);  // as the user would
  ASSERT_TRUE(PumpUntil([&] { return form->Width() == 400 && form->Height() == 300; }));

  Save(FormText("  Caption = \"Monitor 2\"\n", kControls +
                                                   "  TLabel Added {\n    Left = 8\n    Top = "
                                                   "140\n    Caption = \"new\"\n  }\n"));
  EXPECT_EQ(form->Caption(), "Monitor 2");
  EXPECT_EQ(form->Edit1, edit) << "the same component";
  EXPECT_EQ(Inner(*edit), entry) << "the same widget";
  EXPECT_EQ(edit->Text(), "typed by the user");
  EXPECT_EQ(gtk_editable_get_position(GTK_EDITABLE(entry)), 5);
  EXPECT_TRUE(gtk_widget_has_focus(entry));
  EXPECT_TRUE(form->Alarm->Checked());
  EXPECT_EQ(Named<TMemo>("Log").Lines()->Lines(), std::vector<std::string>{"12:00 alarm"});
  EXPECT_EQ(Named<TListBox>("Readings").Items()->Lines(), std::vector<std::string>{"21.5"});
  EXPECT_EQ(Named<TListBox>("Readings").ItemIndex(), 0);
  EXPECT_EQ(Named<TTrackBar>("Level").Position(), 30);
  EXPECT_EQ(form->Button1->Caption(), "Counted 3");
  EXPECT_EQ(form->Width(), 400) << "the size the user chose";
  EXPECT_EQ(form->Height(), 300);
  EXPECT_EQ(Named<TLabel>("Added").Caption(), "new");
  EXPECT_TRUE(Named<TLabel>("Added").HandleAllocated());

  // A save that makes many controls at once makes them off the screen: what the user had stays.
  std::string many = kControls;
  for (int i = 0; i < 40; ++i)
    many += "  TLabel L" + std::to_string(i) +
            " {\n    Left = 8\n    Top = " + std::to_string(140 + i) + "\n  }\n";
  Save(FormText("  Caption = \"Monitor 2\"\n", many));
  ASSERT_NE(form->FindComponent("L39"), nullptr);
  EXPECT_EQ(Inner(*edit), entry);
  EXPECT_TRUE(gtk_widget_has_focus(entry)) << "the focus stays through many new controls";
  EXPECT_EQ(gtk_editable_get_position(GTK_EDITABLE(entry)), 5);
  EXPECT_TRUE(gtk_widget_get_mapped(entry));
  EXPECT_TRUE(gtk_widget_get_mapped(
      static_cast<TGtkControlHandle*>(
          static_cast<TWinControl*>(form->FindComponent("Readings"))->Handle())
          ->Outer()));
  PressKey(window, GDK_KEY_x);
  EXPECT_EQ(edit->Text(), "typedx by the user") << "and the keys go to the field";
  gtk_entry_set_text(GTK_ENTRY(entry), "typed by the user");
  gtk_editable_set_position(GTK_EDITABLE(entry), 5);
  Settle();

  // What the text changes wins over what the program or the user did.
  std::string changed = kControls;
  changed.replace(changed.find("Text = \"20\""), 11, "Text = \"0\"");
  changed.replace(changed.find("Caption = \"Count\""), 17, "Caption = \"Add\"");
  Save(FormText("  Caption = \"Monitor 2\"\n", changed));
  EXPECT_EQ(edit->Text(), "0");
  EXPECT_EQ(form->Button1->Caption(), "Add");
  EXPECT_TRUE(form->Alarm->Checked()) << "still left alone";
  EXPECT_EQ(Named<TMemo>("Log").Lines()->Count(), 1);
  EXPECT_EQ(form->FindComponent("Added"), nullptr) << "gone with its record";
}

// A long list the program filled stays through a save that leaves it alone, and takes the text's
// items when the text gives it some.
TEST_F(ChangesInPlace, ALongListStaysUntilTheTextGivesItItems) {
  Start(FormText("", kControls));
  auto& list = Named<TListBox>("Readings");
  list.Items()->BeginUpdate();
  for (int i = 0; i < 10000; ++i) list.Items()->Add("reading " + std::to_string(i));
  list.Items()->EndUpdate();
  list.SetItemIndex(9999);
  Save(FormText("  Caption = \"Long\"\n", kControls));
  EXPECT_EQ(&Named<TListBox>("Readings"), &list);
  EXPECT_EQ(list.Items()->Count(), 10000);
  EXPECT_EQ(list.ItemIndex(), 9999);
  std::string given = kControls;
  given.replace(given.find("    TabOrder = 4\n"), 17,
                "    TabOrder = 4\n    Items.Strings = (\"one\", \"two\")\n");
  Save(FormText("  Caption = \"Long\"\n", given));
  EXPECT_EQ(list.Items()->Lines(), (std::vector<std::string>{"one", "two"}));
}

// Handlers follow the text: bound anew, bound to another, unbound when the text drops them;
// the program's fields follow the components.
TEST_F(ChangesInPlace, HandlersAndFieldsFollowTheText) {
  Start(FormText("", kControls));
  TButton* button = form->Button1;
  button->Click();
  EXPECT_EQ(form->clicks, 1);
  std::string other = kControls;
  other.replace(other.find("OnClick = Clicked"), 17, "OnClick = Other");
  Save(FormText("", other));
  button->Click();
  EXPECT_EQ(form->clicks, 1);
  EXPECT_EQ(form->others, 1);
  std::string none = kControls;
  none.erase(none.find("    OnClick = Clicked\n"), 22);
  Save(FormText("", none));
  button->Click();
  EXPECT_EQ(form->others, 1) << "no handler once the text has none";
  // The button's record gone, its field is empty; made again, filled.
  std::string without = kControls;
  const size_t at = without.find("  TButton Button1");
  without.erase(at, without.find("  TMemo") - at);
  Save(FormText("", without));
  EXPECT_EQ(form->Button1, nullptr);
  Save(FormText("", kControls));
  ASSERT_NE(form->Button1, nullptr);
  form->Button1->Click();
  EXPECT_EQ(form->clicks, 2);
}

// What a control shows and where, in tab and child order, with its parent: enough to tell two
// forms apart that a person would.
void Describe(const TWinControl& parent, std::ostream& out, int depth = 0) {
  for (const TControl* c : parent.Controls()) {
    out << std::string(size_t(depth) * 2, ' ') << c->ClassName() << ' ' << c->Name() << " ("
        << c->Left() << ',' << c->Top() << ' ' << c->Width() << 'x' << c->Height() << ") \""
        << c->Text() << "\" align " << int(c->Align()) << (c->Visible() ? "" : " hidden")
        << (c->Enabled() ? "" : " disabled");
    if (c->InheritsFrom(TWinControl::classInfo)) {
      const auto& w = static_cast<const TWinControl&>(*c);
      out << " tab " << w.TabOrder() << '\n';
      Describe(w, out, depth + 1);
    } else {
      out << '\n';
    }
  }
}
std::string Described(const TCustomForm& form) {
  std::ostringstream out;
  out << form.Name() << " \"" << form.Caption() << "\" " << form.Width() << 'x' << form.Height()
      << " colour " << form.Color() << '\n';
  Describe(form, out);
  return out.str();
}

struct TEditCase {
  const char* name;
  std::string before;
  std::string after;
};

const std::string kPanel =
    "  TPanel Top {\n    Align = alTop\n    Height = 40\n    Caption = \"\"\n"
    "    TButton Ok {\n      Left = 4\n      Top = 4\n      Caption = \"OK\"\n    }\n  }\n"
    "  TLabel Status {\n    Align = alBottom\n    Height = 20\n    Caption = \"ready\"\n  }\n"
    "  TMemo Log {\n    Align = alClient\n  }\n";

std::string Without(std::string text, const std::string& part) {
  text.erase(text.find(part), part.size());
  return text;
}
std::string Replaced(std::string text, const std::string& part, const std::string& by) {
  return text.replace(text.find(part), part.size(), by);
}

const TEditCase kEdits[] = {
    {"CaptionAndSizeDropped", FormText("  Caption = \"Tally\"\n  Color = clYellow\n", kPanel),
     FormText("", Without(kPanel, "    Height = 40\n"))},
    {"AControlAddedBetweenAligned", FormText("", kPanel),
     FormText("", Replaced(kPanel, "  TLabel Status",
                           "  TPanel Middle {\n    Align = alTop\n    Height = 30\n  }\n"
                           "  TLabel Status"))},
    {"AControlRemoved", FormText("", kPanel),
     FormText("", Without(kPanel,
                          "  TLabel Status {\n    Align = alBottom\n    Height = 20\n"
                          "    Caption = \"ready\"\n  }\n"))},
    {"AClassChanged", FormText("", kPanel),
     FormText("", Replaced(kPanel, "TLabel Status {\n    Align = alBottom\n    Height = 20\n",
                           "TButton Status {\n    Align = alBottom\n    Height = 20\n"))},
    {"AControlMovedIntoAPanel",
     FormText("", kPanel + "  TButton Loose {\n    Left = 200\n    Top = 100\n  }\n"),
     FormText("", Replaced(kPanel, "      Caption = \"OK\"\n    }\n",
                           "      Caption = \"OK\"\n    }\n    TButton Loose {\n      Left = "
                           "100\n      Top = 4\n    }\n"))},
    {"AlignedControlsSwapped",
     FormText("",
              "  TPanel A {\n    Align = alTop\n    Height = 20\n  }\n"
              "  TPanel B {\n    Align = alTop\n    Height = 50\n  }\n"),
     FormText("",
              "  TPanel B {\n    Align = alTop\n    Height = 50\n  }\n"
              "  TPanel A {\n    Align = alTop\n    Height = 20\n  }\n")},
    {"EverythingNew", FormText("", ""), FormText("  Caption = \"All new\"\n", kPanel)},
    {"EverythingGone", FormText("", kPanel), FormText("", "")},
};

class ChangesInPlaceEdits : public ChangesInPlace, public testing::WithParamInterface<TEditCase> {};

// With nothing done to the form between, a save read in place gives what a fresh start with the
// new text gives.
TEST_P(ChangesInPlaceEdits, GiveWhatAFreshStartGives) {
  const TEditCase& edit = GetParam();
  Start(edit.before);
  Save(edit.after);
  const std::string read = Described(*form);
  delete form;
  form = nullptr;
  Start(edit.after);
  EXPECT_EQ(read, Described(*form));
}

INSTANTIATE_TEST_SUITE_P(Texts, ChangesInPlaceEdits, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The faults of a save are the form's one notice, below its controls: each faulty save takes it
// over, a thousand of them take no memory, and the controls stay where they are.
TEST_F(ChangesInPlace, AThousandFaultySavesShareOneNotice) {
  Start(FormText("", kControls));
  const int32_t left = form->Button1->Left(), top = form->Button1->Top();
  const int count = form->ComponentCount();
  const auto faulty = [&](int i) {
    ShowFaults(*form, "TWatchedForm.txt:" + std::to_string(i) +
                          ":5: Unknown property: \"Stp\"\n"
                          "TWatchedForm.txt:9:5: a second fault\nTWatchedForm.txt:10:5: a third\n"
                          "TWatchedForm.txt:11:5: a fourth\nTWatchedForm.txt:12:5: a fifth\n");
  };
  faulty(1);
  Settle();
  EXPECT_EQ(form->Notice(),
            "TWatchedForm.txt:1:5: Unknown property: \"Stp\"\nTWatchedForm.txt:9:5: a second "
            "fault\nTWatchedForm.txt:10:5: a third\n2 more faults on standard error");
  int width = 0, height = 0;
  EXPECT_TRUE(PumpUntil([&] {
    gtk_window_get_size(GTK_WINDOW(window), &width, &height);
    return height > form->Height();
  })) << "the window grows by the notice";
  for (int i = 0; i < 100; ++i) faulty(i);  // the toolkit's caches fill
  Settle();
  const size_t before = ResidentBytes();
  for (int i = 0; i < 1000; ++i) {
    faulty(i);
    if (i % 100 == 0) Settle();
  }
  Settle();
  const size_t after = ResidentBytes();
  if (kResidentMemoryTells) {
    EXPECT_LE(after, before + (256u << 10)) << before << " bytes before";
  }
  std::printf("resident memory: %zu KiB before 1000 faulty saves, %zu KiB after\n", before >> 10,
              after >> 10);
  EXPECT_EQ(form->ComponentCount(), count) << "no component of its own";
  EXPECT_EQ(form->Button1->Left(), left);
  EXPECT_EQ(form->Button1->Top(), top);
  form->SetNotice({});
  Settle();
  int widthAfter = 0, heightAfter = 0;
  EXPECT_TRUE(PumpUntil([&] {
    gtk_window_get_size(GTK_WINDOW(window), &widthAfter, &heightAfter);
    return heightAfter == form->Height();
  })) << heightAfter
      << " against " << form->Height();
}

// What cannot be read in place is said, and nothing is touched.
TEST_F(ChangesInPlace, NamesakesAreMadeAgainByTheCaller) {
  Start(FormText("", kControls));
  form->Edit1->SetText("kept");
  const std::string next = Stream(FormText("", kControls + "  TLabel edit1 {\n  }\n"));
  const std::span<const uint8_t> before[] = {Bytes(last)}, after[] = {Bytes(next)};
  EXPECT_EQ(ReadChangesInPlace(*form, before, after), "two components are named edit1");
  EXPECT_EQ(form->Edit1->Text(), "kept");
  EXPECT_EQ(form->FindComponent("edit1"), form->Edit1);
}

// A save costs what it changes, side by side with the least work that gives the same: a change
// of one control among thousands costs what the program's own code making that change costs
// (the toolkit lays out and draws the whole window again), and a save that makes them all costs
// what a fresh start with them costs, within a small factor (the toolkit's own cost of so many
// widgets, more than linear in their number).
TEST_F(ChangesInPlace, ASaveCostsWhatItChanges) {
#if !defined(NDEBUG) || defined(GUI_TEST_ADDRESS_SANITIZER) || defined(GUI_TESTS_EMULATED)
  GTEST_SKIP() << "costs are those of a release build on the machine's own processor";
#endif
  const auto buttons = [](int count, const char* caption) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += "  TButton B" + std::to_string(i) + " {\n    Left = " + std::to_string(i % 40 * 8) +
              "\n    Top = " + std::to_string(i / 40 * 2) + "\n    Caption = \"" + caption +
              "\"\n    OnClick = Clicked\n  }\n";
    return text;
  };
  const auto seconds = [](const auto& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const std::string many = FormText("", buttons(4000, "a"));
  const double fresh = seconds([&] { Start(many); });
  const double floor = seconds([&] {
    auto* label = ConstructComponent<TLabel>(form);
    label->SetParent(form);
    form->SetCaption("set");
    Settle();
    delete label;
  });
  Settle();
  const double one = seconds([&] {
    Save(FormText("  Caption = \"changed\"\n", buttons(4000, "a") + "  TLabel Added {\n  }\n"));
  });
  EXPECT_EQ(form->Caption(), "changed");
  ASSERT_NE(form->FindComponent("Added"), nullptr);
  const double none = seconds([&] { Save(FormText("", "")); });
  EXPECT_EQ(form->ComponentCount(), 0);
  const double all = seconds([&] { Save(FormText("", buttons(4000, "b"))); });
  EXPECT_EQ(Named<TButton>("B3999").Caption(), "b");
  std::printf(
      "4,000 buttons: a fresh start %.3f s; the program adding a label %.4f s, a save "
      "that adds one %.4f s, that frees them all %.3f s, that makes them all %.3f s\n",
      fresh, floor, one, none, all);
  EXPECT_LT(one, 2 * floor + 0.05);
  EXPECT_LT(none, fresh + 0.1);
  EXPECT_LT(all, 2.5 * fresh + 0.1);
}

}  // namespace
