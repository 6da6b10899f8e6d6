#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "controls/WidgetSet.h"
#include "graphics/IconImage.h"

namespace classlib {

// A window-icon image: a GdkPixbuf of the image's own size, RGB with alpha at 8 bits a sample,
// owning its pixels.
class TGtkWindowIcon : public TWindowIcon {
 public:
  explicit TGtkWindowIcon(const TIconImage& image);
  ~TGtkWindowIcon() override;
  GdkPixbuf* Pixbuf() const { return pixbuf_; }

 private:
  GdkPixbuf* pixbuf_;
};

}  // namespace classlib
