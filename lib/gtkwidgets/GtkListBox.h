#pragma once

#include "controls/ListBox.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A list box: a GtkTreeView of one text column without a header, over a GtkListStore, in a
// GtkScrolledWindow that shows a vertical scroll bar when the items need one. A change of the
// selection that the program did not make is the user's pick.
class TGtkListBoxHandle : public TGtkControlHandle {
 public:
  explicit TGtkListBoxHandle(TListBox& listBox);
  ~TGtkListBoxHandle() override;

  // A string added, inserted, deleted or replaced changes its row alone.
  bool ApplyStringsChange(const TStringsChange& change) override;

 protected:
  void UpdateItems() override;
  void UpdateState() override;
  void UpdateColor() override;

 private:
  void SelectionChanged();

  TListBox& listBox_;
  GtkWidget* view_;
  GtkListStore* store_;
  GtkTreeSelection* selection_;
  bool assigning_ = false;
};

}  // namespace classlib
