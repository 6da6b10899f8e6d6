#pragma once

#include <string>
#include <string_view>

namespace tools {

// Writes `bytes` to `path` ("-" is standard output), whole or not at all where the file system
// allows it:
// - a regular file, or a new name, is written into a new file beside it that is then renamed
//   over it: an old file keeps its mode, a new one gets the user's umask;
// - a symbolic link is followed, and its target written as above;
// - a device or a FIFO is written to directly (a FIFO that nobody reads is refused, not waited
//   for); a directory or a link to nothing is refused.
// On failure "TOOL: cannot write PATH: reason" is on standard error, the name still stands for
// what it stood for, and false is returned.
bool WriteOutputFile(const char* tool, const std::string& path, std::string_view bytes);

// True, after a message on standard error, when `output` names the same file as `input`, so
// that writing it would destroy the input.
bool RefuseOutputOverInput(const char* tool, const std::string& input, const std::string& output);

}  // namespace tools
