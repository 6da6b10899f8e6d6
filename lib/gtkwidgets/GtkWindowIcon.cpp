#include "gtkwidgets/GtkWindowIcon.h"

namespace classlib {

TGtkWindowIcon::TGtkWindowIcon(const TIconImage& image) {
  // The image's pixels are wrapped, then copied, so that the pixbuf owns pixels of its own.
  GdkPixbuf* wrapped =
      gdk_pixbuf_new_from_data(image.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, image.width,
                               image.height, image.width * 4, nullptr, nullptr);
  pixbuf_ = gdk_pixbuf_copy(wrapped);
  g_object_unref(wrapped);
}

TGtkWindowIcon::~TGtkWindowIcon() {
  g_object_unref(pixbuf_);
}

}  // namespace classlib
