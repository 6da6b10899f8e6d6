#pragma once

// Builds PNG files chunk by chunk for the tests and the fuzz targets: any header, rows filtered
// with a chosen filter each, the image data compressed and cut into any number of chunks.

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace png {

inline std::string BigEndian(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline const std::string kSignature = "\x89PNG\r\n\x1a\n";

// A chunk with its length and its CRC.
inline std::string Chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type) + std::string(data);
  return BigEndian(uint32_t(data.size())) + body +
         BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

struct THeader {
  uint32_t width = 1;
  uint32_t height = 1;
  uint8_t depth = 8;
  uint8_t colourType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  uint8_t interlace = 0;
};

inline std::string HeaderChunk(const THeader& h) {
  return Chunk("IHDR", BigEndian(h.width) + BigEndian(h.height) +
                           std::string{char(h.depth), char(h.colourType), 0, 0, char(h.interlace)});
}

inline int PaethPredictor(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Rows of `rowBytes` unfiltered bytes, each filtered with filters[y % filters.size()] and put
// after its filter byte, as the image data hold them before compression.
inline std::string Filter(std::string_view pixels, size_t rowBytes, size_t bytesPerPixel,
                          const std::vector<uint8_t>& filters) {
  std::string out;
  const size_t rows = pixels.size() / rowBytes;
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t filter = filters[y % filters.size()];
    out += char(filter);
    auto at = [&](size_t row, size_t i) { return int(uint8_t(pixels[row * rowBytes + i])); };
    for (size_t i = 0; i < rowBytes; ++i) {
      const int x = at(y, i), a = i >= bytesPerPixel ? at(y, i - bytesPerPixel) : 0;
      const int b = y > 0 ? at(y - 1, i) : 0;
      const int c = y > 0 && i >= bytesPerPixel ? at(y - 1, i - bytesPerPixel) : 0;
      const int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? PaethPredictor(a, b, c)
                                          : 0;
      out += char(uint8_t(x - predicted));
    }
  }
  return out;
}

// A zlib stream of `data`.
inline std::string Zlib(std::string_view data, int level = 6) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
  std::string out(libdeflate_zlib_compress_bound(compressor, data.size()), '\0');
  out.resize(
      libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size()));
  libdeflate_free_compressor(compressor);
  return out;
}

// The image data cut into `pieces` IDAT chunks of about the same size.
inline std::string DataChunks(std::string_view compressed, size_t pieces = 1) {
  std::string out;
  const size_t step = (compressed.size() + pieces - 1) / pieces;
  for (size_t at = 0; at < compressed.size() || out.empty(); at += step)
    out += Chunk("IDAT", compressed.substr(at, step));
  return out;
}

inline std::string File(const THeader& header, std::string_view chunksAfterHeader) {
  return kSignature + HeaderChunk(header) + std::string(chunksAfterHeader);
}

// A whole file of 8-bit pixels, `channels` bytes a pixel, every row with `filter`.
inline std::string Image(const THeader& header, std::string_view pixels, size_t channels,
                         const std::vector<uint8_t>& filters = {0}, size_t pieces = 1) {
  const size_t rowBytes = header.width * channels;
  return File(header, DataChunks(Zlib(Filter(pixels, rowBytes, channels, filters)), pieces) +
                          Chunk("IEND", ""));
}

}  // namespace png
