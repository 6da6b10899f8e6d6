/*
 * Keeps the tree of items behind a menu bar or pop-up menu and passes its changes on to the widget
 * set's handle. Items link to each other by plain pointers and do not own their children; a menu
 * holds its root item by value, and climbing to that root is how an item finds its menu. Setters
 * store the new state first and then call Changed, which reaches the handle as ItemChanged for one
 * item or as ItemsChanged for the structure. The handle comes into being at the first
 * HandleNeeded, and until then changes are reported to nobody.
 */
#include "controls/Menus.h"

#include <algorithm>

#include "base/ClassRegistry.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "controls/Control.h"
#include "controls/WidgetSet.h"

namespace classlib {

namespace {
constexpr TPropInfo kItemPublished[] = {
    Property<&TMenuItem::SetCaption, &TMenuItem::Caption>("Caption"),
    Property<&TMenuItem::SetShortCutText, &TMenuItem::ShortCutText>("ShortCut"),
    Property<&TMenuItem::SetChecked, &TMenuItem::Checked>("Checked"),
    Property<&TMenuItem::SetAutoCheck, &TMenuItem::AutoCheck>("AutoCheck"),
    Property<&TMenuItem::SetRadioItem, &TMenuItem::RadioItem>("RadioItem"),
    Property<&TMenuItem::SetGroupIndex, &TMenuItem::GroupIndex>("GroupIndex"),
    Property<&TMenuItem::SetEnabled, &TMenuItem::Enabled>("Enabled"),
    Property<&TMenuItem::SetVisible, &TMenuItem::Visible>("Visible"),
    Property<&TMenuItem::SetOnClick, &TMenuItem::OnClick>("OnClick"),
};
}  // namespace

constinit const TClassInfo TMenuItem::classInfo{.name = "TMenuItem",
                                                .parent = &TComponent::classInfo,
                                                .create = CreatorOf<TMenuItem>(),
                                                .properties = kItemPublished};
// No create function here: IsBar is pure virtual, so only the two derived menus can be built.
constinit const TClassInfo TMenu::classInfo{.name = "TMenu", .parent = &TComponent::classInfo};
constinit const TClassInfo TMainMenu::classInfo{
    .name = "TMainMenu", .parent = &TMenu::classInfo, .create = CreatorOf<TMainMenu>()};
constinit const TClassInfo TPopupMenu::classInfo{
    .name = "TPopupMenu", .parent = &TMenu::classInfo, .create = CreatorOf<TPopupMenu>()};
namespace {
// Each classInfo is constinit, so it is complete before code that runs at start-up can read it.
const TClassRegistration kItemRegistration(TMenuItem::classInfo);
const TClassRegistration kMainMenuRegistration(TMainMenu::classInfo);
const TClassRegistration kPopupMenuRegistration(TPopupMenu::classInfo);
}  // namespace

// ---------------------------------------------------------------------------------------------
// TMenuItem

TMenuItem::~TMenuItem() {
  // The nested items live on without a parent. Clearing their parent_ keeps their own destructors
  // from calling Remove on this freed item.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) parent_->Remove(*this);
}

void TMenuItem::SetCaption(std::string_view v) {
  if (caption_ == v) return;
  // Read before the caption changes, since IsSeparator looks at the caption. "Open" to "-" is a
  // layout change; "Open" to "Close" touches the one item only.
  const bool wasSeparator = IsSeparator();
  caption_ = v;
  Changed(wasSeparator != IsSeparator());
}

void TMenuItem::SetShortCut(TShortCut v) {
  if (shortCut_ == v) return;
  shortCut_ = v;
  Changed(false);
}

void TMenuItem::SetShortCutText(std::string_view text) {
  const std::optional<TShortCut> shortCut = TextToShortCut(text);
  // Thrown before anything is stored, so the old short cut stays. An empty text is no error: it
  // parses to 0 and clears the short cut.
  if (!shortCut) throw EReadError(msg::InvalidPropertyValue);
  SetShortCut(*shortCut);
}

void TMenuItem::SetChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  // The inner calls pass false and so skip this loop, which ends the recursion after one level.
  // The handle hears of the unchecked items before it hears of this one.
  if (v && radioItem_ && parent_)
    for (TMenuItem* other : parent_->items_)
      if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_)
        other->SetChecked(false);
  Changed(false);
}

void TMenuItem::SetRadioItem(bool v) {
  if (radioItem_ == v) return;
  radioItem_ = v;
  Changed(true);
}

void TMenuItem::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed(false);
}

void TMenuItem::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed(false);
}

void TMenuItem::Add(TMenuItem& item) {
  // An item has one parent at a time. Adding it again to the same parent moves it to the end of
  // the list.
  if (item.parent_) item.parent_->Remove(item);
  item.parent_ = this;
  items_.push_back(&item);
  Changed(true);
}

void TMenuItem::Remove(TMenuItem& item) {
  const auto found = std::find(items_.begin(), items_.end(), &item);
  // An item that is not a direct child keeps its parent_, and the handle hears nothing.
  if (found == items_.end()) return;
  items_.erase(found);
  item.parent_ = nullptr;
  Changed(true);
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* item = this;
  while (item->parent_) item = item->parent_;
  // Only a root item has menu_ set, so a subtree that hangs under no menu gives null.
  return item->menu_;
}

void TMenuItem::Click() {
  // The check changes before the handler runs, so OnClick sees the new state. RadioItem wins over
  // AutoCheck: clicking a checked radio item leaves it checked, but OnClick still runs.
  if (radioItem_)
    SetChecked(true);
  else if (autoCheck_)
    SetChecked(!checked_);
  onClick_(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (!parent) return;
  if (parent->InheritsFrom(TMenuItem::classInfo))
    static_cast<TMenuItem*>(parent)->Add(*this);
  else if (parent->InheritsFrom(TMenu::classInfo))
    static_cast<TMenu*>(parent)->Items()->Add(*this);
}

void TMenuItem::Changed(bool layout) {
  TMenu* menu = Menu();
  if (!menu || !menu->handle_) return;
  // A form that goes frees its items one by one: its menu shows no more.
  const TComponent* owner = menu->Owner();
  if (menu->ComponentState().Contains(csDestroying) ||
      (owner && owner->ComponentState().Contains(csDestroying)))
    return;
  if (layout)
    menu->handle_->ItemsChanged();
  else
    menu->handle_->ItemChanged(*this);
}

// ---------------------------------------------------------------------------------------------
// TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner) {
  // The root's link back to the menu is what Menu() finds at the top of the climb.
  items_.menu_ = this;
}

TMenu::~TMenu() {
  // The holders first, while the menu is whole: a form takes its menu bar away.
  while (!users_.empty()) {
    TControl* user = users_.back();
    // Taken off the list before the call, so that a Detach made from inside MenuFreed finds
    // nothing to erase.
    users_.pop_back();
    user->MenuFreed(*this);
  }
  // With the handle gone first, the removals below stay silent, as Changed returns when handle_ is
  // null.
  handle_.reset();
  // The items are the form's components and outlive the menu's root.
  while (!items_.items_.empty()) items_.Remove(*items_.items_.back());
}

TMenuHandle* TMenu::HandleNeeded() {
  // Without a widget set nothing is stored, so a later call tries again. IsBar is virtual and
  // chooses between a bar and a pop-up.
  if (!handle_ && WidgetSet()) handle_ = WidgetSet()->CreateMenuHandle(*this, IsBar());
  return handle_.get();
}

namespace {
TMenuItem* FindShortCut(TMenuItem& parent, TShortCut shortCut) {
  for (TMenuItem* item : parent.Items()) {
    // A hidden or disabled item takes its whole submenu out of the search. The rest is searched
    // depth first, an item before the ones nested in it, and the first match wins.
    if (!item->Visible() || !item->Enabled()) continue;
    if (item->ShortCut() == shortCut) return item;
    if (TMenuItem* inside = FindShortCut(*item, shortCut)) return inside;
  }
  return nullptr;
}
}  // namespace

TMenuItem* TMenu::FindItem(TShortCut shortCut) {
  // 0 means no short cut; searching for it would match the first item that has none.
  return shortCut ? FindShortCut(items_, shortCut) : nullptr;
}

void TMenu::Attach(TControl& user) {
  if (std::find(users_.begin(), users_.end(), &user) == users_.end()) users_.push_back(&user);
}

void TMenu::Detach(TControl& user) {
  std::erase(users_, &user);
}

void TPopupMenu::Popup(TControl* control) {
  // Set before the menu opens, so a click handler can ask which control it was opened for.
  popupComponent_ = control;
  if (TMenuHandle* handle = HandleNeeded()) handle->Popup();
}

}  // namespace classlib
