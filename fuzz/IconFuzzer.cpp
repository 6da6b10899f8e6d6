// Icon images from any bytes. The first byte chooses what the rest becomes:
//   0: the bytes as they are, for the bitmap decoder and both PNG decoders;
//   1: a PNG file around them, with valid chunks and CRCs: a header from the first three bytes,
//      the rest as the filtered rows (filter bytes included), compressed into 1 to 3 chunks;
//   2: the same, but the rest stored as the compressed data itself;
//   3: a bitmap of a size from the first two bytes with the rest as its pixels and mask.
// Any input must end in an image or in none, and whatever the direct PNG decoder decodes,
// gdk-pixbuf's loader must decode to the same pixels.

#include <cstddef>
#include <cstdint>
#include <string>

#include "PngBuilder.h"
#include "StreamBuilder.h"
#include "graphics/IconDecoders.h"

using namespace classlib;

namespace {

TResourceBytes View(const std::string& s) {
  return TResourceBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Decodes a PNG file directly and, when that gives an image, through the loader too, which must
// give the same; answers whether the direct decoder took the file.
bool CheckPng(TResourceBytes file) {
  const auto direct = DecodeTrueColourPng(file);
  if (!direct) return false;
  const auto loaded = DecodePngWithLoader(file);
  if (!loaded || loaded->width != direct->width || loaded->height != direct->height ||
      loaded->rgba != direct->rgba)
    __builtin_trap();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0] & 3;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode == 0) {
    DecodeIconBitmap(View(rest));
    if (!CheckPng(View(rest))) DecodePngWithLoader(View(rest));  // as DecodePngImage goes on
    return 0;
  }
  if (rest.size() < 3) return 0;
  const auto b = [&](size_t i) { return uint8_t(rest[i]); };
  if (mode == 3) {
    const int w = 1 + b(0) % 40, h = 1 + b(1) % 40;
    const std::string header = stream::LittleEndian(40, 4) + stream::LittleEndian(uint32_t(w), 4) +
                               stream::LittleEndian(uint32_t(2 * h), 4) +
                               stream::LittleEndian(1, 2) + stream::LittleEndian(32, 2) +
                               std::string(24, '\0');
    DecodeIconBitmap(View(header + rest.substr(2)));
    return 0;
  }
  const png::THeader header{
      .width = 1 + b(0) % 40u, .height = 1 + b(1) % 40u, .colourType = uint8_t(b(2) & 1 ? 6 : 2)};
  const size_t pieces = 1 + b(2) / 2 % 3;
  const std::string payload = rest.substr(3);
  const std::string compressed = mode == 1 ? png::Zlib(payload, 1) : payload;
  const std::string file =
      png::File(header, png::DataChunks(compressed, pieces) + png::Chunk("IEND", ""));
  CheckPng(View(file));
  return 0;
}
