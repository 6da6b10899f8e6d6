#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// A fault in a text description, at a line and column (both from 1; columns count characters),
// which are those of the byte at `offset`.
class ETextError : public std::runtime_error {
 public:
  ETextError(size_t line, size_t column, size_t offset, const std::string& message)
      : std::runtime_error(message), line(line), column(column), offset(offset) {}
  size_t line;
  size_t column;
  size_t offset;
};

// A place in a text: its line and column, both from 1; columns count characters.
struct TTextPlace {
  size_t line;
  size_t column;
};
// The place of the byte at `offset` (the end of the text for any offset beyond it).
TTextPlace PlaceInText(std::string_view text, size_t offset);

// Parses the text form of a description into events for `sink`, checking everything that
// encoding needs: what it sends encodes to a stream that decodes to the same events. Raises
// ETextError, after the events of what came before the fault.
// `folder` is where the text's file lies: a binary value written `binary file "NAME"` holds the
// bytes of the file NAME there (or NAME itself, when absolute). A text without a folder (empty)
// names no file.
void ParseText(std::string_view text, TStreamSink& sink, const std::filesystem::path& folder = {});

// The same, into a tree.
TStreamObject ParseText(std::string_view text, const std::filesystem::path& folder = {});

// The folder of the text file at `path`, for ParseText: its parent folder, or the working folder
// for a bare name and for standard input ("-").
std::filesystem::path TextFolder(const std::string& path);

}  // namespace formtext
