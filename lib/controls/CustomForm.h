#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"

namespace classlib {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
PUBLISHED_ENUM(TFormBorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
               "bsSizeToolWin")
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
PUBLISHED_ENUM(TBorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
PUBLISHED_ENUM(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
               "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter")
enum TWindowState { wsNormal, wsMinimized, wsMaximized, wsFullScreen };
PUBLISHED_ENUM(TWindowState, "wsNormal", "wsMinimized", "wsMaximized", "wsFullScreen")
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop, fsSplash, fsSystemStayOnTop };
PUBLISHED_ENUM(TFormStyle, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop", "fsSplash",
               "fsSystemStayOnTop")
enum TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal };
PUBLISHED_ENUM(TFormStateItem, "fsCreating", "fsVisible", "fsShowing", "fsModal")
using TFormState = TSet<TFormStateItem>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
PUBLISHED_ENUM(TCloseAction, "caNone", "caHide", "caFree", "caMinimize")

// OnClose: the handler may change what closing does.
using TCloseEvent = TEvent<TCloseAction&>;
PUBLISHED_EVENT(TCloseEvent, "::classlib::TCloseAction& Action")
// OnCloseQuery: the handler may refuse the close by clearing CanClose.
using TCloseQueryEvent = TEvent<bool&>;
PUBLISHED_EVENT(TCloseQueryEvent, "bool& CanClose")

class TCustomForm;
class TButton;
class TMainMenu;

// What a form needs to know of the application that shows it.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  virtual bool IsMainForm(const TCustomForm& form) const = 0;
  virtual TCustomForm* MainForm() const = 0;
  virtual void Terminate() = 0;
  virtual bool Terminated() const = 0;
  // Runs loop passes, each under the application's exception handling, until `done` is set:
  // by a handler the loop dispatches, or by the end of the program, which sets the `done` of
  // every loop that runs.
  virtual void RunLoopUntil(bool& done) = 0;
  // Frees the form on the loop's next pass, once whatever runs now has returned.
  virtual void ReleaseLater(TCustomForm& form) = 0;
  // The application icon's window images, shared by every form without an icon of its own.
  virtual const TWindowIcon* SmallIcon() const = 0;
  virtual const TWindowIcon* LargeIcon() const = 0;
  // Every image a window offers as its icon, smallest first: the small and the large one, and
  // on a screen that scales by S, the images S times as wide beside each.
  virtual std::vector<const TWindowIcon*> WindowIcons() const = 0;
  // What the application's message boxes are titled.
  virtual std::string Title() const = 0;
};
TFormHost* FormHost();
void SetFormHost(TFormHost* host);

// The library's version text, which every form holds in LibVersion.
inline constexpr std::string_view LibraryVersion = "5.6";

// When set, a form class without a stored description cannot be constructed.
extern bool RequireDerivedFormResource;

// A top-level window. A class derived from TForm builds itself from the stored descriptions of
// its class chain while it is constructed.
class TCustomForm : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // Reads the form's descriptions; see RequireDerivedFormResource.
  void AfterConstruction() override;
  // Reads the form's descriptions again, in place (a TDescriptionScope names another one for its
  // class): the components it owns go, and those the descriptions hold are made and read into
  // it as at its construction. The form object stays, with its window and whatever the program
  // keeps in it. Raises what reading raises; the form then holds what was read before the fault.
  void ReadDescriptionsAgain();

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v) { SetStyle(borderStyle_, v); }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v) { SetStyle(borderIcons_, v); }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { SetStyle(position_, v); }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState v) { SetStyle(windowState_, v); }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v) { SetStyle(formStyle_, v); }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v) { SetStyle(autoScroll_, v); }
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  const std::string& LibVersion() const { return libVersion_; }
  void SetLibVersion(std::string_view v) { libVersion_ = v; }
  // The whole inside of the window is client area.
  void SetClientWidth(int32_t v) { SetWidth(v); }
  void SetClientHeight(int32_t v) { SetHeight(v); }
  int32_t ModalResult() const { return modalResult_; }
  // The menu bar of the form's window.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  void MenuFreed(TMenu& menu) override;
  // A result other than mrNone ends the form's modal loop.
  void SetModalResult(int32_t v);

  TNotifyEvent OnCreate() const { return onCreate_; }
  void SetOnCreate(TNotifyEvent handler) { onCreate_ = handler; }
  TNotifyEvent OnShow() const { return onShow_; }
  void SetOnShow(TNotifyEvent handler) { onShow_ = handler; }
  TNotifyEvent OnHide() const { return onHide_; }
  void SetOnHide(TNotifyEvent handler) { onHide_ = handler; }
  TCloseEvent OnClose() const { return onClose_; }
  void SetOnClose(TCloseEvent handler) { onClose_ = handler; }
  TCloseQueryEvent OnCloseQuery() const { return onCloseQuery_; }
  void SetOnCloseQuery(TCloseQueryEvent handler) { onCloseQuery_ = handler; }
  TNotifyEvent OnDestroy() const { return onDestroy_; }
  void SetOnDestroy(TNotifyEvent handler) { onDestroy_ = handler; }
  TNotifyEvent OnResize() const { return onResize_; }
  void SetOnResize(TNotifyEvent handler) { onResize_ = handler; }

  TFormState FormState() const { return formState_; }

  // A notice along the bottom of the window, below the client area: the window grows by it, and
  // no control covers it or is covered. An empty text takes it away. A form that follows its
  // text tells there why a save does not read.
  const std::string& Notice() const { return notice_; }
  void SetNotice(std::string_view text) {
    Assign(notice_, std::string(text), TControlAspect::Notice);
  }

  // Showing runs OnShow first, hiding OnHide; a shown form comes to the front.
  void Show();
  void Hide() { SetVisible(false); }
  void SetVisible(bool visible) override;
  // Asks the form to close, as the window manager's close button does. A modal form takes the
  // modal result mrCancel, which ends its modal loop. Otherwise OnCloseQuery may refuse, and
  // OnClose may change the close action: caFree for the main form, caHide for the others.
  // Closing the main form (unless caNone) ends the program; another form hides (caHide), is
  // minimised (caMinimize) or freed on the loop's next pass (caFree).
  void Close();
  // Whether the form may close now: OnCloseQuery's answer, true without one.
  bool CloseQuery();
  // Frees the form on the loop's next pass, once the handler that asks has returned.
  void Release();
  // Shows the form as a modal window and runs the loop until it has a modal result, which it
  // answers: a button's ModalResult, or mrCancel when the form was closed. The window is kept
  // above the active one, and the program's other windows take no input while it is shown.
  // Raises EInvalidOperation for a form that is shown already. When the program terminates, the
  // loop ends first and the form's modal result (mrNone when nothing set it) is answered.
  int32_t ShowModal();
  // The toolkit gave the window a new size: OnResize runs.
  void Resized() { onResize_(this); }
  // The control that gets the focus when the window is shown: ActiveControl, or else the first
  // control in tab order that can take it, inside containers that take none themselves.
  TWinControl* FirstFocusControl() const;
  // The toolkit tells the form which control has the focus now.
  void FocusChanged(TWinControl* control) { activeControl_ = control; }
  // The button whose Cancel is set that Escape presses: the first visible and enabled one, or
  // null.
  TButton* CancelButton() const;

  void BeforeDestruction() override;
  // The window's size hints follow.
  void ConstraintsChanged() override;

 private:
  template <class T>
  void SetStyle(T& field, T value) {
    Assign(field, value, TControlAspect::Style);
  }

  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TFormStyle formStyle_ = fsNormal;
  bool autoScroll_ = false;
  TWinControl* activeControl_ = nullptr;
  std::string libVersion_;
  int32_t modalResult_ = 0;
  TFormState formState_;
  TNotifyEvent onCreate_, onShow_, onHide_, onDestroy_, onResize_;
  TCloseEvent onClose_;
  TCloseQueryEvent onCloseQuery_;
  TMainMenu* menu_ = nullptr;
  std::string notice_;
  // The modal loop running for this form, told when the form is freed under it.
  struct TModalLoop* modalLoop_ = nullptr;
};

class TForm : public TCustomForm {
  PUBLISHED_CLASS
 public:
  using TCustomForm::TCustomForm;
};

// The form that a control sits on, or null.
TCustomForm* GetParentForm(const TControl& control);

}  // namespace classlib
