#pragma once

#include "base/Strings.h"
#include "controls/Control.h"

namespace classlib {

// A list of texts from which the user picks one. ItemIndex is the picked one, or -1.
class TListBox : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TListBox(TComponent* owner);

  TStrings* Items() { return &items_; }
  int32_t ItemIndex() const { return itemIndex_; }
  // An index outside the items picks none.
  void SetItemIndex(int32_t index);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  TNotifyEvent OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = handler; }

  // The user picked the item at `index` in the widget.
  void Picked(int32_t index);

  void Loaded() override;

 private:
  static void ItemsChanged(TObject& listBox, const TStringsChange& change);

  TStrings items_;
  int32_t itemIndex_ = -1;
  TNotifyEvent onClick_;
};

}  // namespace classlib
