#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "StreamTree.h"

namespace formtext {

// A fault in a text description, at a line and column (both from 1; columns count characters).
class ETextError : public std::runtime_error {
 public:
  ETextError(size_t line, size_t column, const std::string& message)
      : std::runtime_error(message), line(line), column(column) {}
  size_t line;
  size_t column;
};

// Parses the text form of a description into its tree, checking everything that encoding needs:
// the tree it answers encodes to a stream that decodes to the same tree. Raises ETextError.
TStreamObject ParseText(std::string_view text);

}  // namespace formtext
