#pragma once

#include <cstdint>
#include <span>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// Decodes a component stream ("TPF0" and one object record) into events for `sink`, checking
// its structure as the library's reader does: a stream that fails here fails there with the
// same error class and message. Bytes after the root's last end mark are not read. Raises
// EReadError, after the events of what came before the fault; `position`, when given, receives
// where decoding stopped.
void DecodeStream(std::span<const uint8_t> data, TStreamSink& sink, size_t* position = nullptr);

// The same, into a tree.
TStreamObject DecodeStream(std::span<const uint8_t> data, size_t* position = nullptr);

}  // namespace formtext
