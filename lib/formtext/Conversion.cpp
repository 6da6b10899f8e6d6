/*
 * Joins a source of stream events to a sink for each conversion: the text parser to the encoder,
 * the stream decoder to the text writer. The sink appends to a local string while the source runs,
 * so an exception leaves the caller no partial result.
 */
#include "formtext/Conversion.h"

#include <algorithm>

#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"
#include "formtext/TextWriter.h"

namespace formtext {

std::string CompileText(std::string_view text, const std::filesystem::path& folder) {
  std::string bytes;
  TStreamEncoder encoder(bytes);
  ParseText(text, encoder, folder);
  return bytes;
}

TPlacedStream CompilePlacedText(std::string_view text, const std::filesystem::path& folder) {
  TPlacedStream placed;
  TStreamEncoder encoder(placed.bytes, &placed.places);
  ParseText(text, encoder, folder);
  return placed;
}

size_t TPlacedStream::TextOffset(size_t streamOffset) const {
  // With places at stream offsets 4 and 9, offset 8 gives the first one's text offset, and 3 gives
  // 0.
  const auto after = std::upper_bound(
      places.begin(), places.end(), streamOffset,
      [](size_t offset, const TStreamEncoder::TPlace& p) { return offset < p.stream; });
  return after == places.begin() ? 0 : std::prev(after)->text;
}

std::string DecompileStream(std::span<const uint8_t> data, size_t* position) {
  std::string text;
  TTextWriter writer(text);
  DecodeStream(data, writer, position);
  return text;
}

}  // namespace formtext
