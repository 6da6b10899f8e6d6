#pragma once

// The seam between the component layer and a toolkit. Controls hold a handle, the toolkit's
// realisation of them, made by the widget set when the control is first needed on screen; the
// handle reads the control's properties and reports what the user does back to the control.
// Without a widget set (a tool, a test without a display) controls are plain data.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "controls/HandleRegistry.h"
#include "controls/MessageKinds.h"

namespace classlib {

struct TIconImage;
struct TStringsChange;
struct TFileDialogRequest;
struct TFileDialogAnswer;
class TMenu;
class TMenuHandle;

// What changed on a control, for its handle to bring the widget up to date.
// State is what the user changes besides the text (a check mark, a slider's place, the picked
// item); Items the content of a list.
enum class TControlAspect {
  Bounds,
  Text,
  Visible,
  Enabled,
  TabOrder,
  Style,
  Icon,
  Color,
  State,
  Items,
  Menu,
  Notice  // a form's notice
};

class TControlHandle {
 public:
  virtual ~TControlHandle() = default;
  virtual void Update(TControlAspect aspect) = 0;
  virtual void SetFocus() = 0;
  // Places a child control's handle on this one's client area; false when it takes none.
  virtual bool AddChild(TControlHandle& /*child*/) { return false; }
  // The control is being destroyed, and its children's handles go next. A handle that holds a
  // native window gives up its resources on screen here, all in one step, so that each child
  // then leaves without work on screen that would grow with the number of its siblings.
  virtual void ReleaseBeforeChildren() {}
  // Many children are about to be made or freed on a window that is on screen (true), or that is
  // done (false): a handle may take its children's widgets off the screen meanwhile, so that
  // each costs what it costs alone and not what it costs among as many siblings on screen. They
  // come back at once.
  virtual void HoldChildren(bool /*hold*/) {}
  // Part of the control's list of strings changed (a list box's items, a memo's lines). A
  // handle that brings its widget up to date with that change alone answers true; otherwise the
  // control has it take the whole list again.
  virtual bool ApplyStringsChange(const TStringsChange& /*change*/) { return false; }
};

// Holds a handle's children (TControlHandle::HoldChildren) for as long as it lives; a null
// handle holds nothing.
class TChildrenHeld {
 public:
  explicit TChildrenHeld(TControlHandle* handle) : handle_(handle) {
    if (handle_) handle_->HoldChildren(true);
  }
  ~TChildrenHeld() {
    if (handle_) handle_->HoldChildren(false);
  }
  TChildrenHeld(const TChildrenHeld&) = delete;
  TChildrenHeld& operator=(const TChildrenHeld&) = delete;

 private:
  TControlHandle* handle_;
};

struct TScreenInfo {
  int pixelsPerInch = 96;
  int colorDepth = 24;
  // The screen's pixels to a logical pixel, a whole number: 2 on a high-density screen that the
  // toolkit scales.
  int scale = 1;
};

enum class TMessageBoxAnswer { Ok, Cancel, Other };

// An image that windows show as their icon, made by the widget set from a decoded icon image.
class TWindowIcon {
 public:
  virtual ~TWindowIcon() = default;
};

class TWidgetSet {
 public:
  // `handles`: the handle classes of the widget set, each registered for the controls it serves.
  explicit TWidgetSet(const THandleRegistry& handles) : handles_(handles) {}
  virtual ~TWidgetSet() = default;

  // The handle of `control`, made by the handle class registered with this widget set for its
  // class or its nearest ancestor; null for a class whose controls have none (plain data).
  // Raises EComponentError when the class's controls have a handle (TClassInfo::HandleClass)
  // that the program was linked without.
  std::unique_ptr<TControlHandle> CreateHandle(TWinControl& control);

  // Dispatches every pending event without blocking, until none is pending or `stop` is set: a
  // source that is always ready (a busy timer, the toolkit's idle work on a long text) cannot
  // keep a program that has been told to end from ending.
  virtual void ProcessPendingEvents(const bool& stop) = 0;
  // Sleeps until one event arrives and dispatches it.
  virtual void WaitForEvent() = 0;

  virtual TScreenInfo ScreenInfo() = 0;
  virtual std::unique_ptr<TWindowIcon> CreateWindowIcon(const TIconImage& image) = 0;
  // A modal error box with OK (the default) and, when asked for, Cancel.
  virtual TMessageBoxAnswer ShowErrorBox(std::string_view caption, std::string_view text,
                                         bool withCancel) = 0;
  // A modal message box with the buttons asked for (OK when none is), the first of them the
  // default; answers the modal result of the button pressed. Closing the box without a button
  // answers Cancel, or else No, or else OK, whichever the box offers first in that order.
  virtual int32_t ShowMessageBox(std::string_view caption, std::string_view text, TMsgDlgType type,
                                 TMsgDlgButtons buttons) = 0;
  // The realisation of a menu: a menu bar for a form, or a pop-up menu.
  virtual std::unique_ptr<TMenuHandle> CreateMenuHandle(TMenu& menu, bool bar) = 0;
  // The toolkit's modal file chooser, for reading or for writing, as the request says.
  virtual TFileDialogAnswer ShowFileDialog(const TFileDialogRequest& request) = 0;

 private:
  const THandleRegistry& handles_;
};

// The widget set of the toolkit a program links, each widget set's archive defining it: made last
// at library start-up, it initialises the toolkit with the process's arguments (taking out the
// options it knows) and applies the program's own style file, `styleStem` (the executable's path
// without its extension) with the toolkit's extension, when there is one.
std::unique_ptr<TWidgetSet> StartWidgetSet(int* argc, char*** argv, const std::string& styleStem);

// The widget set in use, or null.
TWidgetSet* WidgetSet();
void SetWidgetSet(TWidgetSet* widgetSet);

}  // namespace classlib
