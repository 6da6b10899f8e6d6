// The bindings written from a form text: each handler declared with what its event passes; a
// handler that two kinds of event bind, and every name the generated code could not declare as
// the text means it, refused at its place; names the generated code uses itself left free for
// the text; the form class taken from the file's name; time linear in the components.

#include <gtest/gtest.h>

#include <string>

#include "ThreadTime.h"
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

struct TNameFault {
  const char* what;
  const char* text;
  size_t line, column;
  const char* message;
};

// Each name that the generated header would not declare as the text means it is a fault of the
// bindings (and so of the build) at its place, with the reason.
TEST(FormBindings, ANameTheGeneratedCodeCannotDeclareIsAFaultAtItsPlace) {
  const TNameFault cases[] = {
      {"a macro of the C library", "TMainForm MainForm {\n  TButton errno {\n  }\n}\n", 2, 3,
       "\"errno\" is the name of a macro: C++ would take it for the macro"},
      {"the null pointer's macro", "TMainForm MainForm {\n  TEdit NULL {\n  }\n}\n", 2, 3,
       "\"NULL\" is the name of a macro: C++ would take it for the macro"},
      {"the end of a file", "TMainForm MainForm {\n  TEdit EOF {\n  }\n}\n", 2, 3,
       "\"EOF\" is the name of a macro: C++ would take it for the macro"},
      {"the GNU dialect's system macro", "TMainForm MainForm {\n  TEdit unix {\n  }\n}\n", 2, 3,
       "\"unix\" is the name of a macro: C++ would take it for the macro"},
      {"a handler named like a macro",
       "TMainForm MainForm {\n  TButton OK {\n    OnClick = assert\n  }\n}\n", 3, 15,
       "\"assert\" is the name of a macro: C++ would take it for the macro"},
      {"the library's own macros", "TMainForm MainForm {\n  TEdit CLASSLIB_X {\n  }\n}\n", 2, 3,
       "\"CLASSLIB_X\" is the name of a macro: C++ would take it for the macro"},
      {"a program's class named like a macro", "TMainForm MainForm {\n  EOF Own {\n  }\n}\n", 2, 3,
       "\"EOF\" is the name of a macro: C++ would take it for the macro"},
      {"a handler named like a component",
       "TMainForm MainForm {\n  TButton Count {\n    OnClick = Count\n  }\n}\n", 3, 15,
       "\"Count\" names a handler like a component: one class cannot have both members"},
      {"a component named like its form class",
       "TMainForm MainForm {\n  TEdit TMainForm {\n  }\n}\n", 2, 3,
       "\"TMainForm\" names a component like its form class: C++ would take it for a constructor"},
      {"a handler named like the form class", "TMainForm MainForm {\n  OnCreate = TMainForm\n}\n",
       2, 14,
       "\"TMainForm\" names a handler like the form class: C++ would take it for a constructor"},
      {"a keyword", "TMainForm MainForm {\n  TEdit delete {\n  }\n}\n", 2, 3,
       "\"delete\" is not a name C++ can declare"},
  };
  for (const TNameFault& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      WriteFormBindings(c.text, "TMainForm.txt");
      ADD_FAILURE() << "no fault";
    } catch (const formtext::ETextError& e) {
      EXPECT_EQ(e.line, c.line);
      EXPECT_EQ(e.column, c.column);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// All of a text's name faults at once, in text order, for the check to tell them together.
TEST(FormBindings, TellEveryFaultOfTheNamesInTextOrder) {
  const auto faults = FormBindingsFaults(
      "TMainForm MainForm {\n  TEdit NULL {\n  }\n  TButton Go {\n    OnClick = Go\n  }\n"
      "  TEdit class {\n  }\n  TButton OK {\n    OnClick = assert\n  }\n}\n",
      "TMainForm.txt");
  std::string told;
  for (const TTextFault& f : faults)
    told.append(std::to_string(f.offset)).append(": ").append(f.message).append("\n");
  EXPECT_EQ(told,
            "23: \"NULL\" is the name of a macro: C++ would take it for the macro\n"
            "69: \"Go\" names a handler like a component: one class cannot have both members\n"
            "78: \"class\" is not a name C++ can declare\n"
            "125: \"assert\" is the name of a macro: C++ would take it for the macro\n");
}

// What the text may name, whatever the generated code calls its own parts; classes of the
// library as they are registered; the form class as the file's name gives it.
TEST(FormBindings, TakeTheTextsNamesAsTheyAreMeant) {
  const std::string bindings = WriteFormBindings(
      "TForm MainForm {\n  TButton Base {\n  }\n  Tbutton Inherit {\n  }\n}\n", "TMainForm.txt");
  for (const char* expected : {
           "#define CLASSLIB_FORM_BINDINGS_TMainForm(CLASSLIB_BASE) \\",
           "using Inherited = CLASSLIB_BASE; \\",
           "::classlib::TComponentField<::classlib::TButton> Base{\"Base\"}; \\",
           "::classlib::TComponentField<::classlib::TButton> Inherit{\"Inherit\"}; \\",
           "#define CLASSLIB_FORM_CLASS_TMainForm \\",
       }) {
    SCOPED_TRACE(expected);
    EXPECT_NE(bindings.find(expected), std::string::npos) << bindings;
  }
  EXPECT_EQ(bindings.find("TForm)"), std::string::npos) << "named after the root record's class";
  // A file named so that no C++ class can have its name: nothing to bind.
  EXPECT_EQ(WriteFormBindings("TForm A {\n}\n", "forms/T&Amp.txt").find("#define"),
            std::string::npos);
}

// A text of N buttons, each with a handler of its own.
std::string ButtonsWithHandlers(int n) {
  std::string text = "TMainForm MainForm {\n";
  for (int i = 0; i < n; ++i)
    text.append("  TButton B")
        .append(std::to_string(i))
        .append(" {\n    OnClick = B")
        .append(std::to_string(i))
        .append("Click\n  }\n");
  return text.append("}\n");
}

TEST(FormBindings, CostTimeLinearInTheComponents) {
  const std::string small = ButtonsWithHandlers(2500), big = ButtonsWithHandlers(10000);
  const TScaling t = BestOfThree(
      [&](int n) {
        const double start = ThreadSeconds();
        WriteFormBindings(n == 2500 ? small : big, "TMainForm.txt");
        return ThreadSeconds() - start;
      },
      2500, 10000);
  // Four times the components: linear is 4, quadratic 16.
  EXPECT_LT(t.Ratio(), 8.0) << t.small << " s and " << t.big << " s";
}

}  // namespace
