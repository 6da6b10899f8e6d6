#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "controls/WidgetSet.h"
#include "graphics/IconImage.h"

namespace classlib {

// A window-icon image: a GdkPixbuf of the image's own size, RGB with alpha at 8 bits a sample,
// owning its pixels.
class TGtk2WindowIcon : public TWindowIcon {
 public:
  explicit TGtk2WindowIcon(const TIconImage& image);
  ~TGtk2WindowIcon() override;
  GdkPixbuf* Pixbuf() const { return pixbuf_; }

 private:
  GdkPixbuf* pixbuf_;
};

}  // namespace classlib
