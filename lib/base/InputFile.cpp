#include "base/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace classlib {

namespace {

// Reads `fd` to its end into `bytes`; false with errno set when a read fails.
bool ReadToEnd(int fd, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.append(buffer, size_t(n));
  }
}

}  // namespace

TInputFile ReadInputFile(const std::string& path) {
  std::string bytes;
  const char* reason = nullptr;
  if (path == "-") {
    if (!ReadToEnd(STDIN_FILENO, bytes)) reason = std::strerror(errno);
  } else {
    // Not blocking, so that opening a FIFO does not wait for a writer; a regular file reads
    // the same either way.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
      reason = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
      reason = std::strerror(EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
      reason = "not a regular file";
    } else {
      bytes.reserve(size_t(status.st_size));
      if (!ReadToEnd(fd, bytes)) reason = std::strerror(errno);
    }
    if (fd >= 0) close(fd);
  }
  if (!reason) return {std::move(bytes), {}};
  return {std::nullopt, reason};
}

}  // namespace classlib
