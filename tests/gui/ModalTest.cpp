// Forms that open forms: ShowModal and its results, the modal window's place among the
// program's windows, the default and cancel buttons, closing and its events, Position and
// Constraints. The forms are driven through the X server, as a person would.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "base/Exceptions.h"
#include "base/ProgramBusy.h"
#include "controls/Button.h"
#include "controls/CustomForm.h"
#include "controls/Dialogs.h"
#include "controls/Edit.h"
#include "controls/Memo.h"
#include "controls/Timer.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/GtkForm.h"

// Last: Xlib's macros (None, Bool, Status) would change the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

using namespace classlib;

namespace {

// Handlers that run a function: the program's code behind a button, a timer or a form event.
struct THandlers : TObject {
  std::function<void(TObject*)> notify;
  std::function<void(TCloseAction&)> close;
  std::function<void(bool&)> closeQuery;
  static void Notify(TObject& self, TObject* sender) {
    static_cast<THandlers&>(self).notify(sender);
  }
  static void Close(TObject& self, TObject*, TCloseAction& action) {
    static_cast<THandlers&>(self).close(action);
  }
  static void CloseQuery(TObject& self, TObject*, bool& canClose) {
    static_cast<THandlers&>(self).closeQuery(canClose);
  }
  TNotifyEvent NotifyEvent() { return {this, &THandlers::Notify}; }
  TCloseEvent CloseEvent() { return {this, &THandlers::Close}; }
  TCloseQueryEvent CloseQueryEvent() { return {this, &THandlers::CloseQuery}; }
};

GtkWidget* WindowOf(const TCustomForm& form) {
  return GTK_WIDGET(static_cast<TGtkFormHandle*>(form.Handle())->Window());
}
GtkWidget* WidgetOf(const TWinControl& control) {
  return static_cast<TGtkControlHandle*>(control.Handle())->Outer();
}
// The widget that takes the focus inside a control's outer widget (a button in its box).
GtkWidget* FocusWidgetOf(const TWinControl& control) {
  GtkWidget* outer = WidgetOf(control);
  return GTK_IS_BIN(outer) ? gtk_bin_get_child(GTK_BIN(outer)) : outer;
}

class FormsThatOpenForms : public testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    main->SetBounds(120, 120, 420, 320);
    main->SetCaption("Main");
    mainButton = AddButton(*main, "Main button", 8, 8);
    mainButton->SetOnClick(mainClicks.NotifyEvent());
    mainClicks.notify = [this](TObject*) { ++mainButtonPressed; };
    main->Show();
    ASSERT_TRUE(WaitForFocus(WindowOf(*main)));
    Settle();
  }
  void TearDown() override {
    for (TForm* f : dialogs) delete f;
    dialogs.clear();
    delete main;
    main = nullptr;
    Settle();
    Application->SetOnException(nullptr);
    Application->Initialize();
  }

  // A form of the program that is not its main form: 300 by 160, an OK button (the default,
  // mrOk), a Cancel button (the cancel button, mrCancel) and a field.
  TForm* AddDialog(std::string_view caption = "Dialog") {
    TForm* dialog = ConstructComponent<TForm>(Application);
    dialogs.push_back(dialog);
    dialog->SetCaption(caption);
    // Beside the main window, not over its button: a click there must reach the main window.
    dialog->SetBounds(600, 160, 300, 160);
    return dialog;
  }
  TButton* AddButton(TCustomForm& form, std::string_view caption, int left, int top) {
    auto* button = ConstructComponent<TButton>(&form);
    button->SetCaption(caption);
    button->SetBounds(left, top, 100, 30);
    button->SetParent(&form);
    return button;
  }
  struct TDialogParts {
    TForm* form;
    TButton* ok;
    TButton* cancel;
    TEdit* edit;
  };
  TDialogParts AddOkCancelDialog() {
    TForm* dialog = AddDialog();
    auto* edit = ConstructComponent<TEdit>(dialog);
    edit->SetBounds(8, 8, 200, 25);
    edit->SetParent(dialog);
    TButton* ok = AddButton(*dialog, "OK", 8, 100);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    TButton* cancel = AddButton(*dialog, "Cancel", 120, 100);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    return {dialog, ok, cancel, edit};
  }

  // Calls `step` from the loop once `form`'s window is shown and has the focus (within 10 s,
  // or the test fails and the form is closed).
  static void WhenShown(TCustomForm& form, std::function<void(GtkWidget* window)> step) {
    After(0, [&form, step = std::move(step)] {
      GtkWidget* window = form.Handle() ? WindowOf(form) : nullptr;
      if (window && WaitForFocus(window)) {
        Settle();
        return step(window);
      }
      ADD_FAILURE() << "the window " << form.Caption() << " was not shown";
      form.SetModalResult(mrAbort);
    });
  }

  // Runs `steps` one after the other once `form` is shown, each on a turn of the loop of its
  // own: what one step does (a result, a close) is seen by the loop before the next runs.
  static void StepsWhenShown(TCustomForm& form,
                             std::vector<std::function<void(GtkWidget*)>> steps) {
    auto shared = std::make_shared<std::vector<std::function<void(GtkWidget*)>>>(std::move(steps));
    WhenShown(form, [shared](GtkWidget* window) { RunStep(shared, window, 0); });
  }
  static void RunStep(std::shared_ptr<std::vector<std::function<void(GtkWidget*)>>> steps,
                      GtkWidget* window, size_t i) {
    (*steps)[i](window);
    if (i + 1 < steps->size()) After(0, [steps, window, i] { RunStep(steps, window, i + 1); });
  }

  // ShowModal with a deadline: a form still shown after 20 s fails the test and is given
  // mrAbort, so that a fault shows as a failure, not a hang.
  static int32_t ShowModalWithin(TCustomForm& form) {
    const guint deadline = After(20000, [&form] {
      ADD_FAILURE() << "the modal form " << form.Caption() << " was never answered";
      form.SetModalResult(mrAbort);
    });
    const int32_t result = form.ShowModal();
    g_source_remove(deadline);
    return result;
  }

  TForm* main = nullptr;
  TButton* mainButton = nullptr;
  THandlers mainClicks;
  int mainButtonPressed = 0;
  std::vector<TForm*> dialogs;
};

// Each way of answering the dialog gives its modal result, and the dialog is hidden after.
TEST_F(FormsThatOpenForms, ShowModalAnswersTheModalResultOfHowTheDialogWasAnswered) {
  struct TCase {
    const char* name;
    std::function<void(const TDialogParts&, GtkWidget* window)> answer;
    int32_t expected;
  };
  const TCase cases[] = {
      {"Return in the field presses the default button",
       [](const TDialogParts& d, GtkWidget* window) {
         d.edit->SetFocus();
         Settle();
         PressKey(window, GDK_KEY_Return);
       },
       mrOk},
      {"Escape presses the cancel button",
       [](const TDialogParts&, GtkWidget* window) { PressKey(window, GDK_KEY_Escape); }, mrCancel},
      {"a click on OK",
       [](const TDialogParts& d, GtkWidget*) { ClickWidget(FocusWidgetOf(*d.ok)); }, mrOk},
      {"a click on a button of another modal result",
       [](const TDialogParts& d, GtkWidget*) {
         d.cancel->SetModalResult(mrRetry);
         ClickWidget(FocusWidgetOf(*d.cancel));
       },
       mrRetry},
      {"the window manager's close",
       [](const TDialogParts&, GtkWidget* window) { SendDelete(window); }, mrCancel},
      {"the program's own Close", [](const TDialogParts& d, GtkWidget*) { d.form->Close(); },
       mrCancel},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TDialogParts d = AddOkCancelDialog();
    bool modalWhileShown = false, transientForMain = false;
    WhenShown(*d.form, [&](GtkWidget* window) {
      modalWhileShown = gtk_window_get_modal(GTK_WINDOW(window));
      transientForMain =
          gtk_window_get_transient_for(GTK_WINDOW(window)) == GTK_WINDOW(WindowOf(*main));
      c.answer(d, window);
    });
    EXPECT_EQ(ShowModalWithin(*d.form), c.expected);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_TRUE(transientForMain);
    EXPECT_FALSE(d.form->Visible());
    EXPECT_FALSE(gtk_widget_get_visible(WindowOf(*d.form)));
    EXPECT_FALSE(gtk_window_get_modal(GTK_WINDOW(WindowOf(*d.form))));
    EXPECT_FALSE(d.form->FormState().Contains(fsModal));
    EXPECT_FALSE(Application->Terminated());
  }
}

// While the dialog is shown, the main window takes no input: a click on its button does not
// press it. Once the dialog is answered, it does.
TEST_F(FormsThatOpenForms, TheOtherWindowsTakeNoInputWhileAModalFormIsShown) {
  const TDialogParts d = AddOkCancelDialog();
  int pressedUnderTheDialog = -1;
  WhenShown(*d.form, [&](GtkWidget* window) {
    ClickWidget(FocusWidgetOf(*mainButton));
    pressedUnderTheDialog = mainButtonPressed;
    PressKey(window, GDK_KEY_Escape);
  });
  EXPECT_EQ(ShowModalWithin(*d.form), mrCancel);
  EXPECT_EQ(pressedUnderTheDialog, 0);
  ClickWidget(FocusWidgetOf(*mainButton));
  EXPECT_EQ(mainButtonPressed, 1);
}

TEST_F(FormsThatOpenForms, ShowModalOfAShownFormRaisesEInvalidOperation) {
  TForm* dialog = AddDialog();
  dialog->Show();
  try {
    dialog->ShowModal();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Cannot make a visible window modal");
  }
  EXPECT_TRUE(dialog->Visible());
  EXPECT_FALSE(dialog->FormState().Contains(fsModal));
  // The main form is shown: the same.
  EXPECT_THROW(main->ShowModal(), EInvalidOperation);
}

// A handler of the modal form that fails is reported, and the modal loop goes on: the dialog
// still answers OK afterwards.
TEST_F(FormsThatOpenForms, AFailureInsideAModalFormIsReportedAndTheLoopGoesOn) {
  const TDialogParts d = AddOkCancelDialog();
  TButton* failing = AddButton(*d.form, "Fail", 8, 50);
  THandlers fail;
  fail.notify = [](TObject*) { throw EReadError("the dialog's handler failed"); };
  failing->SetOnClick(fail.NotifyEvent());
  std::vector<std::string> reported;
  Application->SetOnException(
      [&](TObject*, const Exception& e) { reported.push_back(e.Message()); });
  WhenShown(*d.form, [&](GtkWidget*) {
    ClickWidget(FocusWidgetOf(*failing));
    ClickWidget(FocusWidgetOf(*failing));
    ClickWidget(FocusWidgetOf(*d.ok));
  });
  EXPECT_EQ(ShowModalWithin(*d.form), mrOk);
  EXPECT_EQ(reported, (std::vector<std::string>{"the dialog's handler failed",
                                                "the dialog's handler failed"}));
}

// A modal form that opens another: the inner one answers first. When the program terminates
// under both, both loops end, the inner first, and the main loop after them.
TEST_F(FormsThatOpenForms, ModalFormsNestAndTerminatingEndsTheirLoopsFirst) {
  const TDialogParts outer = AddOkCancelDialog();
  const TDialogParts inner = AddOkCancelDialog();
  std::vector<std::string> order;
  THandlers openInner;
  TButton* opener = AddButton(*outer.form, "More", 8, 50);
  opener->SetOnClick(openInner.NotifyEvent());
  int32_t innerResult = -1;
  openInner.notify = [&](TObject*) {
    WhenShown(*inner.form, [&](GtkWidget*) {
      EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(WindowOf(*inner.form))),
                GTK_WINDOW(WindowOf(*outer.form)));
      Application->Terminate();
    });
    innerResult = ShowModalWithin(*inner.form);
    order.push_back("inner ended");
  };
  WhenShown(*outer.form, [&](GtkWidget*) { ClickWidget(FocusWidgetOf(*opener)); });
  const int32_t outerResult = ShowModalWithin(*outer.form);
  order.push_back("outer ended");
  EXPECT_EQ(innerResult, mrNone);
  EXPECT_EQ(outerResult, mrNone);
  EXPECT_EQ(order, (std::vector<std::string>{"inner ended", "outer ended"}));
  EXPECT_FALSE(inner.form->Visible());
  EXPECT_FALSE(outer.form->Visible());
  Application->Run();  // terminated: returns at once
  EXPECT_TRUE(Application->Terminated());
}

// OnCloseQuery may refuse to let a modal form close, and OnClose may answer caNone; either way
// the form stays without a result, until it is let go.
TEST_F(FormsThatOpenForms, AModalFormStaysWhileItsCloseIsRefused) {
  const TDialogParts d = AddOkCancelDialog();
  THandlers handlers;
  int asked = 0, closes = 0;
  handlers.closeQuery = [&](bool& canClose) { canClose = ++asked > 1; };
  handlers.close = [&](TCloseAction& action) {
    EXPECT_EQ(action, caHide);
    if (++closes == 1) action = caNone;
  };
  d.form->SetOnCloseQuery(handlers.CloseQueryEvent());
  d.form->SetOnClose(handlers.CloseEvent());
  std::vector<bool> shownAfter;
  auto stillShown = [&](GtkWidget*) {
    shownAfter.push_back(d.form->Visible() && d.form->ModalResult() == mrNone);
  };
  StepsWhenShown(
      *d.form,
      {
          [](GtkWidget* window) { SendDelete(window); },  // OnCloseQuery refuses
          stillShown, [](GtkWidget* window) { PressKey(window, GDK_KEY_Escape); },  // caNone
          stillShown, [](GtkWidget* window) { PressKey(window, GDK_KEY_Return); },  // let go
      });
  EXPECT_EQ(ShowModalWithin(*d.form), mrOk);
  EXPECT_EQ(shownAfter, (std::vector<bool>{true, true}));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(closes, 2);
}

// Closing a form that is not the main form: hidden by default, or as its OnClose says; the
// program goes on. The events of a form's life come in their order.
TEST_F(FormsThatOpenForms, ClosingAFormThatIsNotTheMainFormDoesWhatItsCloseActionSays) {
  struct TCase {
    const char* name;
    std::function<void(TCloseAction&)> onClose;
    bool visibleAfter;
    bool freed;
  };
  const TCase cases[] = {
      {"no handler: hidden", nullptr, false, false},
      {"caNone: stays", [](TCloseAction& a) { a = caNone; }, true, false},
      {"caFree: freed on the next pass", [](TCloseAction& a) { a = caFree; }, false, true},
      {"caMinimize: stays, minimised", [](TCloseAction& a) { a = caMinimize; }, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = AddDialog(c.name);
    std::vector<std::string> events;
    THandlers show, hide, resize, destroy, close;
    show.notify = [&](TObject* sender) {
      EXPECT_EQ(sender, form);
      events.push_back("show");
    };
    hide.notify = [&](TObject*) { events.push_back("hide"); };
    resize.notify = [&](TObject*) {
      if (events.empty() || events.back() != "resize") events.push_back("resize");
    };
    destroy.notify = [&](TObject*) { events.push_back("destroy"); };
    close.close = [&](TCloseAction& action) {
      EXPECT_EQ(action, caHide);
      events.push_back("close");
      if (c.onClose) c.onClose(action);
    };
    form->SetOnShow(show.NotifyEvent());
    form->SetOnHide(hide.NotifyEvent());
    form->SetOnResize(resize.NotifyEvent());
    form->SetOnDestroy(destroy.NotifyEvent());
    form->SetOnClose(close.CloseEvent());
    form->Show();
    ASSERT_TRUE(WaitForFocus(WindowOf(*form)));
    Settle();
    EXPECT_EQ(form->ClientWidth(), 300);
    SendDelete(WindowOf(*form));
    Settle();
    // The next pass frees what was released (and then waits for an event: the test's own).
    bool freed = false;
    After(50, [] {});
    Application->RunLoopPass();
    if (c.freed) {
      // Freed: no longer the application's.
      bool owned = false;
      for (TComponent* component : Application->Components()) owned |= component == form;
      EXPECT_FALSE(owned);
      std::erase(dialogs, form);
      freed = !owned;
    }
    EXPECT_EQ(freed, c.freed);
    EXPECT_FALSE(Application->Terminated());
    std::vector<std::string> expected{"show", "resize", "close"};
    if (!c.visibleAfter) expected.push_back("hide");
    if (c.freed) expected.push_back("destroy");
    EXPECT_EQ(events, expected);
    if (!c.freed) {
      EXPECT_EQ(form->Visible(), c.visibleAfter);
      form->SetOnHide({});
      form->SetOnDestroy({});
      form->SetOnShow({});
      form->SetOnResize({});
      form->SetOnClose({});
    }
  }
  // The main form still runs the program.
  ClickWidget(FocusWidgetOf(*mainButton));
  EXPECT_EQ(mainButtonPressed, 1);
}

// Return presses the default button unless the focused control takes Return itself; Escape
// presses the cancel button; with neither, the keys press nothing.
TEST_F(FormsThatOpenForms, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
  TForm* form = AddDialog();
  form->SetBounds(600, 160, 420, 220);
  auto* edit = ConstructComponent<TEdit>(form);
  edit->SetBounds(8, 8, 200, 25);
  edit->SetParent(form);
  auto* memo = ConstructComponent<TMemo>(form);
  memo->SetBounds(8, 40, 200, 80);
  memo->SetParent(form);
  TButton* other = AddButton(*form, "Other", 220, 8);
  TButton* ok = AddButton(*form, "OK", 8, 150);
  TButton* cancel = AddButton(*form, "Cancel", 120, 150);
  std::vector<std::string> pressed;
  THandlers onOther, onOk, onCancel;
  onOther.notify = [&](TObject*) { pressed.push_back("other"); };
  onOk.notify = [&](TObject*) { pressed.push_back("ok"); };
  onCancel.notify = [&](TObject*) { pressed.push_back("cancel"); };
  other->SetOnClick(onOther.NotifyEvent());
  ok->SetOnClick(onOk.NotifyEvent());
  cancel->SetOnClick(onCancel.NotifyEvent());
  form->Show();
  GtkWidget* window = WindowOf(*form);
  ASSERT_TRUE(WaitForFocus(window));
  Settle();

  struct TCase {
    const char* name;
    TWinControl* focus;
    guint key;
    std::vector<std::string> expected;
  };
  // First with no default and no cancel button, as the program's main window has.
  const TCase without[] = {
      {"Return in the field", edit, GDK_KEY_Return, {}},
      {"Escape in the field", edit, GDK_KEY_Escape, {}},
  };
  auto press = [&](std::span<const TCase> cases) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.name);
      pressed.clear();
      c.focus->SetFocus();
      Settle();
      PressKey(window, c.key);
      // A button pressed by a key shows its press for a moment before it clicks (GTK 3).
      PumpUntil([&] { return pressed == c.expected; }, c.expected.empty() ? 0.3 : 2);
      EXPECT_EQ(pressed, c.expected);
    }
  };
  press(without);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  Settle();
  const TCase with[] = {
      {"Return in the field", edit, GDK_KEY_Return, {"ok"}},
      {"Return on another button presses that button", other, GDK_KEY_Return, {"other"}},
      {"Return in the memo makes a new line", memo, GDK_KEY_Return, {}},
      {"Escape in the field", edit, GDK_KEY_Escape, {"cancel"}},
      {"Escape in the memo", memo, GDK_KEY_Escape, {"cancel"}},
      {"Escape on another button", other, GDK_KEY_Escape, {"cancel"}},
  };
  press(with);
  EXPECT_EQ(memo->Lines()->Count(), 2) << "Return in the memo made no new line";
  // A disabled cancel button is pressed by nobody; the default moves with the property.
  cancel->SetEnabled(false);
  ok->SetDefault(false);
  other->SetDefault(true);
  pressed.clear();
  edit->SetFocus();
  Settle();
  PressKey(window, GDK_KEY_Escape);
  PressKey(window, GDK_KEY_Return);
  PumpUntil([&] { return !pressed.empty(); }, 2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"other"}));
}

// Where a form opens: centred on the main form, on its owner form, on the screen.
// What a form that follows its text waits for before it reads a save: the program is busy for
// as long as a handler of its runs (a timer's tick, a click), and while a modal form, a message
// box or a file dialog it opened is up, from a handler or from main, and at rest otherwise.
TEST_F(FormsThatOpenForms, TheProgramIsBusyWhileAHandlerOrAModalLoopRuns) {
  EXPECT_EQ(TProgramBusy::Depth(), 0) << "at rest";
  const TDialogParts d = AddOkCancelDialog();
  int inModal = -1, inBox = -1, inTick = -1, inModalFromHandler = -1;
  WhenShown(*d.form, [&](GtkWidget*) {
    inModal = TProgramBusy::Depth();
    d.form->SetModalResult(mrOk);
  });
  EXPECT_EQ(ShowModalWithin(*d.form), mrOk);
  EXPECT_GE(inModal, 1) << "a modal form shown from main";

  After(0, [&] {
    ASSERT_TRUE(PumpUntil([] { return FindMessageBox() != nullptr; }, 10));
    inBox = TProgramBusy::Depth();
    gtk_dialog_response(GTK_DIALOG(FindMessageBox()), mrOk);
  });
  MessageDlg("Busy?", mtConfirmation, {mbOK});
  EXPECT_GE(inBox, 1) << "a message box shown from main";

  auto* timer = ConstructComponent<TTimer>(main);
  THandlers tick;
  bool ticked = false;
  tick.notify = [&](TObject*) {
    inTick = TProgramBusy::Depth();
    ticked = true;
    timer->SetEnabled(false);
  };
  timer->SetInterval(1);
  timer->SetOnTimer(tick.NotifyEvent());
  ASSERT_TRUE(PumpUntil([&] { return ticked; }, 10));
  EXPECT_GE(inTick, 1) << "a timer's tick";

  const TDialogParts again = AddOkCancelDialog();
  THandlers open;
  open.notify = [&](TObject*) {
    WhenShown(*again.form, [&](GtkWidget*) {
      inModalFromHandler = TProgramBusy::Depth();
      again.form->SetModalResult(mrOk);
    });
    ShowModalWithin(*again.form);
  };
  mainButton->SetOnClick(open.NotifyEvent());
  main->Show();
  ASSERT_TRUE(WaitForFocus(WindowOf(*main)));
  ClickWidget(FocusWidgetOf(*mainButton));
  ASSERT_TRUE(PumpUntil([&] { return inModalFromHandler >= 0; }, 10));
  EXPECT_GE(inModalFromHandler, 2) << "a modal form a handler opened: the handler, the loop";
  Settle();
  EXPECT_EQ(TProgramBusy::Depth(), 0) << "at rest again";
}

TEST_F(FormsThatOpenForms, PositionCentresTheWindowWhereItSays) {
  // The middle of a window's frame as the window manager placed it.
  auto middle = [](GtkWidget* window) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(gtk_widget_get_window(window), &frame);
    return std::pair{frame.x + frame.width / 2, frame.y + frame.height / 2};
  };
  TForm* owner = AddDialog("Owner");
  owner->SetBounds(500, 400, 500, 400);
  owner->Show();
  ASSERT_TRUE(WaitForFocus(WindowOf(*owner)));
  Settle();
  struct TCase {
    TPosition position;
    TComponent* owner;
    std::function<std::pair<int, int>()> centre;
  };
  const TCase cases[] = {
      {poMainFormCenter, Application, [&] { return middle(WindowOf(*main)); }},
      {poOwnerFormCenter, owner, [&] { return middle(WindowOf(*owner)); }},
      {poOwnerFormCenter, Application, [&] { return middle(WindowOf(*main)); }},
      {poScreenCenter, Application,
       [&] {
         const GdkRectangle monitor = FirstMonitor();
         return std::pair{monitor.x + monitor.width / 2, monitor.y + monitor.height / 2};
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(TPositionInfo.NameOf(c.position));
    TForm* form = ConstructComponent<TForm>(c.owner);
    if (c.owner == Application) dialogs.push_back(form);
    form->SetBounds(0, 0, 200, 100);
    form->SetPosition(c.position);
    form->Show();
    GtkWidget* window = WindowOf(*form);
    ASSERT_TRUE(WaitForFocus(window));
    const auto expected = c.centre();
    PumpUntil(
        [&] {
          const auto m = middle(window);
          return std::abs(m.first - expected.first) <= 20 &&
                 std::abs(m.second - expected.second) <= 20;
        },
        5);
    const auto got = middle(window);
    EXPECT_NEAR(got.first, expected.first, 20);
    EXPECT_NEAR(got.second, expected.second, 20);
    form->Hide();
    Settle();
  }
}

// Constraints hold a control's size, and a form's window: its size hints say so to the window
// manager, and a resize asked for past them gives the bounds.
TEST_F(FormsThatOpenForms, ConstraintsHoldTheSizeOfControlsAndWindows) {
  TForm* form = AddDialog();
  TButton* button = AddButton(*form, "Held", 8, 8);
  button->Constraints()->SetMinWidth(80);
  button->Constraints()->SetMaxHeight(40);
  button->SetBounds(8, 8, 20, 90);
  EXPECT_EQ(button->Width(), 80);
  EXPECT_EQ(button->Height(), 40);
  form->Constraints()->SetMinWidth(250);
  form->Constraints()->SetMinHeight(150);
  form->Constraints()->SetMaxWidth(400);
  form->Show();
  GtkWidget* window = WindowOf(*form);
  ASSERT_TRUE(WaitForFocus(window));
  Settle();
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(GDK_WINDOW_XDISPLAY(gtk_widget_get_window(window)),
                                GDK_WINDOW_XID(gtk_widget_get_window(window)), &hints, &supplied));
  EXPECT_TRUE(hints.flags & PMinSize);
  EXPECT_EQ(hints.min_width, 250);
  EXPECT_EQ(hints.min_height, 150);
  EXPECT_TRUE(hints.flags & PMaxSize);
  EXPECT_EQ(hints.max_width, 400);
  // The user (here the X server, asked directly) makes the window smaller than allowed: the
  // window manager and the toolkit keep it at its least size, and the form says so.
  XResizeWindow(GDK_WINDOW_XDISPLAY(gtk_widget_get_window(window)),
                GDK_WINDOW_XID(gtk_widget_get_window(window)), 100, 60);
  PumpUntil([&] { return form->Width() != 300 || form->Height() != 160; }, 3);
  Settle();
  EXPECT_GE(form->Width(), 250);
  EXPECT_GE(form->Height(), 150);
  form->SetBounds(form->Left(), form->Top(), 900, 90);
  EXPECT_EQ(form->Width(), 400);
  EXPECT_EQ(form->Height(), 150);
  // Without constraints the hints go.
  form->Constraints()->SetMinWidth(0);
  form->Constraints()->SetMinHeight(0);
  form->Constraints()->SetMaxWidth(0);
  Settle();
  hints = {};
  ASSERT_TRUE(XGetWMNormalHints(GDK_WINDOW_XDISPLAY(gtk_widget_get_window(window)),
                                GDK_WINDOW_XID(gtk_widget_get_window(window)), &hints, &supplied));
  EXPECT_FALSE(hints.flags & PMaxSize);
}

}  // namespace
