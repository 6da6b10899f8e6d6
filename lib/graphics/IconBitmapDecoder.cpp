/*
 * Decodes a 32-bit icon bitmap to top-down RGBA. The header is checked first, then the total
 * length, and only then are pixels read, so the row loops need no bounds checks of their own. Each
 * colour row passes through ConvertRow, which swaps red and blue and reports the alpha bits it
 * saw; when no row reports any, a second pass takes the opacity from the mask.
 */
#include <bit>
#include <cstring>

#include "graphics/IconDecoders.h"

namespace classlib {

namespace {

uint32_t U32(TResourceBytes b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
uint16_t U16(TResourceBytes b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}

// Four pixels as one vector of 32-bit words; the compiler maps its operations onto the
// processor's vector instructions where it has them.
using TFourPixels = uint32_t __attribute__((vector_size(16)));

// One row of BGRA pixels as RGBA; answers the OR of their alpha bytes. Read as little-endian
// words, a pixel is 0xAARRGGBB and becomes 0xAABBGGRR: blue and red change places.
uint8_t ConvertRow(const uint8_t* in, uint8_t* out, size_t width) {
  size_t x = 0;
  uint8_t alpha = 0;
  if constexpr (std::endian::native == std::endian::little) {
    TFourPixels alphas = {};
    // Width 18 takes four rounds of four pixels here and leaves two to the loop below; on a
    // big-endian machine that loop does the whole row.
    for (; x + 4 <= width; x += 4) {
      TFourPixels bgra;
      // Copied with memcpy, as the bytes at `in` need not be aligned for a vector.
      std::memcpy(&bgra, in + 4 * x, sizeof bgra);
      const TFourPixels rgba =
          (bgra & 0xFF00FF00u) | (bgra >> 16 & 0x000000FFu) | (bgra << 16 & 0x00FF0000u);
      std::memcpy(out + 4 * x, &rgba, sizeof rgba);
      // Whole words are gathered; the shift after the loop keeps just their alpha bytes.
      alphas |= bgra;
    }
    alpha = uint8_t((alphas[0] | alphas[1] | alphas[2] | alphas[3]) >> 24);
  }
  for (; x < width; ++x) {
    const uint8_t* pixel = in + 4 * x;
    uint8_t* to = out + 4 * x;
    const uint8_t b = pixel[0], g = pixel[1], r = pixel[2], a = pixel[3];
    to[0] = r, to[1] = g, to[2] = b, to[3] = a;
    alpha |= a;
  }
  return alpha;
}

}  // namespace

std::optional<TIconImage> DecodeIconBitmap(TResourceBytes bytes) {
  if (bytes.size() < 40) return std::nullopt;
  const uint32_t headerSize = U32(bytes, 0);
  const auto width = int32_t(U32(bytes, 4));
  const auto storedHeight = int32_t(U32(bytes, 8));
  const uint16_t planes = U16(bytes, 12), bitCount = U16(bytes, 14);
  const uint32_t compression = U32(bytes, 16), coloursUsed = U32(bytes, 32);
  if (headerSize < 40 || planes != 1 || bitCount != 32 || compression != 0) return std::nullopt;
  if (width < 1 || width > kMaxIconSide || storedHeight < 2 || storedHeight % 2 != 0 ||
      storedHeight / 2 > kMaxIconSide)
    return std::nullopt;
  const int height = storedHeight / 2;

  // In 64 bits, since both terms come from the file and could wrap in 32, which would let a false
  // length pass the check below.
  const uint64_t colourStart = uint64_t(headerSize) + uint64_t(coloursUsed) * 4;
  const size_t rowBytes = size_t(width) * 4;
  const uint64_t colourBytes = uint64_t(rowBytes) * uint64_t(height);
  // Mask rows are padded to 32 bits: width 48 gives 79 / 32 = 2 words, 8 bytes.
  const uint64_t maskRowBytes = (uint64_t(width) + 31) / 32 * 4;
  if (colourStart + colourBytes + maskRowBytes * uint64_t(height) > bytes.size())
    return std::nullopt;

  TIconImage image{.width = width, .height = height, .colorDepth = 32};
  image.rgba.resize(size_t(colourBytes));
  uint8_t alpha = 0;
  for (int row = 0; row < height; ++row)  // stored bottom row first
    alpha |= ConvertRow(bytes.data() + colourStart + uint64_t(row) * rowBytes,
                        &image.rgba[size_t(height - 1 - row) * rowBytes], size_t(width));
  if (alpha == 0) {
    const uint8_t* mask = bytes.data() + colourStart + colourBytes;
    for (int row = 0; row < height; ++row)
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
        const bool transparent =
            (mask[uint64_t(row) * maskRowBytes + uint64_t(x) / 8] >> (7 - x % 8)) & 1;
        image.rgba[(size_t(height - 1 - row) * size_t(width) + size_t(x)) * 4 + 3] =
            transparent ? 0 : 255;
      }
  }
  return image;
}

}  // namespace classlib
