/*
 * Keeps a list of texts and the index of the picked one in step. Changes to the items come back
 * through ItemsChanged, which drops an index that no longer fits. The program sets the index
 * through SetItemIndex, which raises no OnClick; a pick in the widget comes through Picked, which
 * does.
 */
#include "controls/ListBox.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Subobject<&TListBox::Items>("Items"),
    Property<&TListBox::SetItemIndex, &TListBox::ItemIndex>("ItemIndex"),
    Property<&TListBox::SetSorted, &TListBox::Sorted>("Sorted"),
    Property<&TListBox::SetOnClick, &TListBox::OnClick>("OnClick"),
    Property<&TListBox::SetTabOrder, &TListBox::TabOrder>("TabOrder"),
    Property<&TListBox::SetTabStop, &TListBox::TabStop>("TabStop"),
    Property<&TListBox::SetColor, &TListBox::Color>("Color"),
};
}  // namespace

constinit const TClassInfo TListBox::classInfo{.name = "TListBox",
                                               .parent = &TWinControl::classInfo,
                                               .create = CreatorOf<TListBox>(),
                                               .properties = kPublished,
                                               .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TListBox::classInfo);
}  // namespace

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner), items_(*this, &TListBox::ItemsChanged) {}

void TListBox::SetItemIndex(int32_t index) {
  // A description may store the index before the items.
  if (!Loading() && (index < 0 || index >= items_.Count())) index = -1;
  Assign(itemIndex_, index, TControlAspect::State);
}

void TListBox::Loaded() {
  TWinControl::Loaded();
  // The items are there now, so an index stored unchecked during loading gets its range check.
  SetItemIndex(itemIndex_);
}

void TListBox::ItemsChanged(TObject& object, const TStringsChange& change) {
  auto& listBox = static_cast<TListBox&>(object);
  listBox.StringsChanged(change, TControlAspect::Items);
  // With index 4 and only three items left, the pick is dropped. An index still in range keeps its
  // number, and the state is announced again.
  if (listBox.itemIndex_ >= listBox.items_.Count() && !listBox.Loading())
    listBox.SetItemIndex(-1);
  else
    listBox.Changed(TControlAspect::State);
}

void TListBox::Picked(int32_t index) {
  if (index == itemIndex_) return;
  // Stored before the handler runs, so that it reads the new ItemIndex.
  itemIndex_ = index;
  onClick_(this);
}

}  // namespace classlib
