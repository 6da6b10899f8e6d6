#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Component.h"
#include "controls/ShortCut.h"

namespace classlib {

class TControl;
class TMenu;
class TMenuHandle;

// An item of a menu: a command, a check item, one of a group of radio items, a separator
// (Caption "-"), or a submenu of the items nested in its record, to any depth. "&" in Caption
// marks the mnemonic ("&&" is an ampersand). Clicking an AutoCheck item turns its check over;
// clicking a radio item checks it, and unchecks the other radio items of its GroupIndex under
// the same parent.
class TMenuItem : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view v);
  bool IsSeparator() const { return caption_ == "-"; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  // The text form: "Ctrl+S"; a text that names no key raises.
  void SetShortCutText(std::string_view text);
  std::string ShortCutText() const { return ShortCutToText(shortCut_); }
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v);
  int32_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int32_t v) { groupIndex_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TNotifyEvent OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = handler; }

  // The items nested in this one, in order.
  const std::vector<TMenuItem*>& Items() const { return items_; }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem& item);
  void Remove(TMenuItem& item);
  // The menu this item is in, or null.
  TMenu* Menu() const;

  // What choosing the item does: the check as above, then OnClick with the item as Sender.
  void Click();

  // A record nested in the item's or the menu's is its item.
  void SetParentComponent(TComponent* parent) override;

 private:
  friend class TMenu;
  // Tells the menu's handle that this item changed; `layout`: that the items changed.
  void Changed(bool layout);

  std::string caption_;
  TShortCut shortCut_ = 0;
  bool checked_ = false, autoCheck_ = false, radioItem_ = false;
  int32_t groupIndex_ = 0;
  bool enabled_ = true, visible_ = true;
  TNotifyEvent onClick_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // of a menu's root item
};

// What the widget set makes of a menu: a menu bar or a pop-up menu.
class TMenuHandle {
 public:
  virtual ~TMenuHandle() = default;
  // An item's caption, short cut, check, enabled or visible state changed.
  virtual void ItemChanged(TMenuItem& item) = 0;
  // Items were added or removed.
  virtual void ItemsChanged() = 0;
  // Opens a pop-up menu under the pointer.
  virtual void Popup() = 0;
};

// A menu of items: the form's menu bar (TMainMenu) or a control's pop-up menu (TPopupMenu).
// Its items are the records nested in its own.
class TMenu : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  // The root of the menu's items, which has no caption.
  TMenuItem* Items() { return &items_; }
  // The item whose short cut is `shortCut`, at any depth, visible and enabled, or null.
  TMenuItem* FindItem(TShortCut shortCut);

  TMenuHandle* Handle() const { return handle_.get(); }
  // Makes the widget set's realisation, once; null without a widget set.
  TMenuHandle* HandleNeeded();

  // The controls (a form for its menu bar) that hold this menu, told when it goes.
  void Attach(TControl& user);
  void Detach(TControl& user);

 protected:
  virtual bool IsBar() const = 0;

 private:
  friend class TMenuItem;
  TMenuItem items_{nullptr};
  std::unique_ptr<TMenuHandle> handle_;
  std::vector<TControl*> users_;
};

// The menu bar of the form whose Menu it is.
class TMainMenu : public TMenu {
  PUBLISHED_CLASS
 public:
  using TMenu::TMenu;

 protected:
  bool IsBar() const override { return true; }
};

// A menu that a control's PopupMenu opens: the right mouse button on the control, or the Menu
// key while it has the focus.
class TPopupMenu : public TMenu {
  PUBLISHED_CLASS
 public:
  using TMenu::TMenu;

  // Opens the menu under the pointer, for `control`, which PopupComponent then names.
  void Popup(TControl* control);
  TControl* PopupComponent() const { return popupComponent_; }

 protected:
  bool IsBar() const override { return false; }

 private:
  TControl* popupComponent_ = nullptr;
};

}  // namespace classlib
