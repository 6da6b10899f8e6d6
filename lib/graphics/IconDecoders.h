#pragma once

#include <optional>

#include "embedded/Resources.h"
#include "graphics/IconImage.h"

namespace classlib {

// The two layouts of icon images. Each answers nothing for bytes it cannot decode.

// A PNG file begins with these 8 bytes.
bool HasPngSignature(TResourceBytes bytes);
// A PNG file, decoded by gdk-pixbuf.
std::optional<TIconImage> DecodePngImage(TResourceBytes bytes);
// A 32-bit device-independent bitmap as icons store it: a 40-byte header whose height counts
// the colour rows and the mask rows, bottom-up BGRA rows, then the AND mask (a set bit marks a
// transparent pixel). The alpha bytes give the opacity; only when every one of them is 0 does
// the mask decide, fully opaque or fully transparent.
std::optional<TIconImage> DecodeIconBitmap(TResourceBytes bytes);

}  // namespace classlib
