/*
 * Decodes the two kinds of icon image data, PNG and 32-bit bitmap, to the same result: RGBA rows
 * from the top, four bytes a pixel. PNG data go through gdk-pixbuf's loader and are copied out of
 * its pixbuf; bitmaps are read straight from the resource bytes once their header and length have
 * been checked. HasPngSignature lets a caller choose between the two. Bytes that fail a check give
 * an empty result, not an exception.
 */
#include "graphics/IconDecoders.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

namespace classlib {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int kMaxIconSide = 1024;

// Reads a little-endian word without a bounds check: 28 00 00 00 gives 40. The caller must have
// made sure that at + 4 bytes exist.
uint32_t U32(TResourceBytes b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
uint16_t U16(TResourceBytes b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}

}  // namespace

bool HasPngSignature(TResourceBytes bytes) {
  return bytes.size() >= sizeof kPngSignature &&
         std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

std::optional<TIconImage> DecodePngImage(TResourceBytes bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return std::nullopt;
  const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  // The pixbuf belongs to the loader, so its pixels must be copied before the unref at the end; a
  // failed write or close gives no pixbuf and so no image.
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  std::optional<TIconImage> image;
  if (pixbuf && gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
      gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && gdk_pixbuf_get_width(pixbuf) <= kMaxIconSide &&
      gdk_pixbuf_get_height(pixbuf) <= kMaxIconSide) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    image = TIconImage{.width = width, .height = height, .colorDepth = 32};
    image->rgba.resize(size_t(width) * size_t(height) * 4);
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
      // Rows lie `stride` bytes apart, which may exceed the pixels' own bytes, so each is copied
      // by itself.
      const guchar* row = pixels + size_t(y) * size_t(stride);
      uint8_t* out = &image->rgba[size_t(y) * rowBytes];
      if (channels == 4) {
        std::memcpy(out, row, rowBytes);
        continue;
      }
      for (int x = 0; x < width; ++x, row += channels, out += 4) {
        out[0] = row[0];
        out[1] = row[1];
        out[2] = row[2];
        // Without an alpha channel every pixel is opaque.
        out[3] = 255;
      }
    }
  }
  g_object_unref(loader);
  return image;
}

std::optional<TIconImage> DecodeIconBitmap(TResourceBytes bytes) {
  if (bytes.size() < 40) return std::nullopt;
  const uint32_t headerSize = U32(bytes, 0);
  const auto width = int32_t(U32(bytes, 4));
  const auto storedHeight = int32_t(U32(bytes, 8));
  const uint16_t planes = U16(bytes, 12), bitCount = U16(bytes, 14);
  const uint32_t compression = U32(bytes, 16), coloursUsed = U32(bytes, 32);
  if (headerSize < 40 || planes != 1 || bitCount != 32 || compression != 0) return std::nullopt;
  // The stored height must be even: 64 is an image 32 high. A negative one, which would mean
  // top-down rows, is refused.
  if (width < 1 || width > kMaxIconSide || storedHeight < 2 || storedHeight % 2 != 0 ||
      storedHeight / 2 > kMaxIconSide)
    return std::nullopt;
  const int height = storedHeight / 2;

  const uint64_t colourStart = uint64_t(headerSize) + uint64_t(coloursUsed) * 4;
  const uint64_t colourBytes = uint64_t(width) * uint64_t(height) * 4;
  const uint64_t maskRowBytes = (uint64_t(width) + 31) / 32 * 4;
  // A 32 x 32 image with a 40-byte header and no colour table needs 40 + 4096 + 4 * 32 = 4264
  // bytes; extra bytes at the end are accepted.
  if (colourStart + colourBytes + maskRowBytes * uint64_t(height) > bytes.size())
    return std::nullopt;

  TIconImage image{.width = width, .height = height, .colorDepth = 32};
  image.rgba.resize(size_t(colourBytes));
  bool anyAlpha = false;
  for (int row = 0; row < height; ++row) {  // stored bottom row first
    const uint8_t* in = bytes.data() + colourStart + uint64_t(row) * uint64_t(width) * 4;
    uint8_t* out = &image.rgba[size_t(height - 1 - row) * size_t(width) * 4];
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      out[3] = in[3];
      anyAlpha |= in[3] != 0;
    }
  }
  if (!anyAlpha) {
    const uint8_t* mask = bytes.data() + colourStart + colourBytes;
    for (int row = 0; row < height; ++row)
      for (int x = 0; x < width; ++x) {
        // The mask is bottom-up too, so its row 0 sets the alpha of the image's last row.
        const bool transparent =
            (mask[uint64_t(row) * maskRowBytes + uint64_t(x) / 8] >> (7 - x % 8)) & 1;
        image.rgba[(size_t(height - 1 - row) * size_t(width) + size_t(x)) * 4 + 3] =
            transparent ? 0 : 255;
      }
  }
  return image;
}

}  // namespace classlib
