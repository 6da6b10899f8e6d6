// Menus: the form's menu bar with its mnemonics, short cuts, check and radio items and
// submenus; a control's pop-up menu on the right button and the Menu key. Driven through the X
// server with the keyboard and the pointer.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "controls/CustomForm.h"
#include "controls/Edit.h"
#include "controls/Menus.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/GtkForm.h"
#include "gtkwidgets/GtkMenu.h"

using namespace classlib;

namespace {

// Notes which item was clicked, and for which control a pop-up menu opened.
struct TClicks : TObject {
  std::vector<std::string> clicked;
  static void Note(TObject& self, TObject* sender) {
    static_cast<TClicks&>(self).clicked.push_back(static_cast<TMenuItem*>(sender)->Name());
  }
  TNotifyEvent Event() { return {this, &TClicks::Note}; }
};

// The widget of a menu item: the one whose label reads `label` under `shell`, at any depth.
GtkWidget* FindItemWidget(GtkWidget* shell, std::string_view label) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  GtkWidget* found = nullptr;
  for (GList* c = children; c && !found; c = c->next) {
    GtkWidget* item = GTK_WIDGET(c->data);
    if (!GTK_IS_MENU_ITEM(item)) continue;
    const char* text = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    if (text && label == text)
      found = item;
    else if (GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)))
      found = FindItemWidget(sub, label);
  }
  g_list_free(children);
  return found;
}

class Menus : public testing::Test {
 protected:
  void SetUp() override {
    form = ConstructComponent<TForm>(nullptr);
    form->SetBounds(100, 100, 400, 300);
    menu = ConstructComponent<TMainMenu>(form);
    file = AddItem(menu->Items(), "File", "&File");
    newItem = AddItem(file, "New", "&New");
    newItem->SetShortCutText("Ctrl+N");
    AddItem(file, "Line", "-");
    recent = AddItem(file, "Recent", "&Recent");
    AddItem(recent, "First", "&First")->SetShortCutText("Ctrl+1");
    quit = AddItem(file, "Quit", "&Quit");
    quit->SetShortCutText("Ctrl+Q");
    view = AddItem(menu->Items(), "View", "&View");
    grid = AddItem(view, "Grid", "&Grid");
    grid->SetAutoCheck(true);
    small = AddItem(view, "Small", "&Small");
    small->SetRadioItem(true);
    small->SetChecked(true);
    large = AddItem(view, "Large", "&Large");
    large->SetRadioItem(true);
    hidden = AddItem(view, "Hidden", "&Hidden");
    hidden->SetVisible(false);
    disabled = AddItem(view, "Disabled", "&Disabled");
    disabled->SetEnabled(false);
    disabled->SetShortCutText("Ctrl+D");
    form->SetMenu(menu);
  }
  void TearDown() override {
    delete form;
    Settle();
  }
  TMenuItem* AddItem(TMenuItem* parent, std::string_view name, std::string_view caption) {
    auto* item = ConstructComponent<TMenuItem>(form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetOnClick(clicks.Event());
    parent->Add(*item);
    return item;
  }
  void ShowAndWait() {
    form->Show();
    window = GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->Window());
    ASSERT_TRUE(WaitForFocus(window));
    Settle();
    bar = static_cast<TGtkMenuHandle*>(menu->Handle())->Widget();
  }

  TForm* form = nullptr;
  TMainMenu* menu = nullptr;
  TMenuItem *file, *newItem, *recent, *quit, *view, *grid, *small, *large, *hidden, *disabled;
  TClicks clicks;
  GtkWidget* window = nullptr;
  GtkWidget* bar = nullptr;
};

TEST_F(Menus, TheMenuBarShowsTheItemsAboveTheClientArea) {
  ShowAndWait();
  ASSERT_TRUE(GTK_IS_MENU_BAR(bar));
  EXPECT_EQ(gtk_widget_get_toplevel(bar), window);
  EXPECT_TRUE(gtk_widget_get_mapped(bar));
  EXPECT_EQ(form->ClientHeight(), 300) << "the bar takes no room from the client area";
  GtkWidget* fileWidget = FindItemWidget(bar, "_File");
  ASSERT_NE(fileWidget, nullptr);
  EXPECT_TRUE(gtk_menu_item_get_use_underline(GTK_MENU_ITEM(fileWidget)));
  GtkWidget* fileMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(fileWidget));
  ASSERT_NE(fileMenu, nullptr);
  std::vector<std::string> kinds;
  for (GtkWidget* child : Children(fileMenu))
    kinds.push_back(GTK_IS_SEPARATOR_MENU_ITEM(child) ? "-"
                    : gtk_menu_item_get_submenu(GTK_MENU_ITEM(child))
                        ? std::string(">") + gtk_menu_item_get_label(GTK_MENU_ITEM(child))
                        : gtk_menu_item_get_label(GTK_MENU_ITEM(child)));
  EXPECT_EQ(kinds, (std::vector<std::string>{"_New", "-", ">_Recent", "_Quit"}));
  EXPECT_TRUE(GTK_IS_CHECK_MENU_ITEM(FindItemWidget(bar, "_Grid")));
  EXPECT_TRUE(
      gtk_check_menu_item_get_draw_as_radio(GTK_CHECK_MENU_ITEM(FindItemWidget(bar, "_Small"))));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(FindItemWidget(bar, "_Small"))));
  EXPECT_FALSE(gtk_widget_get_visible(FindItemWidget(bar, "_Hidden")));
  EXPECT_FALSE(gtk_widget_get_sensitive(FindItemWidget(bar, "_Disabled")));
  // The program changes an item: its widget follows.
  quit->SetCaption("E&xit");
  EXPECT_NE(FindItemWidget(bar, "E_xit"), nullptr);
}

TEST_F(Menus, ShortCutsRunTheirItemsFromTheWindow) {
  ShowAndWait();
  PressKey(window, GDK_KEY_q, GDK_CONTROL_MASK);
  PressKey(window, GDK_KEY_1, GDK_CONTROL_MASK);
  PressKey(window, GDK_KEY_d, GDK_CONTROL_MASK);  // a disabled item's: nothing
  EXPECT_EQ(clicks.clicked, (std::vector<std::string>{"Quit", "First"}));
  // A short cut changed while shown.
  quit->SetShortCutText("Ctrl+W");
  PressKey(window, GDK_KEY_q, GDK_CONTROL_MASK);
  PressKey(window, GDK_KEY_w, GDK_CONTROL_MASK);
  EXPECT_EQ(clicks.clicked, (std::vector<std::string>{"Quit", "First", "Quit"}));
}

// The keyboard opens the View menu by its mnemonic and picks its items by theirs: a check item
// turns over, a radio item takes the check from the other of its group.
TEST_F(Menus, MnemonicsPickCheckAndRadioItems) {
  ShowAndWait();
  GtkWidget* viewMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(FindItemWidget(bar, "_View")));
  auto pick = [&](guint key) {
    PressKey(window, GDK_KEY_v, GDK_MOD1_MASK);
    EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(viewMenu); }, 5));
    PressKey(window, key);
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(viewMenu); }, 5));
    Settle();
  };
  pick(GDK_KEY_g);
  EXPECT_TRUE(grid->Checked());
  pick(GDK_KEY_l);
  EXPECT_TRUE(large->Checked());
  EXPECT_FALSE(small->Checked());
  pick(GDK_KEY_g);
  EXPECT_FALSE(grid->Checked());
  EXPECT_EQ(clicks.clicked, (std::vector<std::string>{"Grid", "Large", "Grid"}));
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(FindItemWidget(bar, "_Small"))));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(FindItemWidget(bar, "_Large"))));
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(FindItemWidget(bar, "_Grid"))));
}

// The right button on a control, and the Menu key while it has the focus, open its pop-up
// menu; the item clicked knows the control.
TEST_F(Menus, APopupMenuOpensOnTheRightButtonAndTheMenuKey) {
  auto* edit = ConstructComponent<TEdit>(form);
  edit->SetBounds(8, 8, 200, 25);
  edit->SetParent(form);
  auto* popup = ConstructComponent<TPopupMenu>(form);
  AddItem(popup->Items(), "CopyAll", "&Copy all");
  edit->SetPopupMenu(popup);
  ShowAndWait();
  auto* shell = static_cast<TGtkMenuHandle*>(popup->HandleNeeded())->Widget();
  GtkWidget* entry = static_cast<TGtkControlHandle*>(edit->Handle())->Outer();
  GtkAllocation a;
  gtk_widget_get_allocation(entry, &a);
  gdk_test_simulate_button(gtk_widget_get_window(entry), a.x + 10, a.y + 10, 3, GdkModifierType(0),
                           GDK_BUTTON_PRESS);
  EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(shell); }, 5));
  EXPECT_EQ(popup->PopupComponent(), edit);
  ASSERT_NE(FindItemWidget(shell, "_Copy all"), nullptr);
  PressKey(window, GDK_KEY_c);
  EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(shell); }, 5));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"CopyAll"});
  edit->SetFocus();
  Settle();
  PressKey(window, GDK_KEY_Menu);
  EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(shell); }, 5));
  gtk_menu_popdown(GTK_MENU(shell));
  Settle();
  // A pop-up menu freed before its control leaves the control without one.
  delete popup;
  EXPECT_EQ(edit->PopupMenu(), nullptr);
}

}  // namespace
