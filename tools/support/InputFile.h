#pragma once

#include <optional>
#include <string>

namespace tools {

// The whole of the file `path` ("-" is standard input). A path that is not a regular file (a
// directory, a FIFO, a device) is refused before anything is read from it, so that no input
// can make a tool wait. On failure the tool's message "TOOL: cannot read PATH: reason" is on
// standard error and nothing is returned.
std::optional<std::string> ReadInputFile(const char* tool, const std::string& path);

}  // namespace tools
