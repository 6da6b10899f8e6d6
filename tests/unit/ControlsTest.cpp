// The controls, the timer and the string lists as data, without a display: their published
// properties read from descriptions and checked as reading refuses them, string lists, Align,
// radio groups, ranges, and the timer on the GLib main loop.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ReadSupport.h"
#include "RoundTrip.h"
#include "base/ExceptionHook.h"
#include "base/Strings.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/CustomForm.h"
#include "controls/Dialogs.h"
#include "controls/Edit.h"
#include "controls/FileDialogs.h"
#include "controls/GroupBox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Menus.h"
#include "controls/PageControl.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/SpinEdit.h"
#include "controls/StatusBar.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "formcheck/DescriptionCheck.h"

using namespace classlib;

namespace {

// A form read from `text` (the library's classes only), and what reading said.
struct TReadForm {
  // The references that Get hands out point into this form, so keep the TReadForm alive while
  // using them.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  std::string error;
  template <class T>
  T& Get(std::string_view name) const {
    // The ASSERT macros of gtest need a function that returns void, so these checks record a
    // failure and go on to the cast. Ask for a name the text holds, with its own class or an
    // ancestor of it.
    TComponent* c = form->FindComponent(name);
    EXPECT_NE(c, nullptr) << name;
    EXPECT_TRUE(c && c->InheritsFrom(T::classInfo)) << name;
    return *static_cast<T*>(c);
  }
};
TReadForm ReadText(const std::string& text) {
  TReadForm r;
  // The text is compiled to stream bytes first, so a test covers both the text compiler and the
  // reader. After an error the form is still returned, holding whatever was read before the
  // failure.
  r.error = ReadStream(*r.form, CompileText(text));
  return r;
}
std::string Form(const std::string& body) {
  // Expected places in the tests are counted from this 300 by 200 size: a panel 60 high along the
  // bottom, for example, lies at 200 - 60 = 140.
  return "TForm Form1 {\n  Width = 300\n  Height = 200\n" + body + "}\n";
}

// The text of a form through formc and back: the bytes again exactly, and no fault of the check;
// answers the decompiled text (empty when it did not decompile).
std::string ExpectRoundTripAndCheck(const std::string& formText) {
  const std::string bytes = CompileText(formText);
  const auto text = Decompile(bytes);
  EXPECT_TRUE(text);
  // A function with a result cannot use ASSERT_TRUE, so it leaves by hand before the empty
  // optional is dereferenced.
  if (!text) return {};
  EXPECT_EQ(CompileText(*text), bytes);
  EXPECT_EQ(Decompile(CompileText(*text)), text);
  EXPECT_TRUE(CheckDescription(*text, TForm::classInfo, THandlerCheck::Unchecked).empty());
  return *text;
}

// Counts the calls of a handler and remembers their senders.
struct THandlerLog : TObject {
  std::vector<TObject*> senders;
  // An event is an object and a plain function, so the object arrives as a TObject and is cast
  // back. The cast holds because Event() pairs this function with a THandlerLog; the log must be
  // alive whenever the event runs.
  static void Note(TObject& self, TObject* sender) {
    static_cast<THandlerLog&>(self).senders.push_back(sender);
  }
  TNotifyEvent Event() { return {this, &THandlerLog::Note}; }
};

}  // namespace

// --- reading each control ---------------------------------------------------------------------

// A property of every new control, each away from its default.
const std::string kEveryControl = R"(  TLabel Label1 {
    Caption = "Reading"
    Alignment = taCenter
    WordWrap = true
    AutoSize = false
    Color = clRed
  }
  TCheckBox CheckBox1 { Caption = "Log"  Checked = true  TabOrder = 2 }
  TGroupBox Units {
    Caption = "Unit"
    TRadioButton Celsius { Caption = "C"  Checked = true }
    TRadioButton Fahrenheit { Caption = "F" }
  }
  TPanel Panel1 { BevelOuter = bvLowered  Caption = "P" }
  TMemo Memo1 {
    Lines.Strings = ("one", "two")
    ReadOnly = true
    WordWrap = false
    ScrollBars = ssBoth
  }
  TListBox ListBox1 {
    ItemIndex = 1
    Items.Strings = ("b", "a", "c")
    Sorted = true
  }
  TTrackBar TrackBar1 { Position = 8  Min = 1  Max = 10  Orientation = trVertical }
  TProgressBar ProgressBar1 { Max = 50  Position = 25  Orientation = pbVertical }
  TTimer Timer1 { Interval = 250  Enabled = false }
)";

// The text stores some values before the ones they depend on, such as ItemIndex before Items and
// Sorted, so this also tests that a control settles them only after its whole record is read.
TEST(Controls, ReadEveryPublishedPropertyFromADescription) {
  const TReadForm r = ReadText(Form(kEveryControl));
  ASSERT_EQ(r.error, "");
  const auto& label = r.Get<TLabel>("Label1");
  EXPECT_EQ(label.Caption(), "Reading");
  EXPECT_EQ(label.Alignment(), taCenter);
  EXPECT_TRUE(label.WordWrap());
  EXPECT_FALSE(label.AutoSize());
  EXPECT_EQ(label.Color(), clRed);
  EXPECT_FALSE(label.TabStop()) << "a label takes no focus";
  const auto& check = r.Get<TCheckBox>("CheckBox1");
  EXPECT_EQ(check.Caption(), "Log");
  EXPECT_TRUE(check.Checked());
  EXPECT_EQ(check.TabOrder(), 2);
  const auto& units = r.Get<TGroupBox>("Units");
  EXPECT_EQ(units.Caption(), "Unit");
  ASSERT_EQ(units.Controls().size(), 2u) << "nested records are the group's children";
  EXPECT_TRUE(r.Get<TRadioButton>("Celsius").Checked());
  EXPECT_FALSE(r.Get<TRadioButton>("Fahrenheit").Checked());
  EXPECT_EQ(r.Get<TRadioButton>("Celsius").Parent(), &units);
  EXPECT_EQ(r.Get<TPanel>("Panel1").BevelOuter(), bvLowered);
  EXPECT_EQ(r.Get<TPanel>("Panel1").Caption(), "P");
  auto& memo = r.Get<TMemo>("Memo1");
  EXPECT_EQ(memo.Lines()->Lines(), (std::vector<std::string>{"one", "two"}));
  // The lines are joined with a newline between them and none after the last.
  EXPECT_EQ(memo.Text(), "one\ntwo");
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_FALSE(memo.WordWrap());
  EXPECT_EQ(memo.ScrollBars(), ssBoth);
  auto& list = r.Get<TListBox>("ListBox1");
  // The text lists b, a, c and sets Sorted after them. The stored index 1 counts in the sorted
  // list, so it picks b and not a.
  EXPECT_EQ(list.Items()->Lines(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list.ItemIndex(), 1) << "an index stored before the items";
  EXPECT_TRUE(list.Sorted());
  const auto& track = r.Get<TTrackBar>("TrackBar1");
  EXPECT_EQ(track.Position(), 8) << "a position stored before the range";
  EXPECT_EQ(track.Min(), 1);
  EXPECT_EQ(track.Orientation(), trVertical);
  const auto& bar = r.Get<TProgressBar>("ProgressBar1");
  // Min keeps its default of 0, so the fraction is (25 - 0) / (50 - 0) = 0.5.
  EXPECT_DOUBLE_EQ(bar.Fraction(), 0.5);
  EXPECT_EQ(bar.Orientation(), pbVertical);
  const auto& timer = r.Get<TTimer>("Timer1");
  EXPECT_EQ(timer.Interval(), 250);
  EXPECT_FALSE(timer.Enabled());
}

TEST(Controls, DefaultsAreThoseOfTheirTables) {
  TForm form(nullptr);
  // These controls are temporaries and locals owned by the form, yet they die before it. That
  // works because a destroyed component leaves its owner's list; otherwise the form would free it
  // a second time.
  EXPECT_TRUE(TLabel(&form).AutoSize());
  EXPECT_EQ(TLabel(&form).Alignment(), taLeftJustify);
  EXPECT_EQ(TPanel(&form).BevelOuter(), bvRaised);
  EXPECT_TRUE(TMemo(&form).WordWrap());
  EXPECT_EQ(TMemo(&form).ScrollBars(), ssNone);
  EXPECT_EQ(TListBox(&form).ItemIndex(), -1);
  const TTrackBar track(&form);
  EXPECT_EQ(std::tuple(track.Min(), track.Max(), track.Position()), std::tuple(0, 10, 0));
  const TProgressBar bar(&form);
  EXPECT_EQ(std::tuple(bar.Min(), bar.Max(), bar.Position()), std::tuple(0, 100, 0));
  const TTimer timer(&form);
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(TLabel(&form).Align(), alNone);
}

// A form's events and the constraints of a form and of a control, read from a description:
// the constraints hold the sizes stored before and after them.
TEST(Controls, FormEventsAndConstraintsReadFromADescription) {
  const TReadForm r = ReadText(
      "TForm Form1 {\n  Width = 100\n  Height = 900\n  Constraints.MinWidth = 250\n"
      "  Constraints.MaxHeight = 400\n  Position = poMainFormCenter\n  OnClose = nil\n"
      "  TButton OK {\n    Constraints.MinWidth = 60\n    Constraints.MaxWidth = 90\n"
      "    Width = 20\n    Default = true\n    Cancel = true\n    ModalResult = mrOk\n  }\n}\n");
  ASSERT_EQ(r.error, "");
  // The stored 100 is raised to the minimum of 250, and the stored height of 900 is lowered to the
  // maximum of 400.
  EXPECT_EQ(r.form->Width(), 250) << "a size stored before the constraints";
  EXPECT_EQ(r.form->Height(), 400);
  EXPECT_EQ(r.form->Position(), poMainFormCenter);
  const auto& ok = r.Get<TButton>("OK");
  // The stored 20 lies below the minimum of 60. Here the constraints are known before the width is
  // read, the opposite order to the form's.
  EXPECT_EQ(ok.Width(), 60) << "a size stored after the constraints";
  EXPECT_TRUE(ok.Default());
  EXPECT_TRUE(ok.Cancel());
  EXPECT_EQ(ok.ModalResult(), mrOk);
  // Setting Cancel on the button is enough for the form to find it; the text has no property of
  // the form for this.
  EXPECT_EQ(r.form->CancelButton(), &ok);
  // The constraints hold for later changes too: the height is cut to 400 again, while the width
  // has only a minimum and takes the whole 5000.
  r.form->SetBounds(0, 0, 5000, 5000);
  EXPECT_EQ(r.form->Width(), 5000) << "no largest width";
  EXPECT_EQ(r.form->Height(), 400);
  // Only the reference is const, not the button, so changing it through the cast is well defined.
  auto& button = const_cast<TButton&>(ok);
  button.SetWidth(500);
  EXPECT_EQ(button.Width(), 90);
  // A maximum below the minimum gives way to it.
  button.Constraints()->SetMaxWidth(10);
  // The new limit is applied at once, without another SetWidth: the width goes from 90 to the
  // minimum of 60, not to 10.
  EXPECT_EQ(button.Width(), 60);
  const std::string text = Form(
      "  Constraints.MinWidth = 200\n  Constraints.MaxHeight = 400\n  BorderStyle = bsDialog\n"
      "  Position = poOwnerFormCenter\n  TButton B {\n    Constraints.MinHeight = 30\n  }\n");
  const std::string decompiled = ExpectRoundTripAndCheck(text);
  // A property of a subobject must come back under its dotted name.
  EXPECT_NE(decompiled.find("Constraints.MinWidth = 200"), std::string::npos) << decompiled;
}

// Closing a form without a widget set or application: no close query refuses, the close action
// of a form that is no main form hides it; a handler may refuse or keep it.
TEST(Controls, CloseAsksOnCloseQueryAndDoesWhatOnCloseAnswers) {
  // Plays the user's part: each handler notes that it was asked and then writes the test's chosen
  // answer into the argument passed by reference. The test changes canClose and action between the
  // calls of Close.
  struct TAnswers : TObject {
    bool canClose = true;
    TCloseAction action = caHide;
    std::vector<std::string> asked;
    static void Query(TObject& self, TObject*, bool& canClose) {
      auto& a = static_cast<TAnswers&>(self);
      a.asked.push_back("query");
      canClose = a.canClose;
    }
    static void Close(TObject& self, TObject*, TCloseAction& action) {
      auto& a = static_cast<TAnswers&>(self);
      // Noted before the overwrite, so the word shows the action the form proposes. That is why
      // the log has caHide even for the round that answers caNone.
      a.asked.push_back(std::string("close ") + std::string(TCloseActionInfo.NameOf(action)));
      action = a.action;
    }
  } answers;
  TForm form(nullptr);
  form.SetOnCloseQuery({&answers, &TAnswers::Query});
  form.SetOnClose({&answers, &TAnswers::Close});
  form.SetVisible(true);
  answers.canClose = false;
  form.Close();
  EXPECT_TRUE(form.Visible()) << "refused";
  answers.canClose = true;
  answers.action = caNone;
  form.Close();
  EXPECT_TRUE(form.Visible()) << "kept by caNone";
  answers.action = caHide;
  form.Close();
  EXPECT_FALSE(form.Visible());
  // Three calls of Close give five entries, because the first one stops at the refused query and
  // never reaches OnClose.
  EXPECT_EQ(answers.asked,
            (std::vector<std::string>{"query", "query", "close caHide", "query", "close caHide"}));
  // The failure must be an exception, since a returned number could be taken for the user's
  // answer.
  EXPECT_THROW(form.ShowModal(), EInvalidOperation) << "no widget set to run a modal loop on";
}

// Combo boxes and spin edits from a description: values stored before what bounds them are
// taken once the record is read, an index wins over a text, a list's text picks its item.
TEST(Controls, ComboBoxesAndSpinEditsReadFromADescription) {
  const std::string body =
      "  TComboBox Units {\n    Style = csDropDownList\n    Text = \"F\"\n"
      "    Items.Strings = (\"C\", \"F\", \"K\")\n  }\n"
      "  TComboBox Field {\n    ItemIndex = 2\n    Text = \"typed\"\n"
      "    Items.Strings = (\"b\", \"a\", \"c\")\n    Sorted = true\n  }\n"
      "  TComboBox Free {\n    Text = \"not an item\"\n    Items.Strings = (\"x\")\n  }\n"
      "  TSpinEdit Level {\n    Value = 9\n    MinValue = 1\n    MaxValue = 5\n"
      "    Increment = 2\n  }\n";
  const TReadForm r = ReadText(Form(body));
  ASSERT_EQ(r.error, "");
  auto& units = r.Get<TComboBox>("Units");
  // The text F is stored before the items, so it is looked up once they are known: in C, F, K it
  // is item 1.
  EXPECT_EQ(units.ItemIndex(), 1);
  EXPECT_EQ(units.Text(), "F");
  units.SetText("nothing of the list");
  // With the list style, a text that matches no item clears the choice, so index and text stay in
  // step.
  EXPECT_EQ(units.ItemIndex(), -1);
  EXPECT_EQ(units.Text(), "") << "a list's text is always an item's";
  auto& field = r.Get<TComboBox>("Field");
  EXPECT_EQ(field.Items()->Lines(), (std::vector<std::string>{"a", "b", "c"}));
  // Index 2 counts in the sorted list a, b, c and so picks c, and the stored text "typed" gives
  // way to it.
  EXPECT_EQ(field.ItemIndex(), 2);
  EXPECT_EQ(field.Text(), "c");
  field.SetText("b");
  EXPECT_EQ(field.ItemIndex(), 1) << "a field's text that is an item's picks it";
  auto& free = r.Get<TComboBox>("Free");
  // This box has no list style, so a text outside the items is kept with index -1, and clearing
  // the items below leaves it alone too.
  EXPECT_EQ(free.ItemIndex(), -1);
  EXPECT_EQ(free.Text(), "not an item");
  free.Items()->Clear();
  EXPECT_EQ(free.Text(), "not an item");
  const auto& level = r.Get<TSpinEdit>("Level");
  // The stored 9 is cut to MaxValue, which is read after it.
  EXPECT_EQ(level.Value(), 5);
  EXPECT_EQ(level.Increment(), 2);
  ExpectRoundTripAndCheck(Form(body));
}

// A PNG of `width` by `height` pixels, red, written by gdk-pixbuf's own encoder.
std::string Png(int width, int height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  // The colour is packed as red, green, blue, alpha, so this is opaque red.
  gdk_pixbuf_fill(pixbuf, 0xFF0000FF);
  gchar* buffer = nullptr;
  gsize size = 0;
  // The first null asks for no error details and the second ends the list of encoder options. The
  // buffer is allocated by gdk-pixbuf and belongs to the caller.
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", nullptr, nullptr));
  // The size is passed because PNG data contain zero bytes, at which a plain C string would end.
  std::string file(buffer, size);
  g_free(buffer);
  g_object_unref(pixbuf);
  return file;
}

// The text form of binary data: binary { hex }.
std::string BinaryText(std::string_view bytes) {
  std::string text = "binary {";
  // The bytes are taken as unsigned: where char is signed, a byte such as 0x89 would be negative
  // and its shift would give a negative index. Here it gives digits 8 and 9.
  for (const unsigned char c : bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text + "}";
}

TEST(Controls, PagesStatusBarsAndImagesReadFromADescription) {
  const std::string png = Png(40, 20);
  // ActivePage names the sheet Second before that sheet's record appears, so the reference can
  // only be resolved after the children are read.
  const std::string body =
      "  TPageControl Pages {\n    Left = 8\n    Width = 280\n    Height = 150\n"
      "    ActivePage = Second\n    OnChange = nil\n"
      "    TTabSheet First {\n      Caption = \"&First\"\n"
      "      TCheckBox Check1 {\n        Caption = \"On\"\n      }\n    }\n"
      "    TTabSheet Second {\n      Caption = \"&Second\"\n      Width = 272\n"
      "      Height = 120\n    }\n  }\n"
      "  TStatusBar Status {\n    SimpleText = \"ready\"\n"
      "    Panels = collection {\n      item {\n        Text = \"notes.txt\"\n"
      "        Width = 120\n      }\n      item {\n        Text = \"3 lines\"\n"
      "        Alignment = taRightJustify\n      }\n    }\n  }\n"
      "  TImage Logo {\n    Picture = " +
      BinaryText(png) + "\n    Stretch = true\n    Proportional = true\n    Center = true\n  }\n";
  const TReadForm r = ReadText(Form(body));
  ASSERT_EQ(r.error, "");
  auto& pages = r.Get<TPageControl>("Pages");
  auto& first = r.Get<TTabSheet>("First");
  auto& second = r.Get<TTabSheet>("Second");
  // The pages stand in the order of their records, which is what TabIndex counts: Second is page
  // 1.
  EXPECT_EQ(pages.Pages(), (std::vector<TTabSheet*>{&first, &second}));
  EXPECT_EQ(pages.ActivePage(), &second);
  EXPECT_EQ(pages.TabIndex(), 1);
  EXPECT_EQ(second.PageControl(), &pages);
  EXPECT_EQ(first.Caption(), "&First");
  EXPECT_EQ(r.Get<TCheckBox>("Check1").Parent(), &first) << "a sheet is a container";
  EXPECT_EQ(second.ClientWidth(), 272) << "the size the sheet's children were placed on";

  auto& status = r.Get<TStatusBar>("Status");
  EXPECT_EQ(status.SimpleText(), "ready");
  ASSERT_EQ(status.Panels()->Count(), 2);
  EXPECT_EQ((*status.Panels())[0].Text(), "notes.txt");
  EXPECT_EQ((*status.Panels())[0].Width(), 120);
  // The second item stores no width, so this is the default and not something carried over from
  // the first item's 120.
  EXPECT_EQ((*status.Panels())[1].Width(), 50) << "a panel's width by default";
  EXPECT_EQ((*status.Panels())[1].Alignment(), taRightJustify);
  // There are two panels and SimplePanel is not set, so the simple text is kept but not shown.
  EXPECT_FALSE(status.ShowsSimpleText());
  EXPECT_EQ(status.Align(), alBottom);
  EXPECT_EQ(status.Top(), 200 - status.Height()) << "along the bottom of the form";

  auto& logo = r.Get<TImage>("Logo");
  // The property keeps the file's bytes exactly as given, beside the decoded image. This is what
  // lets the picture be written back unchanged.
  EXPECT_EQ(std::string(logo.Picture().begin(), logo.Picture().end()), png);
  // This must be an ASSERT, since the next line dereferences the image.
  ASSERT_TRUE(logo.Image());
  EXPECT_EQ((std::array{logo.Image()->width, logo.Image()->height}), (std::array{40, 20}));
  EXPECT_TRUE(logo.Stretch() && logo.Proportional() && logo.Center());
  ExpectRoundTripAndCheck(Form(body));
}

TEST(PageControl, TheActivePageFollowsThePagesAndOnlyTheUserRunsOnChange) {
  const TReadForm r =
      ReadText(Form("  TPageControl Pages {\n    TabIndex = 2\n    TTabSheet A {\n    }\n"
                    "    TTabSheet B {\n    }\n    TTabSheet C {\n    }\n  }\n"
                    "  TPageControl Empty {\n  }\n  TPanel Other {\n  }\n"));
  ASSERT_EQ(r.error, "");
  auto& pages = r.Get<TPageControl>("Pages");
  auto& a = r.Get<TTabSheet>("A");
  auto& b = r.Get<TTabSheet>("B");
  // Index 2 means nothing until the third sheet is read, so it has to be remembered and applied at
  // the end.
  EXPECT_EQ(pages.TabIndex(), 2) << "an index stored before its pages";
  EXPECT_EQ(r.Get<TPageControl>("Empty").ActivePage(), nullptr);
  EXPECT_EQ(r.Get<TPageControl>("Empty").TabIndex(), -1);
  THandlerLog log;
  // The handler is set before the changes that follow, so the empty log further down shows that
  // SetTabIndex and SetActivePage do not run it.
  pages.SetOnChange(log.Event());
  pages.SetTabIndex(0);
  EXPECT_EQ(pages.ActivePage(), &a);
  pages.SetTabIndex(7);
  EXPECT_EQ(pages.ActivePage(), nullptr) << "an index outside the pages shows none";
  pages.SetActivePage(&a);
  // Being owned by the same form is not enough to be a page; the parent decides. The sheet is a
  // local declared after the form, so it is gone before the form is.
  TTabSheet elsewhere(r.form.get());
  elsewhere.SetParent(&r.Get<TPanel>("Other"));
  pages.SetActivePage(&elsewhere);
  EXPECT_EQ(pages.ActivePage(), nullptr) << "a sheet of another parent is no page of this one";
  EXPECT_EQ(elsewhere.PageIndex(), -1);
  EXPECT_TRUE(log.senders.empty()) << "the program's changes are not the user's";
  // Picked stands for the user's choice of a tab. Unlike the setters it runs OnChange, once and
  // with the page control as the sender.
  pages.Picked(&b);
  EXPECT_EQ(pages.ActivePage(), &b);
  EXPECT_EQ(log.senders, std::vector<TObject*>{&pages});
  pages.Picked(&b);
  EXPECT_EQ(log.senders.size(), 1u) << "the page shown already is no change";
  // The deleted sheet has to leave both the page list and the active page, or the control would
  // keep a dangling pointer. The reference b must not be used after this.
  delete &b;
  EXPECT_EQ(pages.ActivePage(), &a) << "the active page gone, the first is shown";
  // A and C are left; the sheet on the panel was never counted.
  EXPECT_EQ(pages.PageCount(), 2);
}

TEST(Image, ThePictureLiesAsItsPropertiesSay) {
  // One arrangement of the three flags, the size of the control and the place expected for the
  // picture, as x, y, width and height.
  struct TCase {
    const char* name;
    bool stretch, proportional, center;
    int32_t width, height;
    // Centring halves the room left over: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40. In a
    // smaller control that room is negative, so (20 - 40) / 2 gives -10 and the picture sticks out
    // on both sides.
    TImage::TPlace place;
  };
  // The picture is 40 by 20.
  const TCase cases[] = {
      {"own size", false, false, false, 100, 100, {0, 0, 40, 20}},
      {"centred", false, false, true, 100, 100, {30, 40, 40, 20}},
      {"stretched", true, false, false, 100, 30, {0, 0, 100, 30}},
      {"larger keeping its shape", true, true, false, 100, 100, {0, 0, 100, 50}},
      {"taller than wide", true, true, true, 10, 100, {0, 47, 10, 5}},
      {"smaller keeping its shape", false, true, false, 20, 20, {0, 0, 20, 10}},
      {"proportional, fitting already", false, true, true, 100, 100, {30, 40, 40, 20}},
      {"in a control of no size", true, true, false, 0, 0, {0, 0, 40, 20}},
      {"centred in a smaller control", false, false, true, 20, 10, {-10, -5, 40, 20}},
  };
  TImage image(nullptr);
  EXPECT_EQ(image.PicturePlace(10, 10), (TImage::TPlace{0, 0, 0, 0})) << "no picture";
  const std::string png = Png(40, 20);
  image.SetPicture({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
  // Keeping the shape takes the smaller of the two scales: in 100 by 100 these are 2.5 and 5,
  // giving 100 by 50. In 10 by 100 the scale is 0.25, giving 10 by 5, and centring puts it at (100
  // - 5) / 2, cut to 47. Without Stretch a picture is made smaller but never larger.
  for (const TCase& c : cases) {
    // One image serves all cases, so each case sets all three flags; a flag left from the case
    // before would change the result.
    image.SetStretch(c.stretch);
    image.SetProportional(c.proportional);
    image.SetCenter(c.center);
    const TImage::TPlace p = image.PicturePlace(c.width, c.height);
    // Arrays are compared so that a failure prints all four numbers.
    EXPECT_EQ((std::array{p.x, p.y, p.width, p.height}),
              (std::array{c.place.x, c.place.y, c.place.width, c.place.height}))
        << c.name;
  }
}

TEST(Image, BytesThatAreNoPictureAreRefusedAndTheOldPictureStays) {
  const std::string png = Png(3, 2);
  // The three inputs fail in different ways: no PNG at all, a PNG cut off in the middle, and a
  // whole PNG that is one pixel wider than the limit of 1024.
  for (const std::string& bad :
       {std::string("not a picture"), png.substr(0, png.size() / 2), Png(1025, 1)}) {
    const std::string text = Form("  TImage Logo {\n    Picture = " + BinaryText(bad) + "\n  }\n");
    const TReadForm r = ReadText(text);
    EXPECT_EQ(r.error,
              "Error reading Logo.Picture: The picture is not a PNG image of at most 1024 by 1024 "
              "pixels");
    std::string faults;
    for (const TTextFault& f : CheckDescription(text, TForm::classInfo, THandlerCheck::Unchecked))
      faults += f.message;
    // The check must refuse what reading refuses. Only part of its message is looked for, so other
    // words may stand around it.
    EXPECT_NE(faults.find("The picture is not a PNG image"), std::string::npos) << faults;
  }
  TImage image(nullptr);
  image.SetPicture({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
  // The setter throws before it changes anything, so the image asked for below is still the 3 by 2
  // one.
  EXPECT_THROW(image.SetPicture({reinterpret_cast<const uint8_t*>("x"), 1}), EInvalidGraphic);
  ASSERT_TRUE(image.Image());
  EXPECT_EQ(image.Image()->width, 3);
  image.SetPicture({});
  EXPECT_FALSE(image.Image()) << "no bytes, no picture";
}

TEST(StatusBar, ShowsItsSimpleTextWithoutPanelsAndEveryChangeOfAPanelIsTold) {
  TStatusBar bar(nullptr);
  // A new bar has no panels, so it shows the simple text without SimplePanel being set.
  EXPECT_TRUE(bar.ShowsSimpleText());
  // This reference points into the collection and is invalid once Clear has run below.
  TStatusPanel& name = bar.Panels()->Add();
  EXPECT_FALSE(bar.ShowsSimpleText());
  bar.SetSimplePanel(true);
  EXPECT_TRUE(bar.ShowsSimpleText());
  name.SetWidth(-5);
  // A negative width is taken as 0 and is not an error.
  EXPECT_EQ(name.Width(), 0);
  // With the panels gone the simple text shows again, even after SimplePanel is switched off.
  bar.Panels()->Clear();
  bar.SetSimplePanel(false);
  EXPECT_TRUE(bar.ShowsSimpleText());
}

TEST(Menus, ShortCutsHaveATextForm) {
  struct TCase {
    const char* text;
    // Empty when the text must be refused. That differs from a short cut of 0, which is what an
    // empty text means.
    std::optional<TShortCut> shortCut;
    const char* written;  // the canonical text, where it differs
  };
  // Reading ignores case and the order of the modifiers, while writing has one fixed order:
  // Ctrl+Shift+F1 comes back as Shift+Ctrl+F1. Modifiers without a key, unknown names and two
  // letters together are refused.
  const TCase cases[] = {
      {"", TShortCut(0), nullptr},
      {"Ctrl+S", TShortCut(scCtrl | 'S'), nullptr},
      {"ctrl+s", TShortCut(scCtrl | 'S'), "Ctrl+S"},
      {"Ctrl+Shift+F1", TShortCut(scCtrl | scShift | vkF1), "Shift+Ctrl+F1"},
      {"Alt+F12", TShortCut(scAlt | vkF12), nullptr},
      {"Del", TShortCut(vkDelete), nullptr},
      {"Shift+Ins", TShortCut(scShift | vkInsert), nullptr},
      {"Ctrl+7", TShortCut(scCtrl | '7'), nullptr},
      {"Ctrl+", std::nullopt, nullptr},
      {"Ctrl+F13", std::nullopt, nullptr},
      {"Super+S", std::nullopt, nullptr},
      {"Ctrl+Ctrl", std::nullopt, nullptr},
      {"SS", std::nullopt, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Comparing optionals covers both outcomes, an accepted text with its value and a refused one.
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
    if (c.shortCut) {
      // Only accepted texts are written back. A null in the written member means that the text is
      // already in its canonical form.
      EXPECT_EQ(ShortCutToText(*c.shortCut), c.written ? c.written : c.text);
    }
  }
}

// A menu of a description: its items are the records nested in its own, to any depth; the form
// and a control name their menus; a short cut that names no key is an error of its property.
TEST(Menus, ReadFromADescription) {
  // Both menus are named by properties that stand before the menus' own records, so these
  // references are resolved once everything is read.
  const std::string body =
      "  Menu = MainMenu1\n"
      "  TEdit Edit1 {\n    PopupMenu = Popup1\n  }\n"
      "  TMainMenu MainMenu1 {\n"
      "    TMenuItem File {\n      Caption = \"&File\"\n"
      "      TMenuItem Save {\n        Caption = \"&Save\"\n        ShortCut = \"Ctrl+S\"\n      "
      "}\n"
      "      TMenuItem Line {\n        Caption = \"-\"\n      }\n"
      "      TMenuItem Recent {\n        Caption = \"Recent\"\n"
      "        TMenuItem One {\n          Caption = \"one\"\n          RadioItem = true\n"
      "          Checked = true\n          GroupIndex = 1\n        }\n      }\n    }\n  }\n"
      "  TPopupMenu Popup1 {\n    TMenuItem Copy {\n      Caption = \"&Copy\"\n    }\n  }\n";
  const TReadForm r = ReadText(Form(body));
  ASSERT_EQ(r.error, "");
  auto& menu = r.Get<TMainMenu>("MainMenu1");
  EXPECT_EQ(r.form->Menu(), &menu);
  // The sizes are asserted because the lines below index into these lists.
  ASSERT_EQ(menu.Items()->Items().size(), 1u);
  TMenuItem& file = *menu.Items()->Items()[0];
  ASSERT_EQ(file.Items().size(), 3u);
  EXPECT_EQ(file.Items()[0]->ShortCut(), scCtrl | 'S');
  EXPECT_TRUE(file.Items()[1]->IsSeparator());
  EXPECT_EQ(file.Items()[2]->Items()[0]->Name(), "One");
  EXPECT_TRUE(file.Items()[2]->Items()[0]->Checked());
  // Menu() finds the menu from an item nested three levels deep.
  EXPECT_EQ(file.Items()[2]->Items()[0]->Menu(), &menu);
  // The search for a short cut goes below the top level: Save lies inside File.
  EXPECT_EQ(menu.FindItem(scCtrl | 'S'), file.Items()[0]);
  EXPECT_EQ(r.Get<TEdit>("Edit1").PopupMenu(), &r.Get<TPopupMenu>("Popup1"));
  EXPECT_NE(ExpectRoundTripAndCheck(Form(body)).find("ShortCut = \"Ctrl+S\""), std::string::npos);
  EXPECT_EQ(ReadText(Form("  TMainMenu M {\n    TMenuItem I {\n      ShortCut = \"Ctrl+\"\n"
                          "    }\n  }\n"))
                .error,
            "Error reading I.ShortCut: Invalid value for property");
  // Radio items of one group under one parent check one at a time.
  TMenuItem& one = *file.Items()[2]->Items()[0];
  // The item has no owner and is a local declared after the form, so it is destroyed first, while
  // the menu it was added to still exists.
  TMenuItem two(nullptr);
  two.SetRadioItem(true);
  two.SetGroupIndex(1);
  file.Items()[2]->Add(two);
  // Clicking a radio item checks it. One has the same parent and the same group 1, so it loses its
  // check mark.
  two.Click();
  EXPECT_TRUE(two.Checked());
  EXPECT_FALSE(one.Checked());
}

TEST(FileDialogs, FiltersAreNamesAndPatternsBetweenBars) {
  struct TCase {
    const char* filter;
    std::vector<TFileFilter> expected;
  };
  // The text is cut at the bars and taken in pairs. In the last case the parts are an empty name,
  // *.orphan, Kept, *.k and dangling: the first pair has no name and the last part has no partner,
  // so only Kept remains. Empty patterns, as between two semicolons, are dropped.
  const TCase cases[] = {
      {"", {}},
      {"Text files|*.txt|All files|*", {{"Text files", {"*.txt"}}, {"All files", {"*"}}}},
      {"Notes|*.txt;*.text;;*.md", {{"Notes", {"*.txt", "*.text", "*.md"}}}},
      {"A name without patterns", {}},
      {"No patterns||Some|*.c", {{"Some", {"*.c"}}}},
      {"|*.orphan|Kept|*.k|dangling", {{"Kept", {"*.k"}}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ParseFileFilter(c.filter), c.expected) << c.filter;
}

TEST(FileDialogs, ReadFromADescriptionAndExecuteWithoutADisplayChoosesNothing) {
  const TReadForm r = ReadText(
      Form("  TOpenDialog OpenDialog1 {\n    Title = \"Open a note\"\n"
           "    Filter = \"Text files|*.txt|All files|*\"\n    FilterIndex = 2\n"
           "    Options = [ofFileMustExist, ofAllowMultiSelect]\n    InitialDir = \"/tmp\"\n  }\n"
           "  TSaveDialog SaveDialog1 {\n    DefaultExt = \".txt\"\n    FileName = \"notes\"\n"
           "    Options = [ofOverwritePrompt]\n  }\n"));
  ASSERT_EQ(r.error, "");
  auto& open = r.Get<TOpenDialog>("OpenDialog1");
  EXPECT_EQ(open.Title(), "Open a note");
  EXPECT_EQ(open.FilterIndex(), 2);
  // Options are compared as a whole set, so an extra member would fail as well as a missing one.
  EXPECT_EQ(open.Options(), (TOpenOptions{ofFileMustExist, ofAllowMultiSelect}));
  EXPECT_EQ(open.InitialDir(), "/tmp");
  auto& save = r.Get<TSaveDialog>("SaveDialog1");
  EXPECT_EQ(save.DefaultExt(), "txt") << "stored with its dot, kept without";
  // Nothing can be shown without a display, so Execute answers as if the user had cancelled, and
  // the stored file name stays.
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName(), "notes");
}

// Every new control's text goes to a stream and back exactly, and the check finds no fault in
// it.
TEST(Controls, TheirTextsRoundTripThroughFormcAndPassTheCheck) {
  ExpectRoundTripAndCheck(Form(kEveryControl));
}

// A string list goes through the text form and back exactly.
TEST(Controls, StringListsRoundTripThroughTheTextForm) {
  // The four strings cover a plain one, an escaped character, an empty one and one marked long
  // with quotes inside. The marker must survive too, since it changes the bytes.
  const std::string text = Form(
      "  TMemo Memo1 {\n    Lines.Strings = (\"one\", \"t\\xE4o\", \"\", long \"\\\"q\\\"\")\n  "
      "}\n");
  const std::string bytes = CompileText(text);
  const auto again = Decompile(bytes);
  ASSERT_TRUE(again);
  EXPECT_EQ(CompileText(*again), bytes);
  const TReadForm r = ReadText(*again);
  ASSERT_EQ(r.error, "");
  // The empty string counts as a line, which puts the quoted one at index 3.
  EXPECT_EQ(r.Get<TMemo>("Memo1").Lines()->Count(), 4);
  EXPECT_EQ((*r.Get<TMemo>("Memo1").Lines())[3], "\"q\"");
}

// --- the check agrees with reading on the new kinds -------------------------------------------

struct TCheckCase {
  // Also becomes the name of the gtest case, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  const char* record;  // a record of the form, on its third line
  const char* fault;   // what the check says, or "" when reading takes it
};
// Each row is run through both the check and the reader. An empty fault means that both must
// accept the record, any other that both must refuse it.
const TCheckCase kCheckCases[] = {
    {"strings", "TMemo M { Lines.Strings = (\"a\", long \"b\") }", ""},
    {"strings_empty", "TMemo M { Lines.Strings = () }", ""},
    {"strings_a_string", "TMemo M { Lines.Strings = \"a\" }",
     "Invalid value for property Strings: it takes a list of strings"},
    {"strings_a_number_inside", "TMemo M { Lines.Strings = (\"a\", 1) }",
     "Invalid value for property Strings: it takes a list of strings"},
    {"strings_a_list_inside", "TMemo M { Lines.Strings = ((\"a\")) }",
     "Invalid value for property Strings: it takes a list of strings"},
    {"strings_misspelt", "TListBox L { Items.Strngs = (\"a\") }",
     "Unknown property: \"Items.Strngs\" in class TStrings (did you mean \"Strings\"?)"},
    {"lines_a_value", "TMemo M { Lines = 3 }", "Property is read-only: Lines"},
    {"align", "TPanel P { Align = alClient }", ""},
    {"align_misspelt", "TPanel P { Align = alClien }",
     "Invalid value for property Align: \"alClien\" is not a member of the enumeration TAlign (did "
     "you mean \"alClient\"?)"},
    {"bevel", "TPanel P { BevelOuter = bvLowerd }",
     "Invalid value for property BevelOuter: \"bvLowerd\" is not a member of the enumeration "
     "TBevelCut (did you mean \"bvLowered\"?)"},
    {"label_has_no_tab_order", "TLabel L { TabOrder = 1 }",
     "Unknown property: \"TabOrder\" in class TLabel"},
    {"class_misspelt", "TCheckbox C {}", ""},  // class names compare without regard to case
    {"class_suggested", "TChekBox C {}",
     "Class \"TChekBox\" not found (did you mean \"TCheckBox\"?)"},
    {"timer_handler", "TTimer T { OnTimr = X }",
     "Unknown property: \"OnTimr\" in class TTimer (did you mean \"OnTimer\"?)"},
    {"sheet_misspelt", "TPageControl P { TTabSheat S {} }",
     "Class \"TTabSheat\" not found (did you mean \"TTabSheet\"?)"},
    {"panel_property", "TStatusBar S { Panels = collection { item { Widht = 5 } } }",
     "Unknown property: \"Widht\" in class TStatusPanel (did you mean \"Width\"?)"},
    {"picture_not_binary", "TImage I { Picture = \"logo.png\" }",
     "Invalid value for property Picture: it takes binary data (binary { ... } or binary file "
     "\"NAME\")"},
    {"track_position_text", "TTrackBar T { Position = \"1\" }",
     "Invalid value for property Position: it takes an integer of up to 32 bits or the name of an "
     "integer constant"},
};

class NewNames : public testing::TestWithParam<TCheckCase> {};

TEST_P(NewNames, AreCheckedAsReadingTakesThem) {
  const TCheckCase& c = GetParam();
  // The empty second line puts the record on the third line of the text.
  const std::string text = "TForm Form1 {\n\n  " + std::string(c.record) + "\n}\n";
  std::string faults;
  // All messages are joined, so a second, unexpected fault also makes the comparison fail.
  for (const TTextFault& f : CheckDescription(text, TForm::classInfo, THandlerCheck::Unchecked))
    faults += f.message;
  EXPECT_EQ(faults, c.fault);
  TForm form(nullptr);
  const std::string error = ReadStream(form, CompileText(text));
  // Only the verdicts must agree here; the reader may word its error differently from the check.
  EXPECT_EQ(error.empty(), faults.empty()) << error;
}

INSTANTIATE_TEST_SUITE_P(Check, NewNames, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- string lists -------------------------------------------------------------------------------

// Records what its list says changed, as "kind index" words.
struct TChangeLog : TObject {
  std::vector<std::string> changes;
  static void Note(TObject& o, const TStringsChange& change) {
    // Indexed by the kind of the change, so the words must stay in the order of that enumeration.
    // A reset concerns the whole list and is logged without an index.
    constexpr const char* kKinds[] = {"inserted", "deleted", "replaced", "reset"};
    std::string word = kKinds[change.kind];
    if (change.kind != TStringsChange::Reset) word += ' ' + std::to_string(change.index);
    static_cast<TChangeLog&>(o).changes.push_back(word);
  }
};

// Each change says what it changed, so that whoever shows the list changes that alone.
TEST(Strings, AddInsertDeleteIndexAndTheWholeText) {
  // Declared before the list, so that the log outlives the list that reports to it.
  TChangeLog log;
  TStrings list(log, &TChangeLog::Note);
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(list.Add("c"), 1);
  list.Insert(0, "a");
  EXPECT_EQ(list.Text(), "a\nb\nc");
  EXPECT_EQ(list.IndexOf("c"), 2);
  EXPECT_EQ(list.IndexOf("d"), -1);
  // From a, b, c this leaves a, c, and Put makes it z, c. The second Put stores the same string
  // and is not told, so "replaced 0" is logged once.
  list.Delete(1);
  list.Put(0, "z");
  list.Put(0, "z");
  EXPECT_EQ(list.Text(), "z\nc");
  EXPECT_EQ(log.changes, (std::vector<std::string>{"inserted 0", "inserted 1", "inserted 0",
                                                   "deleted 1", "replaced 0"}));
  log.changes.clear();
  // Both kinds of line end are accepted, and the empty line between two and four is kept.
  list.SetText("one\r\ntwo\n\nfour");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"one", "two", "", "four"}));
  list.SetText(list.Text());
  EXPECT_EQ(log.changes, (std::vector<std::string>{"reset"}))
      << "the same lines again change nothing";
  list.Clear();
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // One reset comes from SetText and was there before; the other is the first Clear. Clearing an
  // empty list is no change.
  EXPECT_EQ(log.changes, (std::vector<std::string>{"reset", "reset"}));
  list.SetText("");
  // An empty text means no lines, not a single empty one.
  EXPECT_EQ(list.Count(), 0);
}

// A batch between BeginUpdate and EndUpdate is told once, at the outermost EndUpdate, as a
// change of the whole list; a batch that changed nothing is not told.
TEST(Strings, ABatchIsToldOnceAtItsEnd) {
  TChangeLog log;
  TStrings list(log, &TChangeLog::Note);
  // Batches nest, so the first EndUpdate below only closes the inner one: nothing is told yet and
  // Updating still holds.
  list.BeginUpdate();
  list.BeginUpdate();
  for (int i = 0; i < 100; ++i) list.Add(std::to_string(i));
  list.EndUpdate();
  EXPECT_TRUE(log.changes.empty());
  EXPECT_TRUE(list.Updating());
  list.Delete(0);
  list.EndUpdate();
  // A hundred additions and one deletion, 99 strings in the end, arrive as this single word.
  EXPECT_EQ(log.changes, (std::vector<std::string>{"reset"}));
  EXPECT_EQ(list.Count(), 99);
  list.BeginUpdate();
  list.EndUpdate();
  list.EndUpdate();  // one too many changes nothing
  EXPECT_EQ(log.changes.size(), 1u);
  // Told at once, which shows that the surplus EndUpdate did not upset the count of open batches.
  // The list has 99 strings, so the new one gets index 99.
  list.Add("x");
  EXPECT_EQ(log.changes.back(), "inserted 99");
}

// A sorted list says where a string went; sorting again, or a replaced string that moves, is a
// change of the whole list.
TEST(Strings, ASortedListSaysWhereEachStringWent) {
  TChangeLog log;
  TStrings list(log, &TChangeLog::Note);
  // Sorting an empty list moves nothing and is not logged; the first entry comes from the Add that
  // follows.
  list.SetSorted(true);
  list.Add("m");
  list.Add("a");
  // A sorted list ignores the index asked for: z goes behind a and m, to 2.
  list.Insert(0, "z");
  // Turning a into b keeps it first, so one replacement is told. Turning b into q moves it behind
  // m, which is told as a reset.
  list.Put(0, "b");
  list.Put(0, "q");
  EXPECT_EQ(list.Text(), "m\nq\nz");
  EXPECT_EQ(log.changes, (std::vector<std::string>{"inserted 0", "inserted 0", "inserted 2",
                                                   "replaced 0", "reset"}));
}

TEST(Strings, IndexesOutsideTheListAreErrors) {
  TStrings list;
  list.Add("a");
  // With one string the only valid index is 0, so these are the nearest wrong ones on either side.
  for (int index : {-1, 1}) {
    try {
      (void)list[index];
      // Reached only when the access did not throw.
      ADD_FAILURE() << index;
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  EXPECT_THROW(list.Delete(1), EStringListError);
  // Inserting allows one index more than the other calls, the count itself: 1 is accepted below
  // and 2 is not.
  EXPECT_THROW(list.Insert(2, "x"), EStringListError);
  EXPECT_NO_THROW(list.Insert(1, "x")) << "inserting at the end";
}

TEST(Strings, ASortedListKeepsItsOrder) {
  TStrings list;
  list.Add("m");
  list.Add("a");
  // Switching sorting on reorders the strings already there; later additions return the index
  // where they were put.
  list.SetSorted(true);
  EXPECT_EQ(list.Text(), "a\nm");
  EXPECT_EQ(list.Add("k"), 1);
  EXPECT_EQ(list.Add("z"), 3);
  EXPECT_EQ(list.Text(), "a\nk\nm\nz");
}

// --- behaviour ----------------------------------------------------------------------------------

TEST(Align, FillsTheSidesInOrderAndTheRestAndFollowsTheParent) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto place = [&](TAlign align, int width, int height) {
    // The form owns the panels and frees them, so nothing here deletes them except the one test of
    // removal at the end.
    auto* panel = new TPanel(&form);
    panel->SetBounds(5, 5, width, height);
    panel->SetParent(&form);
    panel->SetAlign(align);
    return panel;
  };
  TPanel* top = place(alTop, 10, 20);
  TPanel* client = place(alClient, 1, 1);
  TPanel* bottom = place(alBottom, 10, 30);
  TPanel* left = place(alLeft, 50, 10);
  TPanel* right = place(alRight, 40, 10);
  TPanel* second = place(alTop, 10, 15);
  TPanel* loose = place(alNone, 10, 10);
  loose->SetAnchors({akLeft, akTop, akRight});
  const auto bounds = [](const TControl* c) {
    return std::vector{c->Left(), c->Top(), c->Width(), c->Height()};
  };
  // Top and bottom panels take the full width first, then left and right share the height between
  // them, and the client panel gets the rest, whatever the order of creation.
  EXPECT_EQ(bounds(top), (std::vector{0, 0, 300, 20}));
  EXPECT_EQ(bounds(second), (std::vector{0, 20, 300, 15})) << "below the first";
  EXPECT_EQ(bounds(bottom), (std::vector{0, 170, 300, 30}));
  // The top panels end at 20 + 15 = 35 and the bottom one begins at 200 - 30 = 170, which leaves a
  // height of 135.
  EXPECT_EQ(bounds(left), (std::vector{0, 35, 50, 135}));
  EXPECT_EQ(bounds(right), (std::vector{260, 35, 40, 135}));
  // The width is what the sides leave: 300 - 50 - 40 = 210.
  EXPECT_EQ(bounds(client), (std::vector{50, 35, 210, 135}));
  EXPECT_EQ(bounds(loose), (std::vector{5, 5, 10, 10}));

  // The arguments are the growth of the client area, not its new size. It moves the anchored
  // controls, while AlignControls below places the aligned ones within the new bounds.
  form.ClientResized(100, 50);
  form.SetBounds(0, 0, 400, 250);
  form.AlignControls();
  // 400 - 50 - 40 = 310 wide and 250 - 35 - 30 = 185 high.
  EXPECT_EQ(bounds(client), (std::vector{50, 35, 310, 185}));
  EXPECT_EQ(bounds(right), (std::vector{360, 35, 40, 185}));
  // Anchored to the left and the right, the panel keeps its place and takes the whole growth: 10 +
  // 100 = 110.
  EXPECT_EQ(bounds(loose), (std::vector{5, 5, 110, 10})) << "anchors work for the others";

  top->SetHeight(40);
  EXPECT_EQ(bounds(second), (std::vector{0, 40, 400, 15})) << "an aligned size moves the next";
  top->SetVisible(false);
  EXPECT_EQ(bounds(second), (std::vector{0, 0, 400, 15})) << "a hidden one takes no room";
  delete second;
  // With no top panel left, the client begins at 0 and is 250 - 30 = 220 high.
  EXPECT_EQ(bounds(client), (std::vector{50, 0, 310, 220})) << "nor does one that is gone";
}

// Stored places and sizes at the ends of their range stay in it, aligned or anchored.
TEST(Align, PlacesAtTheEndsOfTheRangeStayInIt) {
  const TReadForm r = ReadText(Form(R"(  TPanel Wide { Width = 2147483647  Align = alRight }
  TPanel High { Height = 2147483647  Align = alBottom }
  TPanel Far { Left = 2147483647  Anchors = [akRight] }
  TPanel Tall1 { Height = 2147483647  Align = alTop }
  TPanel Tall2 { Height = 2147483647  Align = alTop }
)"));
  ASSERT_EQ(r.error, "");
  // Tall1 begins at 0 and is 2147483647 high, so Tall2 begins at the largest value an int32_t
  // holds.
  EXPECT_EQ(r.Get<TPanel>("Tall2").Top(), 2147483647) << "below a control as high as the range";
  const auto& wide = r.Get<TPanel>("Wide");
  // The right edge stays at 300, which puts the left one far below zero but still inside the
  // 32-bit range.
  EXPECT_EQ(wide.Left(), 300 - 2147483647);
  EXPECT_EQ(r.Get<TPanel>("High").Top(), 200 - 2147483647);
  // Far is anchored to the right only and should move by 10, but it already stands at the largest
  // value, so it stays there and does not wrap to a negative place.
  r.form->ClientResized(10, 0);
  EXPECT_EQ(r.Get<TPanel>("Far").Left(), 2147483647);
}

TEST(Align, AContainersChildrenFillItsClientArea) {
  const TReadForm r = ReadText(Form(R"(  TPanel Bottom {
    Height = 60
    Align = alBottom
    TButton Ok { Width = 80  Align = alRight }
  }
)"));
  ASSERT_EQ(r.error, "");
  const auto& panel = r.Get<TPanel>("Bottom");
  EXPECT_EQ(std::vector({panel.Top(), panel.Width()}), std::vector({140, 300}));
  auto& ok = r.Get<TButton>("Ok");
  // The button lies against the panel's right edge, 300 - 80 = 220, and takes the panel's full
  // height.
  EXPECT_EQ(std::vector({ok.Left(), ok.Height()}), std::vector({220, 60}));
  // The toolkit may give less room than the panel's own size. The button is then placed again from
  // that room: 296 - 80 = 216.
  static_cast<TPanel&>(*r.form->FindComponent("Bottom")).ClientAreaAllocated(296, 56);
  EXPECT_EQ(std::vector({ok.Left(), ok.Height()}), std::vector({216, 56}))
      << "the client area the toolkit gives";
}

TEST(RadioButton, CheckingOneUnchecksTheOthersOfItsParentOnly) {
  TForm form(nullptr);
  TGroupBox group(&form);
  group.SetParent(&form);
  // All three have the form as their owner; only the parents set below differ, so these decide the
  // group.
  TRadioButton a(&form), b(&form), elsewhere(&form);
  a.SetParent(&group);
  b.SetParent(&group);
  elsewhere.SetParent(&form);
  THandlerLog changes, clicks;
  for (TRadioButton* r : {&a, &b, &elsewhere}) {
    r->SetOnChange(changes.Event());
    r->SetOnClick(clicks.Event());
  }
  elsewhere.SetChecked(true);
  a.SetChecked(true);
  // Toggled is the path of a user's click. It changes the state as SetChecked does and runs
  // OnClick besides.
  b.Toggled(true);  // the user's
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(elsewhere.Checked()) << "another parent, another group";
  // The second entry of a is its unchecking, which is told before b's own change.
  EXPECT_EQ(changes.senders, (std::vector<TObject*>{&elsewhere, &a, &a, &b}));
  EXPECT_EQ(clicks.senders, (std::vector<TObject*>{&b})) << "only what the user toggled";
  b.SetChecked(false);
  EXPECT_FALSE(a.Checked() || b.Checked()) << "a group may have none checked";
}

TEST(CheckBox, OnChangeForEveryChangeOnClickForTheUsers) {
  TForm form(nullptr);
  TCheckBox box(&form);
  THandlerLog changes, clicks;
  box.SetOnChange(changes.Event());
  box.SetOnClick(clicks.Event());
  box.SetChecked(true);
  box.SetChecked(true);
  box.Toggled(false);
  // Of the three calls the second sets the value the box already has, so two changes are left;
  // only Toggled counts as a click.
  EXPECT_EQ(changes.senders.size(), 2u);
  EXPECT_EQ(clicks.senders.size(), 1u);
}

TEST(Controls, RangesKeepTheirValuesInside) {
  TForm form(nullptr);
  TTrackBar track(&form);
  THandlerLog changes;
  track.SetOnChange(changes.Event());
  track.SetPosition(20);
  EXPECT_EQ(track.Position(), 10);
  track.SetMax(5);
  EXPECT_EQ(track.Position(), 5);
  // Now the minimum of 7 lies above the maximum of 5, and the minimum wins.
  track.SetMin(7);
  EXPECT_EQ(track.Position(), 7);
  // Each of the three calls moved the position, to 10, 5 and 7, whether it set the position itself
  // or a bound.
  EXPECT_EQ(changes.senders.size(), 3u);
  TProgressBar bar(&form);
  bar.SetPosition(150);
  EXPECT_DOUBLE_EQ(bar.Fraction(), 1.0);
  bar.SetPosition(-5);
  EXPECT_DOUBLE_EQ(bar.Fraction(), 0.0);
  // Minimum and maximum are both 0 now. An empty range counts as a fraction of 0, so there is no
  // division by zero.
  bar.SetMax(0);
  EXPECT_DOUBLE_EQ(bar.Fraction(), 0.0);
  TListBox list(&form);
  list.Items()->SetText("a\nb");
  list.SetItemIndex(5);
  // An index outside the list picks nothing; it is not cut to the last item.
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(1);
  list.Items()->Delete(1);
  EXPECT_EQ(list.ItemIndex(), -1) << "the picked item is gone";
}

TEST(Memo, TextIsTheLinesJoinedAndEditsReachTheLines) {
  TForm form(nullptr);
  TMemo memo(&form);
  THandlerLog changes;
  memo.SetOnChange(changes.Event());
  memo.Lines()->Add("one");
  memo.Lines()->Add("two");
  EXPECT_EQ(memo.Text(), "one\ntwo");
  // TextEdited is the way the user's typing reaches the memo, and the text is split into lines
  // again.
  memo.TextEdited("one\ntwo\nthree");
  EXPECT_EQ(memo.Lines()->Count(), 3);
  memo.SetText("x");
  EXPECT_EQ(memo.Lines()->Lines(), std::vector<std::string>{"x"});
  // Two lines added, one edit and one SetText, each told once.
  EXPECT_EQ(changes.senders.size(), 4u);
}

// --- the timer ---------------------------------------------------------------------------------

namespace {
// Kept outside the tests because the exception handler is a plain function and has no object to
// store its results in.
TObject* reportedSender = nullptr;
int reports = 0;
void CountReport(TObject* sender) {
  reportedSender = sender;
  ++reports;
}
// Runs the default main context until `done` holds or 5 s pass.
bool RunUntil(const std::function<bool()>& done) {
  // The monotonic clock counts microseconds and does not jump when the system time is set. The
  // loop below waits for an event on each turn, so the deadline is looked at between events.
  const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  return done();
}
}  // namespace

TEST(Timer, RunsOnTheMainLoopOnlyWhileEnabledWithAHandler) {
  TForm form(nullptr);
  TTimer timer(&form);
  EXPECT_FALSE(timer.Running()) << "no handler: nothing asked of the loop";
  THandlerLog ticks;
  timer.SetInterval(10);
  timer.SetOnTimer(ticks.Event());
  EXPECT_TRUE(timer.Running());
  // Three ticks show that the timer repeats and does not stop after the first.
  EXPECT_TRUE(RunUntil([&] { return ticks.senders.size() >= 3; }));
  EXPECT_EQ(ticks.senders[0], &timer);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  timer.SetInterval(0);
  // An interval of 0 stops the timer although it is enabled and has a handler.
  EXPECT_FALSE(timer.Running());
}

TEST(Timer, StartsOnlyOnceItsDescriptionIsRead) {
  const TReadForm r = ReadText(Form("  TTimer Timer1 { Interval = 5 }\n"));
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.Get<TTimer>("Timer1").Running()) << "no handler bound";
  TTimer timer(r.form.get());
  // Puts the timer in the state it has while a description is being read. Handler, interval and
  // Enabled are all in order, so only this state holds it back until Loaded.
  timer.SetState(csLoading);
  THandlerLog ticks;
  timer.SetOnTimer(ticks.Event());
  EXPECT_FALSE(timer.Running());
  timer.Loaded();
  EXPECT_TRUE(timer.Running());
}

TEST(Timer, AnExceptionFromItsHandlerIsReportedAndTheTimerGoesOn) {
  SetExceptionHandler(&CountReport);
  // The counter is shared by the whole program, so it starts again from 0 here.
  reports = 0;
  TForm form(nullptr);
  {
    TTimer timer(&form);
    timer.SetInterval(5);
    // The event names the timer itself as its object and uses a lambda without captures, which
    // converts to the plain function an event needs.
    timer.SetOnTimer({&timer, [](TObject&, TObject*) { throw EReadError("tick"); }});
    // A second report is possible only if the timer survived the first exception.
    EXPECT_TRUE(RunUntil([] { return reports >= 2; }));
    EXPECT_EQ(reportedSender, &timer);
    EXPECT_TRUE(timer.Running());
  }
  // The handler is global, so it is taken off again and later tests do not report into these
  // counters.
  SetExceptionHandler(nullptr);
  // Freed, the timer asks nothing more of the loop.
  const int before = reports;
  // These turns do not wait: with nothing pending each returns at once, so the loop ends even
  // though no timer is left.
  for (int i = 0; i < 20; ++i) g_main_context_iteration(nullptr, FALSE);
  EXPECT_EQ(reports, before);
}

TEST(MessageDlg, WithoutADisplayPrintsTheTextAndAnswersNone) {
  // Capturing redirects the whole program's standard output until GetCapturedStdout, so the two
  // calls must stay paired around the dialog.
  testing::internal::CaptureStdout();
  const int32_t answer = MessageDlg("Sure?", mtConfirmation, {mbYes, mbNo});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Sure?\n");
  // None of the offered buttons was pressed, so the answer is neither yes nor no.
  EXPECT_EQ(answer, mrNone);
}
