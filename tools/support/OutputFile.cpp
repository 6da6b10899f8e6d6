#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace tools {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Writes into a new file in the folder of `target`, then renames it over `target`. The new
// file takes `old`'s mode and owner when there was an old file, the user's umask otherwise.
// Returns 0, or the errno of what failed; the new file is gone again after a failure.
int ReplaceAtomically(const std::string& target, std::string_view bytes, const struct stat* old) {
  const size_t slash = target.rfind('/');
  // A short name of its own: the target's name may already be as long as the system allows.
  std::string temporary =
      (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".new.XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return errno;
  mode_t mode;
  if (old) {
    mode = old->st_mode & 07777;
    // Keeping the owner needs the right to give files away; without it the writer owns the file.
    if (fchown(fd, old->st_uid, old->st_gid) != 0) mode &= 0777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  int error = 0;
  errno = 0;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, bytes)) error = errno ? errno : EIO;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) unlink(temporary.c_str());
  return error;
}

// Writes into a device or a FIFO as it is. A FIFO without a reader would make the tool wait for
// one: it is refused instead (ENXIO).
int WriteInPlace(const std::string& target, std::string_view bytes) {
  const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  errno = 0;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !WriteAll(fd, bytes))
    error = errno ? errno : EIO;
  if (close(fd) != 0 && !error) error = errno;
  return error;
}

int Write(const std::string& path, std::string_view bytes) {
  if (path == "-") return WriteAll(STDOUT_FILENO, bytes) ? 0 : errno ? errno : EIO;
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0)
    return errno == ENOENT ? ReplaceAtomically(path, bytes, nullptr) : errno;
  const bool link = S_ISLNK(status.st_mode);
  if (link && stat(path.c_str(), &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) return WriteInPlace(path, bytes);
  if (!link) return ReplaceAtomically(path, bytes, &status);
  // The link stays; the file it leads to is replaced.
  std::unique_ptr<char, decltype(&std::free)> target(realpath(path.c_str(), nullptr), &std::free);
  return target ? ReplaceAtomically(target.get(), bytes, &status) : errno;
}

}  // namespace

bool WriteOutputFile(const char* tool, const std::string& path, std::string_view bytes) {
  errno = 0;
  const int error = Write(path, bytes);
  if (error == 0) return true;
  std::cerr << tool << ": cannot write " << path << ": " << std::strerror(error) << '\n';
  return false;
}

bool RefuseOutputOverInput(const char* tool, const std::string& input, const std::string& output) {
  struct stat in {
  }, out{};
  if (input == "-" || output == "-" || stat(input.c_str(), &in) != 0 ||
      stat(output.c_str(), &out) != 0 || in.st_dev != out.st_dev || in.st_ino != out.st_ino)
    return false;
  std::cerr << tool << ": " << output << " is the input file: it would be lost\n";
  return true;
}

}  // namespace tools
