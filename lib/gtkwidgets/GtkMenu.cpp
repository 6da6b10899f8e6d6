#include "gtkwidgets/GtkMenu.h"

#include <gdk/gdkkeysyms.h>

#include "base/GuardedSignal.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

namespace {

// The toolkit's key and modifiers of a short cut.
bool ShortCutKey(TShortCut shortCut, guint& key, GdkModifierType& modifiers) {
  const uint8_t code = shortCut & 0xFF;
  if (code >= 'A' && code <= 'Z')
    key = GDK_KEY_a + (code - 'A');
  else if (code >= '0' && code <= '9')
    key = GDK_KEY_0 + (code - '0');
  else if (code >= vkF1 && code <= vkF12)
    key = GDK_KEY_F1 + (code - vkF1);
  else {
    struct TKey {
      uint8_t code;
      guint key;
    };
    constexpr TKey kKeys[] = {
        {vkBack, GDK_KEY_BackSpace},     {vkTab, GDK_KEY_Tab},       {vkReturn, GDK_KEY_Return},
        {vkEscape, GDK_KEY_Escape},      {vkSpace, GDK_KEY_space},   {vkPageUp, GDK_KEY_Page_Up},
        {vkPageDown, GDK_KEY_Page_Down}, {vkEnd, GDK_KEY_End},       {vkHome, GDK_KEY_Home},
        {vkLeft, GDK_KEY_Left},          {vkUp, GDK_KEY_Up},         {vkRight, GDK_KEY_Right},
        {vkDown, GDK_KEY_Down},          {vkInsert, GDK_KEY_Insert}, {vkDelete, GDK_KEY_Delete}};
    key = 0;
    for (const TKey& k : kKeys)
      if (k.code == code) key = k.key;
    if (!key) return false;
  }
  int mods = 0;
  if (shortCut & scShift) mods |= GDK_SHIFT_MASK;
  if (shortCut & scCtrl) mods |= GDK_CONTROL_MASK;
  if (shortCut & scAlt) mods |= GDK_MOD1_MASK;
  modifiers = GdkModifierType(mods);
  return true;
}
}  // namespace

TGtkMenuHandle::TGtkMenuHandle(TMenu& menu, bool bar)
    : menu_(menu),
      shell_(bar ? gtk_menu_bar_new() : gtk_menu_new()),
      accelGroup_(gtk_accel_group_new()) {
  g_object_ref_sink(shell_);
  if (!bar) gtk_menu_set_accel_group(GTK_MENU(shell_), accelGroup_);
  Build(shell_, *menu_.Items());
}

TGtkMenuHandle::~TGtkMenuHandle() {
  Clear();
  gtk_widget_destroy(shell_);
  g_object_unref(shell_);
  g_object_unref(accelGroup_);
}

void TGtkMenuHandle::Build(GtkWidget* shell, TMenuItem& parent) {
  for (TMenuItem* item : parent.Items()) {
    GtkWidget* widget;
    if (item->IsSeparator())
      widget = gtk_separator_menu_item_new();
    else if (item->RadioItem() || item->Checked() || item->AutoCheck())
      widget = gtk_check_menu_item_new_with_mnemonic("");
    else
      widget = gtk_menu_item_new_with_mnemonic("");
    widgets_[item] = widget;
    if (!item->Items().empty()) {
      GtkWidget* submenu = gtk_menu_new();
      gtk_menu_set_accel_group(GTK_MENU(submenu), accelGroup_);
      Build(submenu, *item);
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), submenu);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(shell), widget);
    Apply(*item, widget);
    if (!item->IsSeparator() && item->Items().empty()) {
      slots_.push_back(std::make_unique<TItemSlot>(TItemSlot{*this, *item, widget}));
      TGuardedSignal<&TItemSlot::Activated>::Connect(widget, "activate", *slots_.back());
    }
  }
}

void TGtkMenuHandle::Apply(TMenuItem& item, GtkWidget* widget) {
  if (!item.IsSeparator()) {
    gtk_menu_item_set_label(GTK_MENU_ITEM(widget), MnemonicLabel(item.Caption()).c_str());
    gtk_menu_item_set_use_underline(GTK_MENU_ITEM(widget), TRUE);
  }
  if (GTK_IS_CHECK_MENU_ITEM(widget)) {
    assigning_ = true;
    gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget), item.RadioItem());
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.Checked());
    assigning_ = false;
  }
  // The short cut, shown beside the caption and run from the form's window.
  const TShortCut applied = accels_.contains(widget) ? accels_[widget] : 0;
  if (applied != item.ShortCut()) {
    guint key = 0;
    GdkModifierType modifiers{};
    if (applied && ShortCutKey(applied, key, modifiers))
      gtk_widget_remove_accelerator(widget, accelGroup_, key, modifiers);
    accels_.erase(widget);
    if (item.ShortCut() && !item.IsSeparator() && ShortCutKey(item.ShortCut(), key, modifiers)) {
      gtk_widget_add_accelerator(widget, "activate", accelGroup_, key, modifiers,
                                 GTK_ACCEL_VISIBLE);
      accels_[widget] = item.ShortCut();
    }
  }
  gtk_widget_set_sensitive(widget, item.Enabled());
  gtk_widget_set_visible(widget, item.Visible());
}

void TGtkMenuHandle::ItemChanged(TMenuItem& item) {
  const auto found = widgets_.find(&item);
  if (found == widgets_.end()) return;
  // An item that becomes a check item takes a check item's widget (one that stops being one
  // keeps its widget, unchecked).
  if (!GTK_IS_CHECK_MENU_ITEM(found->second) &&
      (item.RadioItem() || item.Checked() || item.AutoCheck()))
    return ItemsChanged();
  Apply(item, found->second);
}

void TGtkMenuHandle::Clear() {
  for (const auto& slot : slots_) g_signal_handlers_disconnect_by_data(slot->widget, slot.get());
  slots_.clear();
  widgets_.clear();
  accels_.clear();
}

void TGtkMenuHandle::ItemsChanged() {
  Clear();
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell_));
  for (GList* child = children; child; child = child->next)
    gtk_widget_destroy(GTK_WIDGET(child->data));
  g_list_free(children);
  Build(shell_, *menu_.Items());
}

void TGtkMenuHandle::Popup() {
  gtk_widget_show(shell_);
  PopupAtPointer(GTK_MENU(shell_));
}

void TGtkMenuHandle::Activated(TMenuItem& item, GtkWidget* widget) {
  if (assigning_) return;
  // The toolkit turned a check item's check over itself: it shows the item's own again first,
  // which the click then changes as the item says.
  if (GTK_IS_CHECK_MENU_ITEM(widget) &&
      gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget)) != item.Checked()) {
    assigning_ = true;
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.Checked());
    assigning_ = false;
  }
  item.Click();
}

}  // namespace classlib
