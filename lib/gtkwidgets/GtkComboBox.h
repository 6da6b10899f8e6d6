#pragma once

#include "controls/ComboBox.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A combo box: a GtkComboBox over a GtkListStore of one text column, with an entry for
// csDropDown and without one for csDropDownList. A change of the style
// replaces the widget. What the program did not set is the user's: a pick or a typed text.
class TGtkComboBoxHandle : public TGtkControlHandle {
 public:
  explicit TGtkComboBoxHandle(TComboBox& comboBox);
  ~TGtkComboBoxHandle() override;

  // A string added, inserted, deleted or replaced changes its row alone.
  bool ApplyStringsChange(const TStringsChange& change) override;

 protected:
  // As high as the toolkit makes its line, at least.
  void UpdateBounds() override { UpdateBoundsAtLeastNatural(); }
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateItems() override;
  void UpdateState() override;

 private:
  // Makes the widget of the box's style, or of `withEntry`, connected.
  GtkWidget* MakeWidget(bool withEntry);
  GtkEntry* Entry() const;
  void Disconnect();
  void ActiveChanged();
  void EntryChanged();

  TComboBox& comboBox_;
  GtkListStore* store_;
  bool withEntry_;
  bool assigning_ = false;
};

}  // namespace classlib
