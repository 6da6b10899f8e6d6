#include "controls/ComboBox.h"

#include <utility>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TComboBox::SetStyle, &TComboBox::Style>("Style"),
    Subobject<&TComboBox::Items>("Items"),
    Property<&TComboBox::SetItemIndex, &TComboBox::ItemIndex>("ItemIndex"),
    Property<&TComboBox::SetText, &TComboBox::Text>("Text"),
    Property<&TComboBox::SetSorted, &TComboBox::Sorted>("Sorted"),
    Property<&TComboBox::SetOnChange, &TComboBox::OnChange>("OnChange"),
    Property<&TComboBox::SetOnSelect, &TComboBox::OnSelect>("OnSelect"),
    Property<&TComboBox::SetTabOrder, &TComboBox::TabOrder>("TabOrder"),
    Property<&TComboBox::SetTabStop, &TComboBox::TabStop>("TabStop"),
    Property<&TComboBox::SetColor, &TComboBox::Color>("Color"),
};
}  // namespace

constinit const TClassInfo TComboBox::classInfo{.name = "TComboBox",
                                                .parent = &TWinControl::classInfo,
                                                .create = CreatorOf<TComboBox>(),
                                                .properties = kPublished,
                                                .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TComboBox::classInfo);
}  // namespace

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner), items_(*this, &TComboBox::ItemsChanged) {}

void TComboBox::SetItemIndex(int32_t index) {
  // A description may store the index before the items.
  if (Loading()) {
    itemIndex_ = index;
    return;
  }
  if (index < 0 || index >= items_.Count()) index = -1;
  const bool moved = index != itemIndex_;
  itemIndex_ = index;
  if (index >= 0)
    TWinControl::SetText(items_.Lines()[size_t(index)]);
  else if (style_ == csDropDownList)
    TWinControl::SetText("");
  if (moved) Changed(TControlAspect::State);
}

void TComboBox::SetText(std::string_view text) {
  if (Loading() || style_ == csDropDown) {
    TWinControl::SetText(text);
    // A field's text that is one of the items picks it.
    if (!Loading()) {
      const auto& lines = items_.Lines();
      int32_t found = -1;
      for (size_t i = 0; i < lines.size() && found < 0; ++i)
        if (lines[i] == text) found = int32_t(i);
      if (found != itemIndex_) Assign(itemIndex_, found, TControlAspect::State);
    }
    return;
  }
  const auto& lines = items_.Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return SetItemIndex(int32_t(i));
  SetItemIndex(-1);
}

void TComboBox::Loaded() {
  TWinControl::Loaded();
  // The stored index wins over a stored text; a text of the list style picks its item.
  if (itemIndex_ >= 0)
    SetItemIndex(std::exchange(itemIndex_, -1));
  else if (style_ == csDropDownList)
    SetText(std::string(Text()));
}

void TComboBox::ItemsChanged(TObject& object, const TStringsChange& change) {
  auto& combo = static_cast<TComboBox&>(object);
  combo.StringsChanged(change, TControlAspect::Items);
  if (combo.Loading()) return;
  if (combo.itemIndex_ >= combo.items_.Count()) combo.SetItemIndex(-1);
  combo.Changed(TControlAspect::State);
}

void TComboBox::Picked(int32_t index) {
  if (index == itemIndex_) return;
  itemIndex_ = index;
  // A field whose text the user edits picks none; that is the edit's change, told by Typed.
  if (index < 0) return;
  TWinControl::SetText(items_.Lines()[size_t(index)]);
  onSelect_(this);
  onChange_(this);
}

void TComboBox::Typed(std::string_view text) {
  if (text == Text()) return;
  TWinControl::SetText(text);
  const auto& lines = items_.Lines();
  itemIndex_ = -1;
  for (size_t i = 0; i < lines.size() && itemIndex_ < 0; ++i)
    if (lines[i] == text) itemIndex_ = int32_t(i);
  onChange_(this);
}

}  // namespace classlib
