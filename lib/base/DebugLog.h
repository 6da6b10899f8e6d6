#pragma once

#include <cstdio>
#include <string_view>

namespace classlib {

// The class library's debug log: standard output, or a file named at start-up.
void DebugLn(std::string_view line);
// Sends the lines to the file `path` (appended to, created when missing); when it cannot be
// opened they keep going to standard output.
void SetDebugLogFile(const char* path);
// Writes the current call stack to the log, one frame a line.
void DebugLogStack();
void FlushDebugLog();

}  // namespace classlib
