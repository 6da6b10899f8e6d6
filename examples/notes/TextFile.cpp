#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of `text` to `fd`, or answers the error.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(size_t(written));
  }
  return 0;
}

// The new file's permissions: the old file's, or for a new file what the umask leaves of
// read and write for all.
mode_t ModeFor(const std::string& target) {
  struct stat old;
  if (stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes what the folder holds, the renamed file among it, last across a crash.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string FileBehindLinks(const std::string& path) {
  std::string current = path;
  // As many links as the kernel follows before it calls it a loop.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link;
    if (lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return current;
    std::vector<char> target(size_t(link.st_size > 0 ? link.st_size : PATH_MAX) + 1);
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || size_t(length) >= target.size()) return current;
    const std::string named(target.data(), size_t(length));
    if (named.empty()) return current;
    current = named.front() == '/' ? named : FolderOf(current) + "/" + named;
  }
  return path;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Reason(errno);
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, size_t(got));
  }
  close(fd);
  return text;
}

TFileOutcome SaveTextFile(const std::string& path, std::string_view text) {
  const std::string target = FileBehindLinks(path);
  const std::string folder = FolderOf(target);
  const std::string name = target.substr(target.rfind('/') + 1);
  // Hidden beside the file, and named after it, for whoever finds it after a crash.
  std::string temporary = folder + "/." + name.substr(0, 200) + ".XXXXXX";
  const mode_t mode = ModeFor(target);
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    const bool refused = error == EACCES || error == EPERM || error == EROFS;
    return {refused ? TFileOutcome::FolderRefused : TFileOutcome::Failed, Reason(error)};
  }
  int error = WriteAll(fd, text);
  if (!error && fsync(fd) != 0) error = errno;
  if (!error && fchmod(fd, mode) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    // Only the file made here goes; the old one is as it was.
    unlink(temporary.c_str());
    return {TFileOutcome::Failed, Reason(error)};
  }
  SyncFolder(folder);
  return {};
}

TFileOutcome WriteTextFileInPlace(const std::string& path, std::string_view text) {
  const std::string target = FileBehindLinks(path);
  const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return {TFileOutcome::Failed, Reason(errno)};
  int error = WriteAll(fd, text);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (error) return {TFileOutcome::Failed, Reason(error)};
  return {};
}
