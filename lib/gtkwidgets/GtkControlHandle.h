#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/GuardedSignal.h"
#include "controls/Control.h"
#include "controls/WidgetSet.h"

namespace classlib {

// What the realisations of child controls share: one outer widget placed on the parent's
// client area at the control's Left and Top, sized, shown and made sensitive as the control
// says. The handle keeps its own reference to the widget.
class TGtkControlHandle : public TControlHandle {
 public:
  TGtkControlHandle(TWinControl& control, GtkWidget* outer, GtkWidget* focusWidget);
  ~TGtkControlHandle() override;

  GtkWidget* Outer() const { return outer_; }
  // Puts the widget on a parent's client area.
  void PlaceOn(GtkLayout* layout);
  // Brings the widget, once it sits in its parent, up to date with every property of the
  // control (but its text, without `withText`).
  void ShowState(bool withText = true);

  void Update(TControlAspect aspect) override;
  void SetFocus() override;

  // The control realised by `widget` (or by one of the widgets it lies in), or null.
  static TWinControl* ControlOf(GtkWidget* widget);

  // What an exception escaping one of the handle's signal handlers is reported as raised by.
  TObject* Sender() const { return &control_; }

 protected:
  virtual void UpdateBounds();
  // For a control that a lower widget would cut (a field's line, a status bar's): the widget at
  // least as high as the toolkit makes it, the control made that high when it is lower.
  void UpdateBoundsAtLeastNatural();
  virtual void UpdateText() {}
  virtual void UpdateStyle() {}
  virtual void UpdateColor() {}
  virtual void UpdateState() {}
  virtual void UpdateItems() {}
  virtual void UpdateTabOrder() {}

  // Puts `outer` in the place of the outer widget: on the client area at the control's place,
  // with its size, visibility and sensitivity. The old outer widget leaves the client area, and
  // the handle lets go of it: a container that took it in keeps it, else it goes. With `focus`,
  // that widget takes the focus in place of the old one, and the connections to the old go.
  void ReplaceOuter(GtkWidget* outer, GtkWidget* focus = nullptr);
  // Moves the outer widget to the control's place on the client area, if it is not there.
  void MoveToPlace();

  // Connects the member `Member` of the derived handle `self` to `signal` of `instance` (a
  // widget, or an object that belongs to one), guarded
  // (GuardedSignal.h); the handle disconnects it again before it destroys its widgets, so that
  // nothing calls back into a handle being destroyed.
  template <auto Member, auto... Answer, class Handle>
  void Connect(gpointer instance, const char* signal, Handle& self, bool after = false) {
    connections_.push_back(
        {instance, TGuardedSignal<Member, Answer...>::Connect(instance, signal, self, after)});
  }

  TWinControl& control_;
  GtkWidget* outer_;
  GtkWidget* focusWidget_;
  GtkLayout* layout_ = nullptr;

 private:
  void Put();
  // The control's pop-up menu opens on the right button and the Menu key, once it has one.
  void UpdatePopupMenu();
  gboolean ButtonPressed(GdkEventButton* event);
  gboolean PopupKey();
  bool popupConnected_ = false;

  // Where the outer widget was last put or moved on the client area.
  std::pair<int32_t, int32_t> placed_{0, 0};
  struct Connection {
    gpointer instance;
    gulong id;
  };
  std::vector<Connection> connections_;
};

// Makes Tab and Shift+Tab on `clientArea` follow the tab order of `control`'s children, and
// wrap around at either end. Containers take part so that the focus goes into them.
void SetFocusChain(GtkContainer* clientArea, const TWinControl& control);

// A caption's "&x" marks x as the mnemonic and "&&" stands for "&"; GTK writes those "_x" and
// "&", and a plain "_" as "__".
std::string MnemonicLabel(std::string_view caption);

}  // namespace classlib
