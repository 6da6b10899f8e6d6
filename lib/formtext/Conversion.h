#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formtext/StreamEncoder.h"

namespace formtext {

// The two conversions, each a source feeding a sink directly: memory for the input, the output
// and the open nesting levels, never a tree of the description.

// The stream of a text description, encoded as it is parsed. Raises ETextError. `folder` is
// where the files that the text names lie (see ParseText).
std::string CompileText(std::string_view text, const std::filesystem::path& folder = {});

// The stream of a text, with the place in the text of what each part of the stream holds, for
// telling a place in the stream (of a record, a property entry, a value) in the text.
struct TPlacedStream {
  std::string bytes;
  std::vector<TStreamEncoder::TPlace> places;

  // The offset in the text of what the stream holds at `streamOffset`: where the text tells the
  // last event that starts there or before began.
  size_t TextOffset(size_t streamOffset) const;
};
TPlacedStream CompilePlacedText(std::string_view text, const std::filesystem::path& folder = {});

// The canonical text of a component stream, written as it is decoded. Raises EReadError;
// `position`, when given, receives where decoding stopped.
std::string DecompileStream(std::span<const uint8_t> data, size_t* position = nullptr);

}  // namespace formtext
