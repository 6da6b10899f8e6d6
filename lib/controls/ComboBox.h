#pragma once

#include "base/Strings.h"
#include "controls/Control.h"

namespace classlib {

// csDropDown: a field with a list to pick from; csDropDownList: a list alone, the text always
// one of the items.
enum TComboBoxStyle { csDropDown, csDropDownList };
PUBLISHED_ENUM(TComboBoxStyle, "csDropDown", "csDropDownList")

// A combo box. ItemIndex is the picked item, or -1; Text is the field's text (csDropDown) or the
// picked item's (csDropDownList). OnChange runs when the user changes the text, OnSelect when
// they pick an item.
class TComboBox : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TComboBox(TComponent* owner);

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v) { Assign(style_, v, TControlAspect::Style); }
  TStrings* Items() { return &items_; }
  int32_t ItemIndex() const { return itemIndex_; }
  // An index outside the items picks none; picking an item sets the text to it.
  void SetItemIndex(int32_t index);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }
  TNotifyEvent OnSelect() const { return onSelect_; }
  void SetOnSelect(TNotifyEvent handler) { onSelect_ = handler; }

  // The text of a csDropDownList box is its picked item's; setting another text picks the item
  // of that text, or none.
  void SetText(std::string_view text) override;

  // The user picked the item at `index` (-1: none) in the widget.
  void Picked(int32_t index);
  // The user typed `text` into the field.
  void Typed(std::string_view text);

  void Loaded() override;

 private:
  static void ItemsChanged(TObject& comboBox, const TStringsChange& change);

  TComboBoxStyle style_ = csDropDown;
  TStrings items_;
  int32_t itemIndex_ = -1;
  TNotifyEvent onChange_, onSelect_;
};

}  // namespace classlib
