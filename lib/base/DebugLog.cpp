#include "base/DebugLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace classlib {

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

namespace {
// Opens `path` for appending without waiting: a FIFO that nobody reads fails at once (ENXIO)
// instead of holding up start-up until a reader comes, and counts as a file that cannot be
// opened. Once open, writes block as usual, so that no line is lost to a full pipe.
FILE* OpenForAppending(const char* path) {
  const int fd =
      open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  const int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    close(fd);
    return nullptr;
  }
  FILE* file = fdopen(fd, "a");
  if (!file) close(fd);
  return file;
}
}  // namespace

void SetDebugLogFile(const char* path) {
  if (logFile) fclose(logFile);
  logFile = path && *path ? OpenForAppending(path) : nullptr;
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

}  // namespace classlib
