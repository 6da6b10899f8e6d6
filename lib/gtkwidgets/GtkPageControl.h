#pragma once

#include "controls/PageControl.h"
#include "gtkwidgets/GtkContainer.h"

namespace classlib {

// A page control: a GtkNotebook whose pages are the realisations of its sheets, in the order
// the sheets were realised. A page the program did not pick is the user's.
class TGtkPageControlHandle : public TGtkControlHandle {
 public:
  explicit TGtkPageControlHandle(TPageControl& pageControl);

  // Takes a sheet's widget as its last page; any other child has no place here.
  bool AddChild(TControlHandle& child) override;

 protected:
  void UpdateState() override;

 private:
  void PageSwitched(gpointer page, guint number);

  TPageControl& pageControl_;
  GtkNotebook* notebook_;
  bool assigning_ = false;
};

// A sheet: a client area like a panel's, without a frame, its caption the label of its tab.
class TGtkTabSheetHandle : public TGtkContainerHandle {
 public:
  explicit TGtkTabSheetHandle(TTabSheet& tabSheet);
  ~TGtkTabSheetHandle() override;

 protected:
  // The notebook sizes its pages; on a client area, a sheet is sized as any container.
  void UpdateBounds() override;
  void UpdateText() override;

 private:
  TTabSheet& tabSheet_;
  GtkWidget* tabLabel_;
};

}  // namespace classlib
