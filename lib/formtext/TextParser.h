#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// A fault in a text description, at a line and column (both from 1; columns count characters).
class ETextError : public std::runtime_error {
 public:
  ETextError(size_t line, size_t column, const std::string& message)
      : std::runtime_error(message), line(line), column(column) {}
  size_t line;
  size_t column;
};

// Parses the text form of a description into events for `sink`, checking everything that
// encoding needs: what it sends encodes to a stream that decodes to the same events. Raises
// ETextError, after the events of what came before the fault.
void ParseText(std::string_view text, TStreamSink& sink);

// The same, into a tree.
TStreamObject ParseText(std::string_view text);

}  // namespace formtext
