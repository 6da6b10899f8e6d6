#pragma once

#include <optional>
#include <string>

namespace classlib {

// The whole of a file that a tool or a program reads as its input.
struct TInputFile {
  std::optional<std::string> bytes;
  std::string reason;  // why it could not be read, when `bytes` is empty
};

// Reads the whole of the file `path` ("-" is standard input). A path that is not a regular file
// (a directory, a FIFO, a device) is refused before anything is read from it, so that no input
// can make a reader wait.
TInputFile ReadInputFile(const std::string& path);

}  // namespace classlib
