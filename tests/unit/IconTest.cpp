// The application icon: the stored group and images, the two decoders, loading and the choice
// of the window images.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "IconGroupBuilder.h"
#include "PngBuilder.h"
#include "base/Exceptions.h"
#include "embedded/Resources.h"
#include "graphics/Icon.h"
#include "graphics/IconDecoders.h"

using namespace classlib;

using stream::IconGroup;
using stream::LittleEndian;

namespace {

// Copies the bytes, so the result stays usable on its own and can be cut and compared with the
// string functions.
std::string Bytes(TResourceBytes b) {
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
// The string has to live as long as the bytes are in use. A temporary passed straight to a decoder
// is fine, as it lasts until the end of the full expression.
TResourceBytes View(const std::string& s) {
  return TResourceBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
// Each char goes through uint8_t first. Where char is signed, a byte such as 0x80 would otherwise
// widen to a negative number and set the bits of the bytes above it.
uint32_t U32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
         uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}
uint16_t U16(const std::string& s, size_t at) {
  return uint16_t(uint8_t(s[at]) | uint8_t(s[at + 1]) << 8);
}
// PNG stores its numbers with the high byte first, unlike the icon group and the bitmap headers,
// so chunk lengths and image sizes need this reader.
uint32_t U32BE(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

// A 32-bit icon bitmap of w x h from BGRA rows given top row first, with an AND mask from
// `transparent` (one flag a pixel, top row first).
std::string Bitmap(int w, int h, const std::vector<uint32_t>& bgraTopDown,
                   const std::vector<bool>& transparent) {
  // The header is 40 bytes and gives twice the height, because it counts the rows of colour and
  // the rows of mask together. A 2 x 2 image has height 4 here and takes 40 + 16 + 8 = 64 bytes in
  // all.
  std::string out = LittleEndian(40, 4) + LittleEndian(uint32_t(w), 4) +
                    LittleEndian(uint32_t(2 * h), 4) + LittleEndian(1, 2) + LittleEndian(32, 2) +
                    std::string(24, '\0');
  // Rows are stored bottom first, so the top-down input is walked from its last row, here and
  // again for the mask.
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) out += LittleEndian(bgraTopDown[size_t(y * w + x)], 4);
  // A mask row holds one bit a pixel and is padded to a multiple of four bytes: 2 pixels take 4
  // bytes, 48 pixels take (48 + 31) / 32 * 4 = 8.
  const int rowBytes = (w + 31) / 32 * 4;
  for (int y = h - 1; y >= 0; --y) {
    std::string row(size_t(rowBytes), '\0');
    // The leftmost pixel is the highest bit of its byte. Pixel 9 sets 0x80 >> 1 = 0x40 in byte 1.
    for (int x = 0; x < w; ++x)
      if (transparent[size_t(y * w + x)]) row[size_t(x / 8)] |= char(0x80 >> (x % 8));
    out += row;
  }
  return out;
}

// BGRA as a little-endian 32-bit value: 0xAARRGGBB.
std::array<uint8_t, 4> Rgba(const TIconImage& image, int x, int y) {
  // Decoded images hold their rows top first, four bytes a pixel with no padding between rows, so
  // x and y here match the order in which the tests list their pixels.
  const uint8_t* p = &image.rgba[size_t(y * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(IconBitmap, DecodesBottomUpBgraRowsWithTheirAlpha) {
  // Top row: opaque red, half-transparent green; bottom row: transparent, opaque blue.
  const auto image = DecodeIconBitmap(View(
      Bitmap(2, 2, {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF0000FF}, {false, false, true, false})));
  // An assertion that stops the test is needed before the result is dereferenced; a mere
  // expectation would go on and read an empty result.
  ASSERT_TRUE(image);
  EXPECT_EQ((std::array{image->width, image->height, image->colorDepth}), (std::array{2, 2, 32}));
  EXPECT_EQ(Rgba(*image, 0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Rgba(*image, 1, 0), (std::array<uint8_t, 4>{0, 255, 0, 128}));
  EXPECT_EQ(Rgba(*image, 0, 1), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Rgba(*image, 1, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

// All four alpha bytes are zero, which would make the whole image invisible if taken at their
// word. The mask then gives alpha 0 where its bit is set and 255 where it is clear.
TEST(IconBitmap, WithoutAnyAlphaTheMaskDecides) {
  const auto image = DecodeIconBitmap(View(
      Bitmap(2, 2, {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF}, {true, false, false, true})));
  ASSERT_TRUE(image);
  EXPECT_EQ(Rgba(*image, 0, 0)[3], 0);
  EXPECT_EQ(Rgba(*image, 1, 0), (std::array<uint8_t, 4>{0, 255, 0, 255}));
  EXPECT_EQ(Rgba(*image, 0, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Rgba(*image, 1, 1)[3], 0);
}

TEST(IconBitmap, RefusesWhatItCannotDecode) {
  const std::string good = Bitmap(2, 2, {1, 2, 3, 4}, {false, false, false, false});
  // Overwrites bytes of the good bitmap in place and keeps its length, so a refusal is due to the
  // changed field and not to a shifted layout.
  auto with = [&](size_t at, std::string bytes) {
    std::string b = good;
    b.replace(at, bytes.size(), bytes);
    return b;
  };
  // In order: one byte short, less than a header, 24 bits a pixel, an odd height that cannot be
  // colour plus mask, no width, a compressed format, and then three huge numbers in the header
  // size, the colour count and the width. Those are picked to wrap in 32 bits: 0x40000000 colours
  // of 4 bytes come to exactly 0, which would pass a careless length check.
  for (const std::string& bad :
       {good.substr(0, good.size() - 1), good.substr(0, 39), with(14, LittleEndian(24, 2)),
        with(8, LittleEndian(3, 4)), with(4, LittleEndian(0, 4)), with(16, LittleEndian(1, 4)),
        with(0, LittleEndian(0xFFFFFFF0, 4)), with(32, LittleEndian(0x40000000, 4)),
        with(4, LittleEndian(0x7FFFFFFF, 4))})
    EXPECT_FALSE(DecodeIconBitmap(View(bad)));
  // Shows that the unchanged bitmap decodes, without which the refusals above would prove nothing.
  EXPECT_TRUE(DecodeIconBitmap(View(good)));
}

// Bitmaps are converted four pixels at a time, with the rest of a row one by one: every width
// from 1 to 9 gives each pixel its own colour and alpha in the right place.
TEST(IconBitmap, EveryWidthConvertsEveryPixel) {
  // Width 3 has only single pixels, 4 and 8 only whole groups, and 9 two groups and one left over,
  // so both ways of converting and the step between them are met.
  for (int w = 1; w <= 9; ++w) {
    SCOPED_TRACE(w);
    const int h = 3;
    std::vector<uint32_t> bgra;
    // The four bytes of a pixel are different multiples of i + 1, and with at most 27 pixels none
    // carries into the next, so a swapped channel or a misplaced pixel shows. The alpha is (i + 1)
    // ^ 0x5A, which would be zero only at i + 1 = 90, so the alpha bytes stay in use.
    for (int i = 0; i < w * h; ++i) bgra.push_back(0x01020304u * uint32_t(i + 1) ^ 0x5A000000u);
    const auto image = DecodeIconBitmap(View(Bitmap(w, h, bgra, std::vector<bool>(size_t(w * h)))));
    ASSERT_TRUE(image);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t v = bgra[size_t(y * w + x)];
        EXPECT_EQ(Rgba(*image, x, y), (std::array<uint8_t, 4>{uint8_t(v >> 16), uint8_t(v >> 8),
                                                              uint8_t(v), uint8_t(v >> 24)}))
            << x << "," << y;
      }
  }
}

TEST(IconBitmap, OneNonZeroAlphaAnywhereKeepsTheAlphaBytes) {
  for (int at : {0, 3, 4, 6}) {  // in the first group of four, its last pixel, the rest
    std::vector<uint32_t> bgra(7 * 2, 0x00102030);
    // Index 7 + at is in the lower row, which the file stores first. The mask is set for each
    // pixel, so a decoder that missed this one alpha value of 1 would fall back to the mask and
    // give 0 here.
    bgra[size_t(7 + at)] = 0x01102030;
    const auto image = DecodeIconBitmap(View(Bitmap(7, 2, bgra, std::vector<bool>(14, true))));
    ASSERT_TRUE(image);
    EXPECT_EQ(Rgba(*image, at, 1)[3], 1) << at;
    EXPECT_EQ(Rgba(*image, 0, 0)[3], 0) << "the mask is not used";
  }
}

// ---------------------------------------------------------------------------------------------
// PNG images: the direct decoder against what the pixels are and against gdk-pixbuf's loader.

// Sample values of eight levels only, so that the Paeth predictor often meets its ties.
std::string Pixels(size_t count, uint32_t seed) {
  std::string out;
  // The top byte of each generator step is used and its low five bits are cleared, leaving the
  // values 0, 32, 64 up to 224. The unsigned arithmetic wraps by definition, so a seed gives the
  // same pixels on every machine.
  for (size_t i = 0; i < count; ++i) out += char((seed = seed * 1103515245u + 12345u) >> 24 & 0xE0);
  return out;
}

// Gives the pixels a decoder should return: RGB samples gain an opaque alpha after every third
// byte, while four channels pass through unchanged.
std::string AsRgba(const std::string& pixels, size_t channels) {
  if (channels == 4) return pixels;
  std::string out;
  for (size_t i = 0; i < pixels.size(); i += 3) out += pixels.substr(i, 3) + '\xFF';
  return out;
}

std::string RgbaOf(const TIconImage& image) {
  return std::string(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
}

struct TPngCase {
  const char* name;
  uint8_t colourType;
  // Filter types for the rows, taken in turn; a single entry serves for all of them.
  std::vector<uint8_t> filters;
  // The number of chunks the compressed data is split into. The breaks fall inside the compressed
  // stream, so a decoder has to join the chunks before, or while, it inflates them.
  size_t pieces;
};

TEST(IconPng, DecodesEveryFilterOfRgbAndRgbaDirectlyAsTheLoaderDoes) {
  const TPngCase cases[] = {
      {"RGBA, none", 6, {0}, 1},  {"RGBA, sub", 6, {1}, 1},
      {"RGBA, up", 6, {2}, 1},    {"RGBA, average", 6, {3}, 1},
      {"RGBA, Paeth", 6, {4}, 1}, {"RGBA, each in turn, in 3 chunks", 6, {4, 3, 2, 1, 0}, 3},
      {"RGB, none", 2, {0}, 1},   {"RGB, sub", 2, {1}, 1},
      {"RGB, up", 2, {2}, 1},     {"RGB, average", 2, {3}, 1},
      {"RGB, Paeth", 2, {4}, 1},  {"RGB, each in turn, in 7 chunks", 2, {0, 1, 2, 3, 4}, 7},
  };
  for (const TPngCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t channels = c.colourType == 6 ? 4 : 3;
    const png::THeader header{.width = 13, .height = 9, .colourType = c.colourType};
    // The seed differs from case to case within a colour type when the first filter does, so the
    // cases do not all run on the same pixels.
    const std::string pixels = Pixels(13 * 9 * channels, c.colourType + c.filters[0]);
    const std::string file = png::Image(header, pixels, channels, c.filters, c.pieces);
    const auto direct = DecodeTrueColourPng(View(file));
    ASSERT_TRUE(direct);
    EXPECT_EQ((std::array{direct->width, direct->height, direct->colorDepth}),
              (std::array{13, 9, 32}));
    // The direct result is held against the known pixels first and against the loader afterwards.
    // A mistake that both decoders shared would still be caught by the first comparison.
    EXPECT_EQ(RgbaOf(*direct), AsRgba(pixels, channels));
    const auto loaded = DecodePngWithLoader(View(file));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(RgbaOf(*loaded), RgbaOf(*direct));
  }
}

TEST(IconPng, DecodesWhatGdkPixbufsEncoderWrites) {
  // A 2 x 1 PNG with alpha written by gdk-pixbuf's own encoder.
  const guchar pixels[] = {10, 20, 30, 40, 200, 150, 100, 255};
  // The row stride of 8 is two pixels of four bytes. No destroy function is passed, so the pixel
  // data stay the array's own, and the array must outlive the pixbuf that points to it.
  GdkPixbuf* source =
      gdk_pixbuf_new_from_data(pixels, GDK_COLORSPACE_RGB, TRUE, 8, 2, 1, 8, nullptr, nullptr);
  gchar* buffer = nullptr;
  gsize size = 0;
  ASSERT_TRUE(gdk_pixbuf_save_to_buffer(source, &buffer, &size, "png", nullptr, nullptr));
  // The encoded bytes are copied before the buffer is freed, since g_free ends the life of what
  // the encoder allocated.
  const std::string file(buffer, size);
  g_free(buffer);
  g_object_unref(source);

  EXPECT_TRUE(HasPngSignature(View(file)));
  const auto image = DecodeTrueColourPng(View(file));
  ASSERT_TRUE(image);
  EXPECT_EQ((std::array{image->width, image->height}), (std::array{2, 1}));
  EXPECT_EQ(Rgba(*image, 0, 0), (std::array<uint8_t, 4>{10, 20, 30, 40}));
  EXPECT_EQ(Rgba(*image, 1, 0), (std::array<uint8_t, 4>{200, 150, 100, 255}));
  EXPECT_FALSE(DecodePngImage(View(file.substr(0, file.size() / 2))));
  // Four right bytes are not enough: the PNG signature is eight bytes long, and a shorter input
  // must be answered without reading past its end.
  EXPECT_FALSE(HasPngSignature(View("\x89PNG")));
}

TEST(IconPng, StoredIconDecodesDirectlyAsTheLoaderDecodesIt) {
  const auto stored = FindResource(RT_ICON, uint16_t(1));
  ASSERT_TRUE(stored);
  const auto direct = DecodeTrueColourPng(*stored);
  const auto loaded = DecodePngWithLoader(*stored);
  ASSERT_TRUE(direct && loaded);
  EXPECT_EQ((std::array{direct->width, direct->height}), (std::array{256, 256}));
  // The strings are compared inside EXPECT_TRUE because each has 256 * 256 * 4 = 262144 bytes;
  // EXPECT_EQ would print both if they differed.
  EXPECT_TRUE(RgbaOf(*direct) == RgbaOf(*loaded));
}

// Chunks that do not change the pixels are passed over: text before and after the data, a
// suggested palette before them.
TEST(IconPng, AncillaryChunksAndASuggestedPaletteChangeNothing) {
  const png::THeader header{.width = 3, .height = 2};
  const std::string pixels = Pixels(3 * 2 * 4, 9);
  // The text chunk is built with an explicit length of 10, as the zero after its keyword would end
  // a plain C string. The palette is two colours of three bytes, and a pixel row is 3 * 4 = 12
  // bytes.
  const std::string file =
      png::File(header, png::Chunk("tEXt", std::string("Comment\0hi", 10)) +
                            png::Chunk("PLTE", std::string(6, '\x40')) +
                            png::DataChunks(png::Zlib(png::Filter(pixels, 12, 4, {1}))) +
                            png::Chunk("tIME", std::string(7, '\1')) + png::Chunk("IEND", ""));
  const auto image = DecodeTrueColourPng(View(file));
  ASSERT_TRUE(image);
  EXPECT_EQ(RgbaOf(*image), pixels);
}

// Other kinds of PNG file are the loader's: the direct decoder answers nothing, and the icon
// gets what the loader makes of them.
TEST(IconPng, OtherKindsGoToTheLoader) {
  // The rows passed in already begin with their filter byte, 0 for none, so they are compressed as
  // they are without going through png::Filter.
  auto plain = [](png::THeader h, std::string rows) {
    return png::File(h, png::DataChunks(png::Zlib(rows)) + png::Chunk("IEND", ""));
  };
  // Each file is a single pixel whose colour can be read off its bytes. With 16 bits a sample,
  // 0x0A00 comes back as its high byte, 10. The transparent colour is given in 16-bit samples as
  // well, and because it equals the pixel the alpha becomes 0. In the palette case the two zero
  // bytes are the filter type and the index of the first colour.
  const struct {
    const char* name;
    std::string file;
    std::array<uint8_t, 4> pixel;
  } cases[] = {
      {"grey", plain({.colourType = 0}, std::string("\0\x80", 2)), {128, 128, 128, 255}},
      {"grey with alpha",
       plain({.colourType = 4}, std::string("\0\x80\x40", 3)),
       {128, 128, 128, 64}},
      {"palette",
       png::File({.colourType = 3}, png::Chunk("PLTE", "\x0A\x14\x1E") +
                                        png::DataChunks(png::Zlib(std::string(2, '\0'))) +
                                        png::Chunk("IEND", "")),
       {10, 20, 30, 255}},
      {"16 bits a sample",
       plain({.depth = 16}, std::string("\0\x0A\0\x14\0\x1E\0\xFF\xFF", 9)),
       {10, 20, 30, 255}},
      {"interlaced",
       plain({.interlace = 1}, std::string("\0\x0A\x14\x1E\x28", 5)),
       {10, 20, 30, 40}},
      {"RGB with a transparent colour",
       png::File({.colourType = 2},
                 png::Chunk("tRNS", std::string("\0\x0A\0\x14\0\x1E", 6)) +
                     png::DataChunks(png::Zlib(std::string("\0\x0A\x14\x1E", 4))) +
                     png::Chunk("IEND", "")),
       {10, 20, 30, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two separate claims: the direct decoder declines the file, and the general entry point still
    // returns an image, which can then only have come from the loader.
    EXPECT_FALSE(DecodeTrueColourPng(View(c.file)));
    const auto image = DecodePngImage(View(c.file));
    ASSERT_TRUE(image);
    EXPECT_EQ(Rgba(*image, 0, 0), c.pixel);
  }
}

// A damaged file is never decoded directly; whatever the loader then makes of it is the answer,
// as before the direct decoder existed.
TEST(IconPng, DamagedFilesAreNotDecodedDirectly) {
  const png::THeader header{.width = 4, .height = 3};
  const std::string pixels = Pixels(4 * 3 * 4, 5);
  // A filtered row is 1 + 16 = 17 bytes. The cases below rely on that when they drop a row, add
  // one, or reach the second row's filter byte at index 17.
  const std::string rows = png::Filter(pixels, 16, 4, {0});
  const std::string data = png::Zlib(rows), end = png::Chunk("IEND", "");
  const std::string good = png::File(header, png::DataChunks(data) + end);
  ASSERT_TRUE(DecodeTrueColourPng(View(good)));
  std::string badCrc = good;
  badCrc[good.size() - end.size() - 5] ^= 1;  // the last byte of the data's CRC
  std::string badFilter = rows;
  // PNG defines the filter types 0 to 4, so 5 is the first that does not exist.
  badFilter[17] = 5;
  // Rows that repeat 401 bytes back, under a zlib header that claims a window of 256 bytes.
  const std::string wideRow = Pixels(100 * 4, 3);
  std::string farBack = png::Zlib(png::Filter(wideRow + wideRow + wideRow, 400, 4, {0}));
  // The two bytes replace the zlib header. Read as one number they are 0x0899 = 2201 = 31 * 71,
  // and since that divides by 31 the header's own check still passes; the window is then the only
  // thing wrong.
  farBack[0] = '\x08', farBack[1] = '\x99';
  const struct {
    const char* name;
    std::string file;
    // True demands that the loader refuses the file. False demands nothing about it, as the answer
    // may depend on the loader installed; the test then only asks that the icon gets the same
    // answer.
    bool loaderRefuses;
  } cases[] = {
      // The loader makes what it can of a file cut short: the rows it has, the rest blank.
      {"cut inside the data", good.substr(0, good.size() / 2), false},
      {"cut before the end chunk", good.substr(0, good.size() - end.size()), false},
      {"a damaged CRC", badCrc, true},
      {"a filter type that does not exist",
       png::File(header, png::DataChunks(png::Zlib(badFilter)) + end), true},
      {"a row too few", png::File(header, png::DataChunks(png::Zlib(rows.substr(17))) + end),
       false},
      {"a row too many",
       png::File(header, png::DataChunks(png::Zlib(rows + rows.substr(0, 17))) + end), false},
      {"bytes after the compressed data", png::File(header, png::DataChunks(data + "xyz") + end),
       false},
      {"data split by another chunk",
       png::File(header, png::Chunk("IDAT", data.substr(0, 9)) + png::Chunk("tEXt", "a\0b") +
                             png::Chunk("IDAT", data.substr(9)) + end),
       false},
      {"no data", png::File(header, end), true},
      {"a palette after the data",
       png::File(header, png::DataChunks(data) + png::Chunk("PLTE", "abc") + end), false},
      // A true-colour image with two palettes, or with an empty one, is the loader's to judge
      // (the loader of Debian 12 refuses both).
      {"two palettes",
       png::File(header, png::Chunk("PLTE", "abc") + png::Chunk("PLTE", "def") +
                             png::DataChunks(data) + end),
       false},
      {"an empty palette", png::File(header, png::Chunk("PLTE", "") + png::DataChunks(data) + end),
       false},
      {"an unknown critical chunk",
       png::File(header, png::Chunk("ABCD", "") + png::DataChunks(data) + end), true},
      {"a second header", png::File(header, png::HeaderChunk(header) + png::DataChunks(data) + end),
       true},
      {"no width", png::File({.width = 0, .height = 3}, png::DataChunks(data) + end), true},
      {"wider than an icon may be",
       png::File({.width = kMaxIconSide + 1, .height = 1},
                 png::DataChunks(png::Zlib(std::string(4 * kMaxIconSide + 5, '\0'))) + end),
       true},
      {"a zlib window smaller than the distances used",
       png::File({.width = 100, .height = 3}, png::DataChunks(farBack) + end), false},
      {"an ancillary chunk whose type is not four letters",
       png::File(header, png::Chunk("a1b2", "x") + png::DataChunks(data) + end), true},
      {"a chunk longer than the format allows",
       png::File(header, png::BigEndian(0x80000000u) + "tEXt" + png::DataChunks(data) + end), true},
      {"a header one byte short",
       png::kSignature + png::Chunk("IHDR", png::HeaderChunk(header).substr(8, 12)) +
           png::DataChunks(data) + end,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeTrueColourPng(View(c.file)));
    const auto image = DecodePngImage(View(c.file)), loaded = DecodePngWithLoader(View(c.file));
    // Both must have an image or both must have none. This has to stop the test, because the pixel
    // comparison further down dereferences the second result after testing only the first.
    ASSERT_EQ(bool(image), bool(loaded));
    if (c.loaderRefuses) {
      EXPECT_FALSE(image);
    }
    if (image) {
      EXPECT_EQ(RgbaOf(*image), RgbaOf(*loaded));
    }
  }
}

// A file whose header declares a size beyond an icon's is refused from its header by both paths,
// before anything of it is decoded: 69 bytes that declare 16000 x 16000 cost no time or memory.
TEST(IconPng, ADeclaredSizeBeyondTheLimitIsRefusedFromTheHeader) {
  const std::string rows = std::string(1 + 16000 * 4, '\0');
  const std::string file =
      png::File({.width = 16000, .height = 16000},
                png::DataChunks(png::Zlib(rows.substr(0, 9))) + png::Chunk("IEND", ""));
  // Makes sure the file really is tiny, so that the time measured below can be due only to the
  // size it declares.
  ASSERT_LT(file.size(), 100u);
  // A steady clock is used because the system clock may be set while the test runs. Decoding 16000
  // x 16000 pixels would need 1,024,000,000 bytes of RGBA, far beyond what 10 milliseconds allow
  // for the two calls together.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(DecodePngWithLoader(View(file)));
  EXPECT_FALSE(DecodePngImage(View(file)));
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(spent, std::chrono::milliseconds(10));
}

// ---------------------------------------------------------------------------------------------
// The stored icon.

TEST(StoredIcon, GroupHoldsTheSevenEntriesAsStored) {
  // The name is in lower case here and in other spellings further down, so these tests also hold
  // the lookup to ignoring case.
  const auto group = FindResource(RT_GROUP_ICON, "mainicon");
  ASSERT_TRUE(group);
  const std::string g = Bytes(*group);
  // A header of 6 bytes and seven entries of 14 make 104.
  ASSERT_EQ(g.size(), 104u);
  EXPECT_EQ((std::array{U16(g, 0), U16(g, 2), U16(g, 4)}), (std::array<uint16_t, 3>{0, 1, 7}));
  const uint32_t sizes[] = {47426, 67624, 38056, 16936, 9640, 4264, 1128};
  // Width and height are one byte each, which cannot hold 256, so the largest image is stored as
  // 0.
  const int widths[] = {0, 128, 96, 64, 48, 32, 16};
  for (int i = 0; i < 7; ++i) {
    const size_t e = 6 + size_t(i) * 14;
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(uint8_t(g[e]), widths[i]);
    EXPECT_EQ(uint8_t(g[e + 1]), widths[i]);
    EXPECT_EQ(uint8_t(g[e + 2]), 0);
    EXPECT_EQ(uint8_t(g[e + 3]), 0);
    EXPECT_EQ(U16(g, e + 4), 1);
    EXPECT_EQ(U16(g, e + 6), 32);
    // The size in the entry must agree with the resource itself, which is compared at the end of
    // the loop. For the 16-pixel bitmap it is 40 + 16 * 16 * 4 + 4 * 16 = 1128.
    EXPECT_EQ(U32(g, e + 8), sizes[i]);
    EXPECT_EQ(U16(g, e + 12), i + 1);
    const auto image = FindResource(RT_ICON, uint16_t(i + 1));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), sizes[i]);
  }
}

TEST(StoredIcon, FirstImageIsAPngOfOnlyIhdrIdatIend) {
  const std::string png = Bytes(*FindResource(RT_ICON, uint16_t(1)));
  ASSERT_TRUE(HasPngSignature(View(png)));
  std::vector<std::string> chunks;
  // Starts after the 8-byte signature. A chunk takes 12 bytes besides its data: length, type and
  // CRC. The condition keeps the reads of length and type inside the file, even if the last chunk
  // is cut short.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = U32BE(png, at);
    chunks.push_back(png.substr(at + 4, 4));
    if (chunks.back() == "IHDR") {
      EXPECT_EQ(length, 13u);
      EXPECT_EQ(U32BE(png, at + 8), 256u);
      EXPECT_EQ(U32BE(png, at + 12), 256u);
      // After width and height come 8 bits a sample, colour type 6 for RGBA, and zeros for
      // compression, filter method and no interlacing. These are the values the direct decoder
      // accepts.
      EXPECT_EQ(png.substr(at + 16, 5), std::string("\x08\x06\0\0\0", 5));
    }
    at += 12 + length;
  }
  EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(StoredIcon, BitmapsHaveTheirHeadersSizesAndAMaskExactlyWhereAlphaIsZero) {
  const int widths[] = {128, 96, 64, 48, 32, 16};
  for (int i = 0; i < 6; ++i) {
    const int w = widths[i];
    SCOPED_TRACE(w);
    const std::string b = Bytes(*FindResource(RT_ICON, uint16_t(i + 2)));
    const int rowBytes = (w + 31) / 32 * 4;
    // For 48 pixels this is 40 + 9216 + 8 * 48 = 9640, the size the group entry gives. The
    // assertion also keeps the indexing below within the data.
    ASSERT_EQ(b.size(), size_t(40 + w * w * 4 + rowBytes * w));
    EXPECT_EQ(b.substr(0, 40), LittleEndian(40, 4) + LittleEndian(uint32_t(w), 4) +
                                   LittleEndian(uint32_t(2 * w), 4) + LittleEndian(1, 2) +
                                   LittleEndian(32, 2) + std::string(24, '\0'));
    int mismatches = 0, transparent = 0, soft = 0;
    // Rows are taken in stored order, bottom first. Colour and mask use the same order, so they
    // can be compared without turning either over.
    for (int row = 0; row < w; ++row)
      for (int x = 0; x < w; ++x) {
        const uint8_t alpha = uint8_t(b[size_t(40 + (row * w + x) * 4 + 3)]);
        const bool bit =
            (uint8_t(b[size_t(40 + w * w * 4 + row * rowBytes + x / 8)]) >> (7 - x % 8)) & 1;
        // A mismatch counts in both directions: a masked pixel with some alpha, and an unmasked
        // one with none. Counting first and checking once avoids thousands of messages if an image
        // is wrong.
        mismatches += bit != (alpha == 0);
        transparent += alpha == 0;
        soft += alpha > 0 && alpha < 255;
      }
    EXPECT_EQ(mismatches, 0);
    // An image with no transparent pixel and an empty mask would agree with itself trivially, so
    // some transparency is required too.
    EXPECT_GT(transparent, 0);
    EXPECT_GT(soft, 0) << "edges are anti-aliased";
  }
}

TEST(StoredIcon, LoadsAllSevenImagesInGroupOrder) {
  TIcon icon;
  ASSERT_TRUE(icon.LoadFromResourceName("MainIcon"));
  ASSERT_EQ(icon.Images().size(), 7u);
  // The first image must report 256, although its group entry holds 0.
  const int widths[] = {256, 128, 96, 64, 48, 32, 16};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(icon.Images()[size_t(i)].width, widths[i]);
    EXPECT_EQ(icon.Images()[size_t(i)].height, widths[i]);
  }
  EXPECT_EQ(icon.ImageForWidth(16)->width, 16);
  EXPECT_EQ(icon.ImageForWidth(128)->width, 128);
}

// Whether the page that holds `at` is in the process's memory, as the kernel's page map tells.
bool PageResident(const void* at) {
  // The page map has one 64-bit entry for each virtual page, so the entry's place in the file is
  // the page number times 8: with pages of 4096 bytes, address 0x5000 is page 5, at offset 40. The
  // top bit tells that the page is present. A file that cannot be opened, or a short read, counts
  // as not resident.
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
  uint64_t entry = 0;
  const bool read =
      pagemap >= 0 &&
      pread(pagemap, &entry, sizeof entry,
            off_t(reinterpret_cast<uintptr_t>(at) / page * sizeof entry)) == sizeof entry;
  if (pagemap >= 0) close(pagemap);
  return read && (entry >> 63) != 0;
}

// Whether the page map follows this process's pages as they are touched and given back (an
// emulator may neither show its guest's pages there nor give pages back): a page of its own.
bool PageMapFollowsReleases() {
  const auto page = size_t(sysconf(_SC_PAGESIZE));
  // A private anonymous page belongs to nothing else, so what happens to it depends on this
  // function alone. It has to be written before it is looked at, since such a page gets memory
  // only when touched; the volatile access keeps that write from being dropped.
  void* own = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (own == MAP_FAILED) return false;
  *static_cast<volatile char*>(own) = 1;
  const bool touched = PageResident(own);
  madvise(own, page, MADV_DONTNEED);
  const bool released = !PageResident(own);
  munmap(own, page);
  // Both halves are needed. A page map that can never be read would report the page as released,
  // and only the earlier check for presence tells that apart from a real release.
  return touched && released;
}

// Released stored bytes leave the process's memory, and read again they are the same bytes;
// an icon loaded again after its first load released them has the same pixels.
TEST(StoredIcon, ReleasedBytesLeaveMemoryAndReadBackTheSame) {
  const TResourceBytes stored = *FindResource(RT_ICON, uint16_t(2));  // 128 pixels: 17 pages
  // Besides keeping the bytes for comparison, the copy reads each of them and so brings the pages
  // into memory, which the residency check before the release depends on.
  const std::string before = Bytes(stored);
  // The middle is about 33,800 bytes from either end, so with pages of 4096 bytes its page holds
  // nothing but this image. A page at the edge could be shared with a neighbour.
  const uint8_t* middle = stored.data() + stored.size() / 2;
  if (!PageMapFollowsReleases()) GTEST_SKIP() << "the page map does not follow this process";
  ASSERT_TRUE(PageResident(middle));
  ReleaseResource(stored);
  EXPECT_FALSE(PageResident(middle));
  // Reading the bytes brings the pages back in, so this comparison must come after the check that
  // they had left.
  EXPECT_EQ(Bytes(stored), before);

  TIcon first, again;
  ASSERT_TRUE(first.LoadFromResourceName("MAINICON"));
  ASSERT_TRUE(again.LoadFromResourceName("MAINICON"));
  ASSERT_EQ(again.Images().size(), first.Images().size());
  for (size_t i = 0; i < first.Images().size(); ++i)
    EXPECT_EQ(again.Images()[i].rgba, first.Images()[i].rgba) << "image " << i + 1;
}

// The ICO file that holds the same images opens in an independent decoder (ImageMagick).
TEST(StoredIcon, AnIndependentDecoderReadsTheImages) {
  if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "no identify";
  const std::string group = Bytes(*FindResource(RT_GROUP_ICON, "MAINICON"));
  // An ICO file has the same 6-byte header as the group. Its entries are 16 bytes: the first 12
  // are the same, but a 4-byte file offset takes the place of the 2-byte resource id.
  std::string ico = group.substr(0, 6), data;
  // The first image follows the directory at 6 + 112 = 118, and the second at 118 + 47426 = 47544.
  uint32_t offset = 6 + 7 * 16;
  for (int i = 0; i < 7; ++i) {
    const std::string image = Bytes(*FindResource(RT_ICON, uint16_t(i + 1)));
    ico += group.substr(6 + size_t(i) * 14, 12) + LittleEndian(offset, 4);
    offset += uint32_t(image.size());
    data += image;
  }
  const std::string path = testing::TempDir() + "/hellopi.ico";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the other program opens it.
  std::ofstream(path, std::ios::binary) << ico << data;
  const std::string out = testing::TempDir() + "/identify.txt";
  ASSERT_EQ(std::system(("identify -format '%w ' " + path + " >" + out).c_str()), 0);
  std::ifstream in(out);
  std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The format puts a space after each width, the last included. The order is that of the
  // directory, so swapped offsets would show as well.
  EXPECT_EQ(seen, "256 128 96 64 48 32 16 ");
}

// ---------------------------------------------------------------------------------------------
// Loading failures and the choice of window images.

class IconLoading : public testing::Test {
 protected:
  // The list is a member and is destroyed right after this, so the resource lookup must let go of
  // it first. TearDown also runs after a failed assertion, which a call at the end of each test
  // would not.
  void TearDown() override { SetResources(nullptr); }
  // An opaque image of one colour: the alpha is 255 throughout and the mask is clear, so only its
  // size sets it apart from the others.
  static std::string Square(int w) {
    return Bitmap(w, w, std::vector<uint32_t>(size_t(w * w), 0xFF102030),
                  std::vector<bool>(size_t(w * w), false));
  }
  TResourceList list;
};

TEST_F(IconLoading, MissingOrBrokenGroupLeavesTheIconEmptySilently) {
  // The empty list is installed first, so the first attempt finds no group at all. The damaged
  // group is added afterwards to the same list and seen by the second attempt.
  SetResources(&list);
  TIcon icon;
  EXPECT_FALSE(icon.LoadFromResourceName("MAINICON"));
  list.Add(RT_GROUP_ICON, "MAINICON", LittleEndian(0, 2) + LittleEndian(1, 2) + LittleEndian(3, 2));
  EXPECT_FALSE(icon.LoadFromResourceName("MAINICON"));  // three entries promised, none there
  EXPECT_TRUE(icon.Empty());
}

// The first image is good and the second is not. The good one must not be left behind: a load
// gives the whole group or nothing.
TEST_F(IconLoading, BrokenImageLeavesTheIconEmptySilently) {
  list.Add(RT_GROUP_ICON, "MAINICON", IconGroup({{16, 1}, {32, 2}}));
  list.Add(RT_ICON, uint16_t(1), Square(16));
  list.Add(RT_ICON, uint16_t(2), "not a bitmap");
  SetResources(&list);
  TIcon icon;
  EXPECT_FALSE(icon.LoadFromResourceName("MAINICON"));
  EXPECT_TRUE(icon.Empty());
}

// A group with no entries is valid, so loading succeeds although the icon stays empty.
// ImageForWidth then returns null, which callers have to check for before they use the image.
TEST_F(IconLoading, EmptyGroupGivesNoImages) {
  list.Add(RT_GROUP_ICON, "MAINICON", IconGroup({}));
  SetResources(&list);
  TIcon icon;
  EXPECT_TRUE(icon.LoadFromResourceName("MAINICON"));
  EXPECT_TRUE(icon.Empty());
  EXPECT_EQ(icon.ImageForWidth(16), nullptr);
}

// A group that names an image that is not there raises an error, unlike an image whose data are
// broken, which only makes the load return false. The unusual id 4242 shows that the message names
// the image that is missing and not its position in the group.
TEST_F(IconLoading, MissingImageRaisesResourceNotFoundWithItsId) {
  list.Add(RT_GROUP_ICON, "MAINICON", IconGroup({{16, 1}, {32, 4242}}));
  list.Add(RT_ICON, uint16_t(1), Square(16));
  SetResources(&list);
  TIcon icon;
  try {
    icon.LoadFromResourceName("MAINICON");
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource 4242 not found");
  }
}

// The choice of decoder follows the size bytes of the entry and not the data. The stored PNG is
// reached through an entry whose size bytes are 0.
TEST_F(IconLoading, NonZeroSizeBytesGoToTheBitmapDecoderEvenForPngData) {
  // An entry of 16 x 16 whose data begin with the PNG signature is decoded as a bitmap, which
  // they are not: the group cannot be loaded.
  list.Add(RT_GROUP_ICON, "MAINICON", IconGroup({{16, 1}}));
  list.Add(RT_ICON, uint16_t(1), "\x89PNG\r\n\x1a\n" + std::string(100, '\0'));
  SetResources(&list);
  TIcon icon;
  EXPECT_FALSE(icon.LoadFromResourceName("MAINICON"));
}

// The entries are deliberately out of order, so that taking the first or the last one that fits
// would give a wrong answer. Width 30 has both 48 and 64 above it and must get 48, while 128 has
// nothing wider and falls back to 64.
TEST_F(IconLoading, WindowImagesTakeTheExactWidthElseTheNarrowestWiderElseTheWidest) {
  list.Add(RT_GROUP_ICON, "MAINICON", IconGroup({{48, 1}, {24, 2}, {64, 3}}));
  list.Add(RT_ICON, uint16_t(1), Square(48));
  list.Add(RT_ICON, uint16_t(2), Square(24));
  list.Add(RT_ICON, uint16_t(3), Square(64));
  SetResources(&list);
  TIcon icon;
  ASSERT_TRUE(icon.LoadFromResourceName("MAINICON"));
  EXPECT_EQ(icon.ImageForWidth(48)->width, 48);
  EXPECT_EQ(icon.ImageForWidth(16)->width, 24);
  EXPECT_EQ(icon.ImageForWidth(30)->width, 48);
  EXPECT_EQ(icon.ImageForWidth(128)->width, 64);
}

}  // namespace
