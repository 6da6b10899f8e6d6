#include "gtkwidgets/GtkImage.h"

#include <algorithm>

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
  // Only the part within the control is shown: a larger picture is cut to the control (which
  // GTK 3 would otherwise grow to the picture's size).
  const int left = std::max(place.x, 0), top = std::max(place.y, 0);
  const int right = std::min(place.x + place.width, width);
  const int bottom = std::min(place.y + place.height, height);
  const TImage::TPlace cut{left, top, right - left, bottom - top};
  // A new picture makes the toolkit size the view again, and the box then gives it the same
  // size: only a new place or part is worth the work.
  if (place == shown_ && cut == cut_) return;
  shown_ = place;
  cut_ = cut;
  if (!picture_ || right <= left || bottom <= top) {
    gtk_image_clear(GTK_IMAGE(view_));
    return;
  }
  GdkPixbuf* whole =
      place.width == gdk_pixbuf_get_width(picture_) &&
              place.height == gdk_pixbuf_get_height(picture_)
          ? GDK_PIXBUF(g_object_ref(picture_))
          : gdk_pixbuf_scale_simple(picture_, place.width, place.height, GDK_INTERP_BILINEAR);
  if (!whole) {
    gtk_image_clear(GTK_IMAGE(view_));
    return;
  }
  GdkPixbuf* shown = right - left == place.width && bottom - top == place.height
                         ? GDK_PIXBUF(g_object_ref(whole))
                         : gdk_pixbuf_new_subpixbuf(whole, left - place.x, top - place.y,
                                                    right - left, bottom - top);
  gtk_image_set_from_pixbuf(GTK_IMAGE(view_), shown);
  g_object_unref(shown);
  g_object_unref(whole);
}

}  // namespace classlib
