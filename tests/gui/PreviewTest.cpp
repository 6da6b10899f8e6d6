// The preview of a form text read again in place, as formview --watch does on each save: the
// window stays where it is and shows the new description, and a thousand readings leak nothing
// and take no more memory than the first.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GuiTestSupport.h"
#include "Preview.h"
#include "application/Application.h"
#include "controls/Button.h"
#include "gtk2/Gtk2Form.h"

using namespace classlib;

// AddressSanitizer keeps freed memory in quarantine: there resident memory says nothing about
// leaks, which its leak checker finds instead.
#if defined(__SANITIZE_ADDRESS__)
#define PREVIEW_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PREVIEW_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef PREVIEW_TEST_ADDRESS_SANITIZER
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

namespace {

std::string Description(const std::string& caption) {
  std::ostringstream unbound;
  return PreviewDescription(
      "TForm1 Form1 {\n  Left = 40\n  Top = 30\n  Width = 200\n  Height = 100\n"
      "  Caption = \"Preview\"\n  TButton Button1 {\n    Left = 8\n    Top = 8\n    Width = 75\n"
      "    Height = 25\n    Caption = \"" +
          caption + "\"\n    OnClick = Button1Click\n  }\n}\n",
      unbound);
}

// The resident memory of the process, in bytes.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

// The preview form is read by hand here, not from a resource.
class Preview : public testing::Test {
 protected:
  void SetUp() override { RequireDerivedFormResource = false; }
};

TEST_F(Preview, ReadAgainShowsTheNewDescriptionInThePlaceOfTheWindow) {
  auto* form = ConstructComponent<TPreviewForm>(nullptr);
  ReadAgain(*form, Description("First"));
  form->Show();
  GtkWidget* window = GTK_WIDGET(static_cast<TGtk2FormHandle*>(form->Handle())->Window());
  ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(window); }, 30));
  Settle();
  form->SetBounds(120, 90, form->Width(), form->Height());  // moved, as a person would
  ReadAgain(*form, Description("Second"));
  Settle();
  EXPECT_EQ(form->Left(), 120);
  EXPECT_EQ(form->Top(), 90);
  ASSERT_EQ(form->ComponentCount(), 1);
  auto* button = dynamic_cast<TButton*>(form->Components()[0]);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), "Second");
  EXPECT_TRUE(button->HandleAllocated());

  ShowFaults(*form, "TForm1.txt:3:5: Unknown property: \"Foo\"\nTForm1.txt:4:5: ...\n");
  ASSERT_EQ(form->ComponentCount(), 2);
  ReadAgain(*form, Description("Third"));
  EXPECT_EQ(form->ComponentCount(), 1) << "the faults go with the next reading";
  delete form;
  Settle();
}

TEST_F(Preview, AThousandReadingsTakeNoMoreMemoryThanTheFirstFew) {
  auto* form = ConstructComponent<TPreviewForm>(nullptr);
  form->Show();
  const std::string a = Description("A"), b = Description("B");
  for (int i = 0; i < 50; ++i) {  // the toolkit's caches fill
    ReadAgain(*form, i % 2 ? a : b);
    if (i % 10 == 0) ShowFaults(*form, "a fault\n");
    Settle();
  }
  const size_t before = ResidentBytes();
  for (int i = 0; i < 1000; ++i) {
    ReadAgain(*form, i % 2 ? a : b);
    if (i % 10 == 0) ShowFaults(*form, "a fault\n");
    if (i % 50 == 0) Settle();
  }
  Settle();
  const size_t after = ResidentBytes();
  if (kResidentMemoryTells) {
    EXPECT_LE(after, before + (1u << 20)) << before << " bytes before, " << after << " after";
  }
  std::printf("resident memory: %zu KiB before 1000 readings, %zu KiB after\n", before / 1024,
              after / 1024);
  delete form;
  Settle();
}

}  // namespace
