#pragma once

#include <vector>

#include "controls/StatusBar.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A status bar: a GtkStatusbar, whose own label shows the simple text; the panels are labels
// beside it in its message area, parted by separators, each as wide as the panel says and the
// last taking the rest.
class TGtkStatusBarHandle : public TGtkControlHandle {
 public:
  explicit TGtkStatusBarHandle(TStatusBar& statusBar);

 protected:
  void UpdateBounds() override { UpdateBoundsAtLeastNatural(); }
  void UpdateText() override;
  void UpdateItems() override;

 private:
  TStatusBar& statusBar_;
  GtkBox* messageArea_;
  GtkWidget* simpleLabel_;
  guint context_;
  // The panels' labels and the separators between them, in order.
  std::vector<GtkWidget*> panelWidgets_;
};

}  // namespace classlib
