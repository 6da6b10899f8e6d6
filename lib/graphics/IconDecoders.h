#pragma once

#include <optional>

#include "embedded/Resources.h"
#include "graphics/IconImage.h"

namespace classlib {

// The two layouts of icon images. Each answers nothing for bytes it cannot decode, and neither
// decodes an image wider or taller than this.
constexpr int kMaxIconSide = 1024;

// A PNG file begins with these 8 bytes.
bool HasPngSignature(TResourceBytes bytes);
// A PNG file: the common kind directly, any other through gdk-pixbuf's loader.
std::optional<TIconImage> DecodePngImage(TResourceBytes bytes);
// The common kind of PNG file, decoded directly: 8-bit RGB or RGBA, not interlaced, every chunk
// whole and with its CRC, the image data inflated to exactly its rows. Nothing for any other
// file, valid or not.
std::optional<TIconImage> DecodeTrueColourPng(TResourceBytes bytes);
// Any PNG file that gdk-pixbuf's loader reads.
std::optional<TIconImage> DecodePngWithLoader(TResourceBytes bytes);

// A 32-bit device-independent bitmap as icons store it: a 40-byte header whose height counts
// the colour rows and the mask rows, bottom-up BGRA rows, then the AND mask (a set bit marks a
// transparent pixel). The alpha bytes give the opacity; only when every one of them is 0 does
// the mask decide, fully opaque or fully transparent.
std::optional<TIconImage> DecodeIconBitmap(TResourceBytes bytes);

}  // namespace classlib
