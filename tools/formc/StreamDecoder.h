#pragma once

#include <cstdint>
#include <span>

#include "StreamTree.h"

namespace formtext {

// Decodes a component stream ("TPF0" and one object record) into its tree, checking its
// structure as the library's reader does: a stream that fails here fails there with the same
// error class and message. Bytes after the root's last end mark are not read. Raises EReadError;
// `position`, when given, receives where decoding stopped.
TStreamObject DecodeStream(std::span<const uint8_t> data, size_t* position = nullptr);

}  // namespace formtext
