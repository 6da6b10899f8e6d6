#include "application/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "application/Screen.h"
#include "application/Startup.h"
#include "base/ClassRegistry.h"
#include "base/DebugLog.h"
#include "base/ExceptionHook.h"
#include "base/Messages.h"
#include "base/ProgramBusy.h"
#include "base/ProgramHold.h"
#include "controls/WidgetSet.h"

namespace classlib {

constinit const TClassInfo TApplication::classInfo{.name = "TApplication",
                                                   .parent = &TComponent::classInfo};

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  // Exceptions that nothing handles come here: from toolkit callbacks, and from the program's
  // own steps, which catch none.
  SetExceptionHandler([](TObject* sender) { Application->HandleException(sender); });
  std::set_terminate(ReportUnhandled);
  SetFormHost(this);
  AddExitProc([] {
    if (Application) Application->FreeComponents();
  });
}

TApplication::~TApplication() {
  DestroyComponents();
  smallIcon_.reset();
  largeIcon_.reset();
  smallScaledIcon_.reset();
  largeScaledIcon_.reset();
  SetFormHost(nullptr);
  SetExceptionHandler(nullptr);
}

void TApplication::Initialize() {
  CheckRegistrations();
  terminated_ = false;
  if (TWidgetSet* ws = WidgetSet(); ws && Screen) Screen->Fill(ws->ScreenInfo());
  initialized_ = true;
  icon_.LoadFromResourceName("MAINICON");
  IconChanged();
}

void TApplication::IconChanged() {
  smallIcon_.reset();
  largeIcon_.reset();
  smallScaledIcon_.reset();
  largeScaledIcon_.reset();
  TWidgetSet* ws = WidgetSet();
  if (!ws) return;
  const TIconImage* small = icon_.ImageForWidth(16);
  const TIconImage* large = icon_.ImageForWidth(128);
  if (small) smallIcon_ = ws->CreateWindowIcon(*small);
  if (large) largeIcon_ = ws->CreateWindowIcon(*large);
  // On a screen that scales, the images of the scaled widths too, where the icon has others.
  if (const int scale = Screen ? Screen->Scale() : 1; scale > 1) {
    const auto other = [small, large](const TIconImage* image) {
      return image && image != small && image != large ? image : nullptr;
    };
    if (const TIconImage* image = other(icon_.ImageForWidth(16 * scale)))
      smallScaledIcon_ = ws->CreateWindowIcon(*image);
    if (const TIconImage* image = other(icon_.ImageForWidth(128 * scale)))
      largeScaledIcon_ = ws->CreateWindowIcon(*image);
  }
  for (TComponent* c : Components())
    if (c->InheritsFrom(TCustomForm::classInfo))
      if (TControlHandle* handle = static_cast<TCustomForm*>(c)->Handle())
        handle->Update(TControlAspect::Icon);
}

std::vector<const TWindowIcon*> TApplication::WindowIcons() const {
  std::vector<const TWindowIcon*> icons;
  for (const auto* icon : {&smallIcon_, &smallScaledIcon_, &largeIcon_, &largeScaledIcon_})
    if (*icon) icons.push_back(icon->get());
  return icons;
}

namespace {
// Constant-initialised, so that observers may register in any order before main.
constinit TFormObserver* firstObserver = nullptr;
}  // namespace

TFormObserver::TFormObserver() : next_(firstObserver) {
  firstObserver = this;
}

void TApplication::FormCreated(TCustomForm& form) {
  // The first form is the main form whatever its style: GTK has no MDI frames or splash
  // screens that could stand in for one, and a program whose only form never becomes the main
  // form would run on without a window and without an end.
  if (!mainForm_) {
    mainForm_ = &form;
    form.HandleNeeded();
  }
  for (TFormObserver* o = firstObserver; o; o = o->next_) o->FormCreated(form);
}

void TApplication::ComponentRemoved(TComponent& component) {
  // A main form freed by the program's own code ends the program as closing it would.
  if (&component == mainForm_) {
    mainForm_ = nullptr;
    Terminate();
  }
  if (component.InheritsFrom(TCustomForm::classInfo)) {
    // A released form freed before its turn (with the application, or by the program) is not
    // freed again.
    std::erase(released_, &component);
    for (TFormObserver* o = firstObserver; o; o = o->next_)
      o->FormRemoved(static_cast<TCustomForm&>(component));
  }
}

void TApplication::Run() {
  if (mainForm_ && showMainForm_) mainForm_->Show();
  if (!WidgetSet()) return;  // nothing to wait for
  do {
    if (!captureExceptions_) {
      RunLoopPass();
      continue;
    }
    try {
      RunLoopPass();
    } catch (...) {
      HandleException(this);
    }
  } while (!terminated_);
}

void TApplication::RunLoopPass() {
  Pass(terminated_);
}

void TApplication::Pass(const bool& stop) {
  TWidgetSet* ws = WidgetSet();
  FreeReleased();
  ws->ProcessPendingEvents(stop);
  if (stop) return;
  FreeReleased();
  ws->WaitForEvent();
}

void TApplication::Terminate() {
  terminated_ = true;
  for (bool* done : loops_) *done = true;
}

void TApplication::RunLoopUntil(bool& done) {
  if (!WidgetSet() || terminated_) return;
  const TProgramBusy modal;
  loops_.push_back(&done);
  struct TPop {
    std::vector<bool*>& loops;
    ~TPop() { loops.pop_back(); }
  } pop{loops_};
  // Passes as Run makes, which end as soon as `done` is set (Terminate sets it too).
  while (!done) {
    try {
      Pass(done);
    } catch (...) {
      if (!captureExceptions_) throw;
      HandleException(this);
    }
  }
}

void TApplication::ReleaseLater(TCustomForm& form) {
  if (std::find(released_.begin(), released_.end(), &form) == released_.end())
    released_.push_back(&form);
}

void TApplication::FreeReleased() {
  while (!released_.empty()) {
    TCustomForm* form = released_.back();
    released_.pop_back();
    form->BeforeDestruction();
    delete form;
  }
}

std::string TApplication::Title() const {
  return title_.empty() ? ExecutableStem() : title_;
}

void TApplication::HandleException(TObject* sender) {
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  if (handlingException_) {
    // Nothing more of the program runs, its shut-down included: the log line is the last word.
    DebugLn("TApplication.HandleException: an exception was raised while handling one");
    std::fflush(stdout);
    FlushDebugLog();
    std::_Exit(RefusedExitStatus);
  }
  handlingException_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{handlingException_};

  auto report = [&](const Exception& e) {
    if (onException_) return onException_(sender, e);
    DebugLn("TApplication.HandleException " + e.Message());
    DebugLogStack();
    ShowException(e);
  };
  try {
    std::rethrow_exception(current);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    report(e);
  } catch (const std::bad_alloc&) {
    report(EOutOfMemory(msg::OutOfMemory));
  } catch (const std::exception& e) {
    report(Exception(e.what()));
  } catch (...) {
    report(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const Exception& e) {
  std::string message = e.Message();
  if (message.empty() || message.back() != '.') message += '.';
  const bool withCancel = exceptionDialog_ == aedOkCancelDialog;
  const std::string text =
      withCancel ? Format(msg::ExceptionReport, {message, "\n\n", "\n"}) : message;
  TWidgetSet* ws = WidgetSet();
  if (!initialized_ || terminated_ || !ws) {
    std::fputs((text + "\n").c_str(), stdout);
    std::fflush(stdout);
    return;
  }
  TMessageBoxAnswer answer;
  {
    // The report is a question to the user: nothing of the program runs until it is answered.
    const TProgramHold hold;
    answer = ws->ShowErrorBox(Title(), text, withCancel);
  }
  if (answer != TMessageBoxAnswer::Ok) {
    // Refused: no more reports; the process ends after the exit procedures and shut-down.
    std::exit(RefusedExitStatus);
  }
}

void TApplication::ReportUnhandled() {
  // An exception escaped the program's steps: log it, report it, and end with the failure
  // status once the report is answered OK (a refused report ends the process itself).
  const std::exception_ptr current = std::current_exception();
  if (!current) std::abort();  // terminate for another reason: nothing to report
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    DebugLn("Unhandled exception " + std::string(e.ClassName()) + ": " + e.Message());
  } catch (const std::bad_alloc&) {
    DebugLn("Unhandled exception EOutOfMemory: " + std::string(msg::OutOfMemory));
  } catch (const std::exception& e) {
    DebugLn(std::string("Unhandled exception: ") + e.what());
  } catch (...) {
    DebugLn("Unhandled exception");
  }
  DebugLogStack();
  if (Application) Application->HandleException(Application);
  std::exit(FailureExitStatus);
}

}  // namespace classlib
