// The bindings written from a form text: each handler declared with what its event passes, and
// a handler that two kinds of event bind refused at its place.

#include <gtest/gtest.h>

#include <string>

#include "formcheck/FormBindings.h"
#include "formtext/TextParser.h"

using namespace classlib;

namespace {

struct TDeclarationCase {
  const char* event;
  const char* declaration;
};

// Each kind of event of the library gives its handler the parameters it passes.
TEST(FormBindings, DeclareEachHandlerWithWhatItsEventPasses) {
  const std::string bindings = WriteFormBindings(
      "TMainForm MainForm {\n  OnCreate = MainCreate\n  OnClose = MainClose\n"
      "  OnCloseQuery = MainCloseQuery\n  OnResize = MainCreate\n"
      "  TButton OK {\n    OnClick = OKClick\n  }\n"
      "  TOwnControl Own {\n    OnTick = OwnTick\n  }\n}\n",
      "TMainForm.txt");
  const TDeclarationCase cases[] = {
      {"OnCreate and OnResize", "void MainCreate(::classlib::TObject* Sender); \\"},
      {"OnClose",
       "void MainClose(::classlib::TObject* Sender, ::classlib::TCloseAction& Action); \\"},
      {"OnCloseQuery", "void MainCloseQuery(::classlib::TObject* Sender, bool& CanClose); \\"},
      {"a button's OnClick", "void OKClick(::classlib::TObject* Sender); \\"},
      {"an event of the program's own class", "void OwnTick(::classlib::TObject* Sender); \\"},
  };
  for (const TDeclarationCase& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_NE(bindings.find(c.declaration), std::string::npos) << bindings;
  }
  EXPECT_EQ(bindings.find("void MainCreate", bindings.find("void MainCreate") + 1),
            std::string::npos)
      << "a handler two events of one kind bind is declared once";
}

TEST(FormBindings, AHandlerThatEventsOfTwoKindsBindIsAFaultAtItsSecondBinding) {
  try {
    WriteFormBindings(
        "TMainForm MainForm {\n  OnClose = Done\n  TButton OK {\n    OnClick = Done\n  }\n}\n",
        "TMainForm.txt");
    ADD_FAILURE() << "no fault";
  } catch (const formtext::ETextError& e) {
    EXPECT_EQ(e.line, 4u);
    EXPECT_EQ(e.column, 15u);
    EXPECT_STREQ(e.what(),
                 "the handler Done is bound to events of two kinds, TCloseEvent and TNotifyEvent: "
                 "one method cannot take both");
  }
}

}  // namespace
