// The preview of a form text built afresh in place, as formview --watch does on each save: the
// window stays where it is and shows what a fresh start with the new description shows, and a
// thousand builds leak nothing and take no more memory than the first.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GuiTestSupport.h"
#include "Preview.h"
#include "application/Application.h"
#include "controls/Button.h"
#include "embedded/Resources.h"
#include "formtext/Conversion.h"
#include "gtkwidgets/GtkForm.h"

using namespace classlib;

namespace {

std::string Description(const std::string& caption, const std::string& more = "") {
  return formtext::CompileText(
      "TForm1 Form1 {\n  Left = 40\n  Top = 30\n  Width = 200\n  Height = 100\n" + more +
      "  Caption = \"Preview\"\n  TButton Button1 {\n    Left = 8\n    Top = 8\n    Width = 75\n"
      "    Height = 25\n    Caption = \"" +
      caption + "\"\n    OnClick = Button1Click\n  }\n}\n");
}

GtkWidget* WindowOf(TCustomForm& form) {
  return GTK_WIDGET(static_cast<TGtkFormHandle*>(form.Handle())->Window());
}

// The preview is the application's main form while a test runs, and goes with it.
class Preview : public testing::Test {
 protected:
  void TearDown() override {
    delete Application->MainForm();
    Settle();
    SetResources(nullptr);
  }
  std::ostringstream unbound_;
  TPreview preview_{unbound_};
};

TEST_F(Preview, ABuildTakesThePlaceOfTheWindowBefore) {
  TPreviewForm* form = &preview_.Show(Description("First"));
  ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(WindowOf(*form)); }, 30));
  Settle();
  form->SetBounds(120, 90, form->Width(), form->Height());  // moved, as a person would
  form = &preview_.Show(Description("Second"));
  Settle();
  EXPECT_EQ(Application->MainForm(), form);
  EXPECT_EQ(form->Left(), 120);
  EXPECT_EQ(form->Top(), 90);
  ASSERT_EQ(form->ComponentCount(), 1);
  auto* button = dynamic_cast<TButton*>(form->Components()[0]);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), "Second");
  EXPECT_TRUE(button->HandleAllocated());
  EXPECT_EQ(unbound_.str(),
            "not bound: Button1.OnClick = Button1Click\n"
            "not bound: Button1.OnClick = Button1Click\n");

  preview_.ShowFaults("TForm1.txt:3:5: Unknown property: \"Foo\"\nTForm1.txt:4:5: ...\n");
  EXPECT_EQ(Application->MainForm()->Notice(),
            "TForm1.txt:3:5: Unknown property: \"Foo\"\nTForm1.txt:4:5: ...");
  EXPECT_EQ(Application->MainForm()->ComponentCount(), 1) << "the notice is no component";
  form = &preview_.Show(Description("Third"));
  EXPECT_EQ(form->Notice(), "") << "the faults go with the next build";
}

// Each build is what a fresh start with the same text shows: a save that drops the caption,
// the colour, the size or the focus leaves nothing of them behind, and the form before, with
// the active control it held, is gone whole.
TEST_F(Preview, ABuildKeepsNothingOfTheFormBefore) {
  TPreviewForm* form = &preview_.Show(
      Description("First", "  Color = clYellow\n  ActiveControl = Button1\n  Visible = false\n"));
  Settle();
  form = &preview_.Show(formtext::CompileText("TForm1 Form1 {\n  TEdit Edit1 {\n  }\n}\n"));
  Settle();
  TPreviewForm* fresh = ConstructComponent<TPreviewForm>(nullptr);
  EXPECT_EQ(form->Caption(), fresh->Caption());
  EXPECT_EQ(form->Color(), fresh->Color());
  EXPECT_NE(form->Width(), 200);
  EXPECT_NE(form->Height(), 100);
  // Its focus is its own control's, where a fresh form puts it.
  ASSERT_EQ(form->ComponentCount(), 1);
  EXPECT_TRUE(form->ActiveControl() == nullptr || form->ActiveControl() == form->Components()[0]);
  delete fresh;
  form->Show();
  Settle();
  EXPECT_TRUE(gtk_widget_get_mapped(WindowOf(*form)));
}

// Builds that leak leave their loss in each thousand alike; what fills once (the toolkit's caches,
// and under an emulator its translations of the code that the builds run, which a loaded machine
// makes take longer paths) does so in the first thousand. The second thousand may add 1 MiB.
TEST_F(Preview, AThousandBuildsTakeNoMoreMemoryThanTheFirstFew) {
  const std::string a = Description("A"), b = Description("B");
  for (int i = 0; i < 50; ++i) {  // the toolkit's caches fill
    preview_.Show(i % 2 ? a : b);
    if (i % 10 == 0) preview_.ShowFaults("a fault\n");
    Settle();
  }
  auto thousandBuilds = [&] {
    for (int i = 0; i < 1000; ++i) {
      preview_.Show(i % 2 ? a : b);
      if (i % 10 == 0) preview_.ShowFaults("a fault\n");
      if (i % 50 == 0) Settle();
    }
    Settle();
  };
  const size_t start = ResidentBytes();
  thousandBuilds();
  const size_t before = ResidentBytes();
  thousandBuilds();
  const size_t after = ResidentBytes();
  if (kResidentMemoryTells) {
    EXPECT_LE(after, before + (1u << 20)) << before << " bytes before, " << after << " after";
  }
  std::printf(
      "resident memory: %zu KiB at the start, %zu KiB after 1000 builds, %zu KiB after "
      "2000\n",
      start / 1024, before / 1024, after / 1024);
}

}  // namespace
