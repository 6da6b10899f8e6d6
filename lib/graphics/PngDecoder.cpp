#include <gdk-pixbuf/gdk-pixbuf.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/IconDecoders.h"

namespace classlib {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

constexpr uint32_t ChunkType(const char (&name)[5]) {
  return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 |
         uint32_t(uint8_t(name[2])) << 8 | uint32_t(uint8_t(name[3]));
}
constexpr uint32_t kHeader = ChunkType("IHDR"), kPalette = ChunkType("PLTE"),
                   kImageData = ChunkType("IDAT"), kEnd = ChunkType("IEND"),
                   kTransparency = ChunkType("tRNS");
// A chunk whose type begins with a capital letter is critical: a decoder that does not know it
// cannot show the image.
constexpr bool IsCritical(uint32_t type) {
  return (type & 0x20000000u) == 0;
}

struct TPngChunk {
  uint32_t type;
  TResourceBytes data;
};

constexpr bool IsAsciiLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The chunk at `at`, which then moves past it; nothing when the chunk breaks a rule of the
// format that the loader enforces: it runs past the end of the file, its length exceeds 2^31 - 1,
// its type is not four ASCII letters, or its CRC does not match.
std::optional<TPngChunk> NextChunk(TResourceBytes file, size_t& at) {
  if (file.size() - at < 12) return std::nullopt;
  const uint8_t* start = file.data() + at;
  const uint32_t length = BigEndian32(start);
  if (length > 0x7FFFFFFFu || length > file.size() - at - 12) return std::nullopt;
  const uint8_t* typeAndData = start + 4;
  if (!std::all_of(typeAndData, typeAndData + 4, IsAsciiLetter)) return std::nullopt;
  if (libdeflate_crc32(0, typeAndData, 4 + size_t(length)) != BigEndian32(typeAndData + 4 + length))
    return std::nullopt;
  at += 12 + size_t(length);
  return TPngChunk{BigEndian32(typeAndData), TResourceBytes(typeAndData + 4, length)};
}

uint8_t Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
            toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
  return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the row filters in place. The rows arrive each after its filter byte and leave packed,
// `rowBytes` apart: each byte moves to a lower address, by one more than its row number, so
// every byte is read before anything is written over it, and the row above is final when the
// filters refer to it.
bool Unfilter(uint8_t* pixels, size_t rowBytes, size_t rows, size_t bytesPerPixel) {
  const uint8_t* above = nullptr;
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t* in = pixels + y * (rowBytes + 1);
    uint8_t* out = pixels + y * rowBytes;
    const uint8_t filter = *in++;
    auto left = [&](size_t i) { return i >= bytesPerPixel ? out[i - bytesPerPixel] : 0; };
    auto up = [&](size_t i) { return above ? above[i] : 0; };
    auto upLeft = [&](size_t i) {
      return above && i >= bytesPerPixel ? above[i - bytesPerPixel] : 0;
    };
    switch (filter) {
      case 0:
        std::memmove(out, in, rowBytes);
        break;
      case 1:
        for (size_t i = 0; i < rowBytes; ++i) out[i] = uint8_t(in[i] + left(i));
        break;
      case 2:
        for (size_t i = 0; i < rowBytes; ++i) out[i] = uint8_t(in[i] + up(i));
        break;
      case 3:
        for (size_t i = 0; i < rowBytes; ++i) out[i] = uint8_t(in[i] + ((left(i) + up(i)) >> 1));
        break;
      case 4:
        for (size_t i = 0; i < rowBytes; ++i)
          out[i] = uint8_t(in[i] + Paeth(left(i), up(i), upLeft(i)));
        break;
      default:
        return false;
    }
    above = out;
  }
  return true;
}

// Spreads packed RGB pixels to RGBA in place, from the last pixel back, each read before its
// place is written.
void SpreadToRgba(uint8_t* pixels, size_t count) {
  for (size_t i = count; i-- > 0;) {
    const uint8_t r = pixels[3 * i], g = pixels[3 * i + 1], b = pixels[3 * i + 2];
    uint8_t* out = pixels + 4 * i;
    out[0] = r, out[1] = g, out[2] = b, out[3] = 255;
  }
}

using TInflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

}  // namespace

bool HasPngSignature(TResourceBytes bytes) {
  return bytes.size() >= sizeof kPngSignature &&
         std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

namespace {
// Whether the file's header, its first chunk, declares a size that an icon may have: larger
// images are refused from their header, before anything of them is decoded.
bool DeclaresIconSize(TResourceBytes bytes) {
  if (!HasPngSignature(bytes)) return false;
  size_t at = sizeof kPngSignature;
  const auto header = NextChunk(bytes, at);
  if (!header || header->type != kHeader || header->data.size() != 13) return false;
  const uint32_t width = BigEndian32(header->data.data()),
                 height = BigEndian32(header->data.data() + 4);
  return width >= 1 && width <= kMaxIconSide && height >= 1 && height <= kMaxIconSide;
}
}  // namespace

std::optional<TIconImage> DecodePngImage(TResourceBytes bytes) {
  if (auto image = DecodeTrueColourPng(bytes)) return image;
  return DecodePngWithLoader(bytes);
}

std::optional<TIconImage> DecodeTrueColourPng(TResourceBytes bytes) {
  if (!HasPngSignature(bytes)) return std::nullopt;
  size_t at = sizeof kPngSignature;
  const auto header = NextChunk(bytes, at);
  if (!header || header->type != kHeader || header->data.size() != 13) return std::nullopt;
  const uint8_t* field = header->data.data();
  const uint32_t width = BigEndian32(field), height = BigEndian32(field + 4);
  const uint8_t depth = field[8], colourType = field[9];
  const bool plainCoding = field[10] == 0 && field[11] == 0 && field[12] == 0;
  if (width < 1 || width > kMaxIconSide || height < 1 || height > kMaxIconSide || depth != 8 ||
      (colourType != 2 && colourType != 6) || !plainCoding)
    return std::nullopt;

  // The image data: one IDAT chunk is inflated where it lies; several in a row are joined.
  TResourceBytes data;
  std::vector<uint8_t> joined;
  enum { kBefore, kInside, kAfter } where = kBefore;
  bool palette = false;
  for (;;) {
    const auto chunk = NextChunk(bytes, at);
    if (!chunk) return std::nullopt;
    if (chunk->type == kImageData) {
      if (where == kAfter) return std::nullopt;
      if (where == kInside) {
        if (joined.empty()) joined.assign(data.begin(), data.end());
        joined.insert(joined.end(), chunk->data.begin(), chunk->data.end());
        data = TResourceBytes(joined);
      } else {
        data = chunk->data;
      }
      where = kInside;
      continue;
    }
    if (where == kInside) where = kAfter;
    if (chunk->type == kEnd) break;
    // A true-colour image may suggest one palette of 1 to 256 colours, before its data (any
    // other palette is the loader's to refuse); a transparent colour is the loader's to apply;
    // any other critical chunk is not this decoder's.
    if (chunk->type == kPalette) {
      const size_t size = chunk->data.size();
      if (where != kBefore || palette || size == 0 || size % 3 != 0 || size > 256 * 3)
        return std::nullopt;
      palette = true;
      continue;
    }
    if (chunk->type == kTransparency || IsCritical(chunk->type)) return std::nullopt;
  }
  if (where != kAfter) return std::nullopt;

  const size_t channels = colourType == 6 ? 4 : 3;
  const size_t rowBytes = size_t(width) * channels, filteredBytes = size_t(height) * (rowBytes + 1);
  // The zlib header declares deflate and a window. Encoders declare less than 32 KiB when the
  // rows fit in less; rows that do not fit in the declared window could be reached further back
  // than it allows, and such data are the loader's to refuse or to read its own way.
  if (data.size() < 2 || (data[0] & 0x0F) != 8 || data[0] >> 4 > 7) return std::nullopt;
  const size_t window = size_t(1) << ((data[0] >> 4) + 8);
  if (window < 32768 && filteredBytes > window) return std::nullopt;
  const size_t rgbaBytes = size_t(width) * size_t(height) * 4;
  TInflater inflater(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  if (!inflater) return std::nullopt;
  TIconImage image{.width = int(width), .height = int(height), .colorDepth = 32};
  image.rgba.resize(std::max(filteredBytes, rgbaBytes));
  // The zlib stream must fill the rows exactly and end where the image data end.
  size_t consumed = 0;
  if (libdeflate_zlib_decompress_ex(inflater.get(), data.data(), data.size(), image.rgba.data(),
                                    filteredBytes, &consumed, nullptr) != LIBDEFLATE_SUCCESS ||
      consumed != data.size() || !Unfilter(image.rgba.data(), rowBytes, height, channels))
    return std::nullopt;
  if (channels == 3) SpreadToRgba(image.rgba.data(), size_t(width) * height);
  image.rgba.resize(rgbaBytes);
  return image;
}

std::optional<TIconImage> DecodePngWithLoader(TResourceBytes bytes) {
  if (!DeclaresIconSize(bytes)) return std::nullopt;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return std::nullopt;
  const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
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
        out[3] = 255;
      }
    }
  }
  g_object_unref(loader);
  return image;
}

}  // namespace classlib
