#pragma once

#include <gtk/gtk.h>

#include "controls/CustomForm.h"
#include "controls/WidgetSet.h"
#include "gtkwidgets/FocusChain.h"

namespace classlib {

// A form: a top-level GtkWindow holding a GtkVBox that fills it, with a GtkScrolledWindow
// (both scroll-bar policies "never") around the GtkLayout that is the client area, on which
// the child controls sit at their Left and Top.
class TGtkFormHandle : public TControlHandle {
 public:
  explicit TGtkFormHandle(TCustomForm& form);
  ~TGtkFormHandle() override;

  GtkWindow* Window() const { return GTK_WINDOW(window_); }
  // What an exception escaping one of the handle's signal handlers is reported as raised by.
  TObject* Sender() const { return &form_; }
  GtkLayout* ClientArea() const { return GTK_LAYOUT(layout_); }

  void Update(TControlAspect aspect) override;
  void SetFocus() override { gtk_window_present(Window()); }
  bool AddChild(TControlHandle& child) override;
  void ReleaseBeforeChildren() override;
  void HoldChildren(bool hold) override;

 private:
  void Show();
  // Moves the window where the form's Position says.
  void Place();
  void ApplyWindowState();
  void ApplyConstraints();
  // The form's menu bar above the client area, its short cuts the window's.
  void UpdateMenuBar();
  void UpdateNotice();
  // What the window holds besides the client area: the menu bar and the notice.
  int FrameHeight() const;
  void ApplySize();
  void UpdateSizeRequest();
  void UpdateStyle();
  void ApplyBorderIcons();
  void UpdateScrolling();
  void UpdateFocusChain();
  void UpdateIconList();

  void CloseRequested(GdkEvent*);
  void FocusSet(GtkWidget* widget);
  void ClientAllocated(GtkAllocation* allocation);
  void Realized();
  void KeyPressed(GdkEventKey* event);

  TCustomForm& form_;
  GtkWidget* window_;
  GtkWidget* vbox_;
  // The scrolled window around the client area, where the toolkit has one (ScrolledClientAlways).
  GtkWidget* scrolled_ = nullptr;
  GtkWidget* layout_;
  TFocusChain focusChain_;
  int clientWidth_ = -1;
  int clientHeight_ = -1;
  bool shown_ = false;
  // The client area is off the screen for a while (HoldChildren).
  bool held_ = false;
  bool modal_ = false;
  GtkWidget* menuBar_ = nullptr;
  GtkAccelGroup* menuAccelGroup_ = nullptr;
  // The notice's strip, and its text.
  GtkWidget* notice_ = nullptr;
  GtkWidget* noticeLabel_ = nullptr;
  // The size hints last given to the window.
  GdkGeometry hints_{};
  int hintMask_ = 0;
  TWindowState appliedState_ = wsNormal;
};

}  // namespace classlib
