#include "application/Startup.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "application/Application.h"
#include "application/Screen.h"
#include "base/DebugLog.h"
#include "controls/WidgetSet.h"

namespace classlib {

namespace {

std::vector<void (*)()>& ExitProcs() {
  static std::vector<void (*)()> procs;
  return procs;
}

// Plain pointers: the library starts before main, perhaps before this file's own statics, whose
// destructors would then run before the shut-down.
TWidgetSet* widgetSet = nullptr;

void LibraryShutdown() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& procs = ExitProcs();
  while (!procs.empty()) {
    auto proc = procs.back();
    procs.pop_back();
    proc();
  }
  fflush(stdout);
  FlushDebugLog();
  // The widget set's shut-down comes first: it frees the application object, then itself.
  delete Application;
  Application = nullptr;
  SetWidgetSet(nullptr);
  delete widgetSet;
  widgetSet = nullptr;
  delete Screen;
  Screen = nullptr;
}

// The file that receives the debug log: the last "--debug-log=FILE" argument, or else the
// variable <executable>_debuglog.
void ConfigureDebugLog(int argc, char** argv) {
  constexpr std::string_view prefix = "--debug-log=";
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], prefix.data(), prefix.size()) == 0) file = argv[i] + prefix.size();
  if (!file) file = std::getenv((ExecutableStem() + "_debuglog").c_str());
  if (file && *file) SetDebugLogFile(file);
}

// The executable's path without the extension of its file name: the widget set's style file is
// named like it, with the toolkit's extension.
std::string StyleFileStem() {
  std::string path = ExecutablePath();
  if (path.empty()) return path;
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.erase(dot);
  return path;
}

}  // namespace

namespace {

// The executable's path as the kernel reports it, or else as the process was started: the
// kernel reports nothing when the path is longer than it passes back (started from a working
// folder deep enough). A relative start path is taken from the working folder through
// /proc/self/cwd, an absolute name that the kernel follows without spelling the folder out, so
// that the toolkit, which makes relative names absolute, can open the files beside it. A bare
// name was found through PATH.
std::string FindExecutablePath(const char* startedAs) {
  if (gchar* target = g_file_read_link("/proc/self/exe", nullptr)) {
    std::string path = target;
    g_free(target);
    return path;
  }
  if (!startedAs || !*startedAs) return "";
  std::string_view path = startedAs;
  if (path.front() == '/') return std::string(path);
  if (path.find('/') != std::string_view::npos) {
    while (path.starts_with("./")) path.remove_prefix(2);
    return "/proc/self/cwd/" + std::string(path);
  }
  // A bare name was found through PATH: in an absolute entry it is that path; in a relative one
  // (".", or empty, or any other) it is taken through /proc/self/cwd as above, so that however
  // deep the working folder is, the path stays one the kernel opens.
  const char* search = std::getenv("PATH");
  std::string_view entries = search ? search : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const size_t colon = entries.find(':');
    std::string_view entry = entries.substr(0, colon);
    while (entry.starts_with("./")) entry.remove_prefix(2);
    std::string candidate;
    if (entry.starts_with('/'))
      candidate = std::string(entry) + "/" + std::string(path);
    else if (entry.empty() || entry == ".")
      candidate = "/proc/self/cwd/" + std::string(path);
    else
      candidate = "/proc/self/cwd/" + std::string(entry) + "/" + std::string(path);
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) break;
    entries.remove_prefix(colon + 1);
  }
  return std::string(path);
}

std::optional<std::string>& KnownExecutablePath() {
  static std::optional<std::string> path;
  return path;
}

}  // namespace

const std::string& ExecutablePath() {
  auto& path = KnownExecutablePath();
  if (!path) path = FindExecutablePath(nullptr);
  return *path;
}

std::string ExecutableStem() {
  std::string name = ExecutablePath();
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd` itself, since the ones below it are open by now.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);
  }
}

void AddExitProc(void (*procedure)()) {
  ExitProcs().push_back(procedure);
}

void LibraryStartup(int* argc, char*** argv) {
  // Text: the locale comes from the environment; strings and file names are UTF-8 whatever it
  // says.
  std::setlocale(LC_ALL, "");
  g_setenv("G_FILENAME_ENCODING", "UTF-8", TRUE);
  // What the shut-down uses must outlive it: made before it is registered.
  ExitProcs();
  KnownExecutablePath() = FindExecutablePath(*argc > 0 ? (*argv)[0] : nullptr);
  std::atexit(LibraryShutdown);

  Screen = new TScreen(nullptr);
  Application = new TApplication(nullptr);

  ConfigureDebugLog(*argc, *argv);
  widgetSet = StartWidgetSet(argc, argv, StyleFileStem()).release();
  SetWidgetSet(widgetSet);
}

}  // namespace classlib
