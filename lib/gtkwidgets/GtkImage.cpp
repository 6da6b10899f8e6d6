#include "gtkwidgets/GtkImage.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/GtkWindowIcon.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkImageHandle, TImage)

TGtkImageHandle::TGtkImageHandle(TImage& image)
    : TGtkControlHandle(image, gtk_event_box_new(), nullptr),
      image_(image),
      view_(gtk_image_new()) {
  gtk_container_add(GTK_CONTAINER(outer_), view_);
  gtk_widget_show(view_);
  Connect<&TGtkImageHandle::Allocated>(outer_, "size-allocate", *this);
}

TGtkImageHandle::~TGtkImageHandle() {
  if (picture_) g_object_unref(picture_);
}

void TGtkImageHandle::UpdateState() {
  if (picture_) g_object_unref(picture_);
  picture_ = image_.Image() ? g_object_ref(TGtkWindowIcon(*image_.Image()).Pixbuf()) : nullptr;
  shown_ = {0, 0, -1, -1};
  ShowPicture(width_, height_);
}

void TGtkImageHandle::UpdateBounds() {
  // The picture for the new size is there before the toolkit sizes the control: a view that
  // still asked for the larger picture would keep it larger under GTK 3.
  TGtkControlHandle::UpdateBounds();
  width_ = control_.Width();
  height_ = control_.Height();
  ShowPicture(width_, height_);
}

void TGtkImageHandle::UpdateStyle() {
  // The view lies at the place's corner: in the middle, or at the top left.
  const float at = image_.Center() ? 0.5f : 0.0f;
  SetContentAlignment(view_, at, at);
  shown_ = {0, 0, -1, -1};
  ShowPicture(width_, height_);
}

void TGtkImageHandle::Allocated(GtkAllocation* allocation) {
  width_ = allocation->width;
  height_ = allocation->height;
  ShowPicture(width_, height_);
  AllocateAgain(outer_, *allocation);
}

void TGtkImageHandle::ShowPicture(int width, int height) {
  const TImage::TPlace place = image_.PicturePlace(width, height);
  // A new picture makes the toolkit size the view again, and the box then gives it the same
  // size: only a new place is worth the work.
  if (place == shown_) return;
  shown_ = place;
  if (!picture_ || place.width < 1 || place.height < 1) {
    gtk_image_clear(GTK_IMAGE(view_));
    return;
  }
  if (place.width == gdk_pixbuf_get_width(picture_) &&
      place.height == gdk_pixbuf_get_height(picture_)) {
    gtk_image_set_from_pixbuf(GTK_IMAGE(view_), picture_);
    return;
  }
  GdkPixbuf* scaled =
      gdk_pixbuf_scale_simple(picture_, place.width, place.height, GDK_INTERP_BILINEAR);
  gtk_image_set_from_pixbuf(GTK_IMAGE(view_), scaled);
  if (scaled) g_object_unref(scaled);
}

}  // namespace classlib
