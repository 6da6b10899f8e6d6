#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace formtext {

// The two conversions, each a source feeding a sink directly: memory for the input, the output
// and the open nesting levels, never a tree of the description.

// The stream of a text description, encoded as it is parsed. Raises ETextError.
std::string CompileText(std::string_view text);

// The canonical text of a component stream, written as it is decoded. Raises EReadError;
// `position`, when given, receives where decoding stopped.
std::string DecompileStream(std::span<const uint8_t> data, size_t* position = nullptr);

}  // namespace formtext
