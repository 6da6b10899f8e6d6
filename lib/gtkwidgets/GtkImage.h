#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "controls/Image.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// An image: a GtkImage in an event box, whose window keeps the picture inside the control. The
// picture is scaled, when the control's properties ask for it, to each size the toolkit gives.
class TGtkImageHandle : public TGtkControlHandle {
 public:
  explicit TGtkImageHandle(TImage& image);
  ~TGtkImageHandle() override;

 protected:
  void UpdateBounds() override;
  void UpdateState() override;
  void UpdateStyle() override;

 private:
  void Allocated(GtkAllocation* allocation);
  // Shows the picture as it lies in a control of the given size.
  void ShowPicture(int width, int height);

  TImage& image_;
  GtkWidget* view_;
  // The picture at its own size, and what the view shows now.
  GdkPixbuf* picture_ = nullptr;
  TImage::TPlace shown_{0, 0, -1, -1};
  // The part of it within the control, which the view shows.
  TImage::TPlace cut_{0, 0, -1, -1};
  int width_ = 0, height_ = 0;
};

}  // namespace classlib
