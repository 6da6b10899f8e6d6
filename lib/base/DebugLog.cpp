#include "base/DebugLog.h"

#include <execinfo.h>
#include <unistd.h>

namespace {
FILE* logFile = nullptr;
FILE* Target() {
  return logFile ? logFile : stdout;
}
}  // namespace

void DebugLn(std::string_view line) {
  FILE* out = Target();
  fwrite(line.data(), 1, line.size(), out);
  fputc('\n', out);
  fflush(out);
}

void SetDebugLogFile(const char* path) {
  if (logFile) fclose(logFile);
  logFile = path && *path ? fopen(path, "ae") : nullptr;
}

void DebugLogStack() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  FILE* out = Target();
  fflush(out);
  backtrace_symbols_fd(frames, count, fileno(out));
}

void FlushDebugLog() {
  fflush(Target());
}
