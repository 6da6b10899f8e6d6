#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/Menus.h"

namespace classlib {

// A menu: a GtkMenuBar (a form's) or a GtkMenu (a pop-up), of GtkMenuItems with mnemonic
// labels, GtkCheckMenuItems for checked and radio items (drawn as radio items), separators and
// submenus, to any depth; each short cut is an accelerator of the menu's GtkAccelGroup, which
// the form's window takes. A change of the items builds the widgets again; a change of one item
// changes its widget.
class TGtkMenuHandle : public TMenuHandle {
 public:
  TGtkMenuHandle(TMenu& menu, bool bar);
  ~TGtkMenuHandle() override;

  GtkWidget* Widget() const { return shell_; }
  GtkAccelGroup* AccelGroup() const { return accelGroup_; }
  // What an exception escaping one of the handle's signal handlers is reported as raised by.
  TObject* Sender() const { return &menu_; }

  void ItemChanged(TMenuItem& item) override;
  void ItemsChanged() override;
  void Popup() override;

 private:
  // What one item's widget is connected to: choosing it clicks the item.
  struct TItemSlot {
    TGtkMenuHandle& handle;
    TMenuItem& item;
    GtkWidget* widget;
    TObject* Sender() const { return &item; }
    void Activated() { handle.Activated(item, widget); }
  };

  void Build(GtkWidget* shell, TMenuItem& parent);
  void Clear();
  void Apply(TMenuItem& item, GtkWidget* widget);
  void Activated(TMenuItem& item, GtkWidget* widget);

  TMenu& menu_;
  GtkWidget* shell_;
  GtkAccelGroup* accelGroup_;
  std::unordered_map<TMenuItem*, GtkWidget*> widgets_;
  std::vector<std::unique_ptr<TItemSlot>> slots_;
  // The short cut each item's widget has as its accelerator.
  std::unordered_map<GtkWidget*, TShortCut> accels_;
  bool assigning_ = false;
};

}  // namespace classlib
