#pragma once

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "base/Component.h"
#include "base/Exceptions.h"
#include "controls/CustomForm.h"
#include "graphics/Icon.h"

namespace classlib {

enum TApplicationExceptionDlg { aedOkCancelDialog, aedOkMessageBox };
PUBLISHED_ENUM(TApplicationExceptionDlg, "aedOkCancelDialog", "aedOkMessageBox")

// Replaces the exception report when set.
using TExceptionEvent = std::function<void(TObject* sender, const Exception& e)>;

// The exit status after an exception that escaped the program's start-up steps and whose report
// was answered OK.
inline constexpr int FailureExitStatus = 217;
// The exit status after a refused report (Cancel, Escape, the box closed) and after a failure
// raised while an earlier one was being handled: these are no failures of the process.
inline constexpr int RefusedExitStatus = 0;

// Follows the application's forms: told of each form the application creates once it is made,
// and of its leaving. Observers register before main, one object each, and stay.
class TFormObserver {
 public:
  TFormObserver();
  virtual ~TFormObserver() = default;
  TFormObserver(const TFormObserver&) = delete;
  TFormObserver& operator=(const TFormObserver&) = delete;

  virtual void FormCreated(TCustomForm& form) = 0;
  virtual void FormRemoved(TCustomForm& form) = 0;

 private:
  friend class TApplication;
  TFormObserver* next_;
};

// The application object: it owns the forms, runs the event loop and reports exceptions that
// nothing else handles.
class TApplication : public TComponent, public TFormHost {
  PUBLISHED_CLASS
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Fills the screen information, marks the application initialised, loads the icon.
  void Initialize();

  // Creates a form owned by the application. `reference` points at the form before it is
  // constructed and is cleared again when construction fails; the first form becomes the main
  // form, whose toolkit window is created at once, hidden.
  template <class T>
  void CreateForm(T*& reference);

  // Shows the main form, then runs loop passes until terminated.
  void Run();
  // One loop pass: every pending event, then, unless terminated, one blocking wait. Once the
  // terminated flag is set the pass dispatches nothing more, whatever is still pending.
  void RunLoopPass();
  // Sets the terminated flag, and ends every modal loop that runs.
  void Terminate() override;
  bool Terminated() const override { return terminated_; }
  void RunLoopUntil(bool& done) override;
  void ReleaseLater(TCustomForm& form) override;

  // Reports the exception being handled (call from inside a catch block).
  void HandleException(TObject* sender);
  void ShowException(const Exception& e);

  TCustomForm* MainForm() const override { return mainForm_; }
  // For a program that replaces its main window: the main form stops being the main form, so
  // that freeing it does not end the program, and the next form created becomes the main form.
  void ReleaseMainForm() { mainForm_ = nullptr; }
  bool IsMainForm(const TCustomForm& form) const override { return &form == mainForm_; }

  // The application icon, "MAINICON", loaded at initialisation, and its two window images:
  // 16 and 128 pixels wide, and on a screen that scales, their scaled twins; rebuilt after each
  // change of the icon.
  TIcon& Icon() { return icon_; }
  void IconChanged();
  const TWindowIcon* SmallIcon() const override { return smallIcon_.get(); }
  const TWindowIcon* LargeIcon() const override { return largeIcon_.get(); }
  std::vector<const TWindowIcon*> WindowIcons() const override;
  std::string Title() const override;
  void SetTitle(std::string_view title) { title_ = title; }
  bool ShowMainForm() const { return showMainForm_; }
  void SetShowMainForm(bool v) { showMainForm_ = v; }
  bool CaptureExceptions() const { return captureExceptions_; }
  void SetCaptureExceptions(bool v) { captureExceptions_ = v; }
  TApplicationExceptionDlg ExceptionDialog() const { return exceptionDialog_; }
  void SetExceptionDialog(TApplicationExceptionDlg v) { exceptionDialog_ = v; }
  void SetOnException(TExceptionEvent handler) { onException_ = std::move(handler); }
  bool Initialized() const { return initialized_; }

 private:
  void FormCreated(TCustomForm& form);
  void ComponentRemoved(TComponent& component) override;
  [[noreturn]] static void ReportUnhandled();
  void FreeComponents() { DestroyComponents(); }
  // One pass: what is pending until `stop` is set, then, unless it is, one blocking wait; the
  // forms released meanwhile are freed before each.
  void Pass(const bool& stop);
  // Frees the forms released since the last pass.
  void FreeReleased();

  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool initialized_ = false;
  bool handlingException_ = false;
  bool showMainForm_ = true;
  bool captureExceptions_ = true;
  TApplicationExceptionDlg exceptionDialog_ = aedOkCancelDialog;
  std::string title_;
  TExceptionEvent onException_;
  std::vector<TCustomForm*> released_;
  // The `done` of each loop that RunLoopUntil runs, innermost last.
  std::vector<bool*> loops_;
  TIcon icon_;
  std::unique_ptr<TWindowIcon> smallIcon_;
  std::unique_ptr<TWindowIcon> largeIcon_;
  std::unique_ptr<TWindowIcon> smallScaledIcon_;
  std::unique_ptr<TWindowIcon> largeScaledIcon_;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  // The reference is set before construction, so that code run while the form is constructed
  // can use it.
  void* memory = ::operator new(sizeof(T));
  reference = static_cast<T*>(memory);
  T* form;
  try {
    form = ::new (memory) T(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  try {
    form->AfterConstruction();
  } catch (...) {
    reference = nullptr;
    delete form;
    throw;
  }
  FormCreated(*form);
}

}  // namespace classlib
