#pragma once

#include <string>
#include <string_view>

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
enum TFormStateItem { fsCreating, fsVisible, fsShowing };
PUBLISHED_ENUM(TFormStateItem, "fsCreating", "fsVisible", "fsShowing")
using TFormState = TSet<TFormStateItem>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
PUBLISHED_ENUM(TCloseAction, "caNone", "caHide", "caFree", "caMinimize")

class TCustomForm;

// What a form needs to know of the application that shows it.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  virtual bool IsMainForm(const TCustomForm& form) const = 0;
  virtual void Terminate() = 0;
  // The application icon's window images, shared by every form without an icon of its own.
  virtual const TWindowIcon* SmallIcon() const = 0;
  virtual const TWindowIcon* LargeIcon() const = 0;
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
  void SetModalResult(int32_t v) { modalResult_ = v; }

  TFormState FormState() const { return formState_; }

  void Show();
  void Hide() { SetVisible(false); }
  // Asks the form to close, as the window manager's close button does.
  void Close();
  // The control that gets the focus when the window is shown: ActiveControl, or else the first
  // control in tab order that can take it, inside containers that take none themselves.
  TWinControl* FirstFocusControl() const;
  // The toolkit tells the form which control has the focus now.
  void FocusChanged(TWinControl* control) { activeControl_ = control; }

 protected:
  std::unique_ptr<TControlHandle> CreateWidget(TWidgetSet& widgetSet) override;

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
};

class TForm : public TCustomForm {
  PUBLISHED_CLASS
 public:
  using TCustomForm::TCustomForm;
};

// The form that a control sits on, or null.
TCustomForm* GetParentForm(const TControl& control);

}  // namespace classlib
