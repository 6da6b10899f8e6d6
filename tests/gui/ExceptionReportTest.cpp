// Exception reports: a failing handler shows the box and the loop goes on after OK; Cancel ends
// the process with status 0; EAbort is silent; a failure that escapes the program's steps is
// reported and ends the process with the failure status after OK, with status 0 after Cancel.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "GuiTestSupport.h"
#include "StreamBuilder.h"
#include "application/Application.h"
#include "application/Startup.h"
#include "base/DebugLog.h"
#include "base/Guarded.h"
#include "embedded/Resources.h"
#include "forms/Unit1.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "streaming/DescriptionLoading.h"

using namespace classlib;

using namespace stream;

namespace {

// A form whose buttons fail in two ways, and count, and whose field fails when it changes.
class TFaultForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
  TButton* FailButton = nullptr;
  TButton* AbortButton = nullptr;
  TButton* CountButton = nullptr;
  TEdit* FailEdit = nullptr;
  int count = 0;
  void FailClick(TObject*) { throw EReadError("handler failed"); }
  void AbortClick(TObject*) { throw EAbort("quiet"); }
  void CountClick(TObject*) { ++count; }
};

constexpr TFieldInfo kFields[] = {
    Field<&TFaultForm::FailButton>("FailButton"), Field<&TFaultForm::AbortButton>("AbortButton"),
    Field<&TFaultForm::CountButton>("CountButton"), Field<&TFaultForm::FailEdit>("FailEdit")};
constexpr THandlerInfo kHandlers[] = {Handler<&TFaultForm::FailClick>("FailClick"),
                                      Handler<&TFaultForm::AbortClick>("AbortClick"),
                                      Handler<&TFaultForm::CountClick>("CountClick")};

std::string ButtonRecord(std::string_view name, int top, std::string_view handler) {
  return Object("TButton", name,
                Prop("Left", Int8(8)) + Prop("Top", Int8(int8_t(top))) + Prop("Width", Int8(90)) +
                    Prop("Height", Int8(25)) + Prop("OnClick", Ident(handler)));
}

TFaultForm* FaultForm = nullptr;

class ExceptionReport : public testing::Test {
 protected:
  void SetUp() override {
    resources.Add(RT_RCDATA, "TFAULTFORM",
                  Stream(Object("TFaultForm", "FaultForm",
                                Prop("Caption", String("Faults")) + Prop("Width", Int16(200)) +
                                    Prop("Height", Int16(120)),
                                ButtonRecord("FailButton", 8, "FailClick") +
                                    ButtonRecord("AbortButton", 40, "AbortClick") +
                                    ButtonRecord("CountButton", 72, "CountClick") +
                                    Object("TEdit", "FailEdit",
                                           Prop("Left", Int8(100)) + Prop("Top", Int8(8)) +
                                               Prop("OnChange", Ident("FailClick"))))));
    SetResources(&resources);
    logPath = testing::TempDir() + "/report-log.txt";
    std::remove(logPath.c_str());
    SetDebugLogFile(logPath.c_str());
    Application->Initialize();
    Application->CreateForm(FaultForm);
    FaultForm->Show();
    window = GTK_WIDGET(gtk_widget_get_toplevel(GtkOf(FaultForm->FailButton)));
    ASSERT_TRUE(WaitForFocus(window));
  }
  void TearDown() override {
    delete FaultForm;
    FaultForm = nullptr;
    SetResources(nullptr);
    SetDebugLogFile(nullptr);
  }
  static GtkWidget* GtkOf(TButton* button) {
    return Children(static_cast<TGtkControlHandle*>(button->Handle())->Outer())[0];
  }
  std::string Log() const {
    FlushDebugLog();
    std::ifstream in(logPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Does `action` from within a loop pass, as a user would while the loop runs; the loop ends
  // after a while.
  void InLoop(std::function<void()> action) {
    static std::function<void()> pending;
    pending = std::move(action);
    TestTimeout(
        20,
        [](gpointer) -> gboolean {
          pending();
          return FALSE;
        },
        nullptr);
    // The loop ends once no report box is open any more: a box answered by a key closes a
    // moment later under GTK 3, which shows the button's press first.
    TestTimeout(
        400,
        [](gpointer) -> gboolean {
          if (FindMessageBox()) return TRUE;
          Application->Terminate();
          return FALSE;
        },
        nullptr);
    Application->Initialize();
    Application->Run();
  }

  // Clicks `button` from within a loop pass.
  void ClickInLoop(TButton* button) {
    GtkWidget* widget = GtkOf(button);
    InLoop([widget] { gtk_button_clicked(GTK_BUTTON(widget)); });
  }

  TResourceList resources;
  std::string logPath;
  GtkWidget* window = nullptr;
};

// Answers the first report box that comes up: checks it and presses `key` in it.
void AnswerBoxWith(guint key, std::string* seenText, std::string* seenTitle,
                   GdkModifierType modifiers = GdkModifierType(0)) {
  struct Answer {
    guint key;
    GdkModifierType modifiers;
    std::string* text;
    std::string* title;
  };
  static Answer answer;
  answer = {key, modifiers, seenText, seenTitle};
  TestTimeout(
      10,
      [](gpointer) -> gboolean {
        GtkWidget* box = FindMessageBox();
        if (!box || !gtk_window_has_toplevel_focus(GTK_WINDOW(box))) return TRUE;
        gchar* text = nullptr;
        GtkMessageType type;
        g_object_get(box, "text", &text, "message-type", &type, nullptr);
        if (answer.text) *answer.text = text ? text : "";
        if (answer.title) *answer.title = gtk_window_get_title(GTK_WINDOW(box));
        g_free(text);
        EXPECT_EQ(type, GTK_MESSAGE_ERROR);
        // OK has the focus, so that Return answers it.
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(box));
        EXPECT_TRUE(GTK_IS_BUTTON(focus));
        if (GTK_IS_BUTTON(focus)) {
          EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(focus)), DialogButtonText(TDialogWord::Ok));
        }
        PressKey(box, answer.key, answer.modifiers);
        return FALSE;
      },
      nullptr);
}

TEST_F(ExceptionReport, FailingHandlerIsReportedAndTheLoopGoesOnAfterOk) {
  std::string text, title;
  AnswerBoxWith(GDK_KEY_Return, &text, &title);
  ClickInLoop(FaultForm->FailButton);
  EXPECT_EQ(text,
            "handler failed.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to "
            "kill the program.");
  EXPECT_EQ(title, Application->Title());
  EXPECT_NE(Log().find("handler failed"), std::string::npos);
  EXPECT_EQ(FindMessageBox(), nullptr);
  // The window is still usable: the next click works.
  ClickInLoop(FaultForm->CountButton);
  EXPECT_EQ(FaultForm->count, 1);
}

// The field's change handler runs from the toolkit's "changed" signal: its failure is reported
// the same way, and the text stays as typed.
TEST_F(ExceptionReport, FailingChangeHandlerIsReported) {
  std::string text;
  AnswerBoxWith(GDK_KEY_Return, &text, nullptr);
  GtkWidget* entry = static_cast<TGtkControlHandle*>(FaultForm->FailEdit->Handle())->Outer();
  InLoop([entry] { gtk_entry_set_text(GTK_ENTRY(entry), "typed"); });
  EXPECT_EQ(text.substr(0, 16), "handler failed.\n");
  EXPECT_EQ(FaultForm->FailEdit->Text(), "typed");
}

// Every toolkit callback runs its body through Guarded (a source check makes sure): whatever
// the body throws ends in the report, and the loop goes on.
TEST_F(ExceptionReport, WhateverACallbackThrowsReachesTheReport) {
  struct Case {
    const char* report;
    void (*raise)();
  };
  const Case cases[] = {
      {"stored failure.", [] { throw EReadError("stored failure"); }},
      {"Out of memory.", [] { throw std::bad_alloc(); }},
      {"plain failure.", [] { throw std::runtime_error("plain failure"); }},
      {"Unknown exception.", [] { throw 42; }},
  };
  for (const Case& c : cases) {
    std::string text;
    AnswerBoxWith(GDK_KEY_Return, &text, nullptr);
    InLoop([raise = c.raise] { Guarded(FaultForm, raise); });
    EXPECT_EQ(text.substr(0, text.find('\n')), c.report);
  }
}

TEST_F(ExceptionReport, AbortIsSilent) {
  static bool boxSeen;
  boxSeen = false;
  const guint watch = TestTimeout(
      5,
      [](gpointer) -> gboolean {
        if (FindMessageBox()) boxSeen = true;
        return TRUE;
      },
      nullptr);
  ClickInLoop(FaultForm->AbortButton);
  g_source_remove(watch);
  EXPECT_FALSE(boxSeen);
  EXPECT_EQ(Log(), "");
  ClickInLoop(FaultForm->CountButton);
  EXPECT_EQ(FaultForm->count, 1);
}

// Marks, on standard error, that the exit procedures ran before the process ended.
void NoteExitProcedures() {
  AddExitProc([] { std::fputs("exit procedures ran\n", stderr); });
}

// Refusing the report is no failure of the process: it ends with status 0, after the exit
// procedures and the library's shut-down. Alt+C is the Cancel button's mnemonic: it presses
// that button and no other; Escape closes the box without choosing OK, which refuses too.
TEST_F(ExceptionReport, RefusingTheReportEndsTheProcessWithStatusZero) {
  const struct {
    const char* name;
    guint key;
    GdkModifierType modifiers;
  } answers[] = {{"Cancel", GDK_KEY_c, GDK_MOD1_MASK},
                 {"Escape", GDK_KEY_Escape, GdkModifierType(0)}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    EXPECT_EXIT(
        {
          NoteExitProcedures();
          AnswerBoxWith(answer.key, nullptr, nullptr, answer.modifiers);
          ClickInLoop(FaultForm->FailButton);
          std::exit(3);  // not reached when the report ends the process
        },
        testing::ExitedWithCode(0), "exit procedures ran");
  }
}

// A failure raised while an earlier one is being handled (here by the program's own
// OnException, which fails in turn) ends the process at once with status 0, after its log line:
// no report, and nothing more of the program runs.
TEST_F(ExceptionReport, AFailureWhileHandlingOneEndsAtOnceWithStatusZero) {
  EXPECT_EXIT(
      {
        NoteExitProcedures();
        Application->SetOnException([](TObject*, const Exception&) {
          Guarded(FaultForm, [] { throw EReadError("again"); });
        });
        ClickInLoop(FaultForm->FailButton);
        std::exit(3);
      },
      testing::ExitedWithCode(0), "^$");
  EXPECT_NE(Log().find("an exception was raised while handling one"), std::string::npos);
}

}  // namespace

constinit const TClassInfo TFaultForm::classInfo{.name = "TFaultForm",
                                                 .parent = &TForm::classInfo,
                                                 .create = CreatorOf<TFaultForm>(),
                                                 .fields = kFields,
                                                 .handlers = kHandlers};

namespace {

TEST(StartupFailure, MissingDescriptionIsReportedAndEndsWithTheFailureStatusAfterOk) {
  const struct {
    guint key;
    int status;
  } answers[] = {{GDK_KEY_Return, FailureExitStatus}, {GDK_KEY_Escape, 0}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.status);
    EXPECT_EXIT(
        {
          NoteExitProcedures();
          TResourceList empty;
          SetResources(&empty);
          RequireDerivedFormResource = true;
          AnswerBoxWith(answer.key, nullptr, nullptr);
          // The program's steps catch nothing: the failure escapes them.
          []() noexcept { Application->CreateForm(Form1); }();
        },
        testing::ExitedWithCode(answer.status), "exit procedures ran");
  }
}

TEST(StartupFailure, CreateFormClearsTheReferenceOnFailure) {
  TResourceList empty;
  SetResources(&empty);
  RequireDerivedFormResource = true;
  EXPECT_THROW(Application->CreateForm(Form1), EResNotFound);
  EXPECT_EQ(Form1, nullptr);
  SetResources(nullptr);
}

}  // namespace
