#include "application/Startup.h"

#include <glib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "application/Application.h"
#include "application/Screen.h"
#include "base/DebugLog.h"
#include "gtk2/Gtk2WidgetSet.h"

namespace classlib {

namespace {

std::vector<void (*)()>& ExitProcs() {
  static std::vector<void (*)()> procs;
  return procs;
}

TGtk2WidgetSet* widgetSet = nullptr;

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

// The resource file named like the executable, with ".gtkrc" in place of its extension.
std::string ResourceFilePath() {
  std::string path = ExecutablePath();
  if (path.empty()) return path;
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.erase(dot);
  return path + ".gtkrc";
}

}  // namespace

const std::string& ExecutablePath() {
  static const std::string path = [] {
    gchar* target = g_file_read_link("/proc/self/exe", nullptr);
    std::string result = target ? target : "";
    g_free(target);
    return result;
  }();
  return path;
}

std::string ExecutableStem() {
  std::string name = ExecutablePath();
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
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
  ExecutablePath();
  std::atexit(LibraryShutdown);

  Screen = new TScreen(nullptr);
  Application = new TApplication(nullptr);

  ConfigureDebugLog(*argc, *argv);
  widgetSet = new TGtk2WidgetSet(argc, argv, ResourceFilePath());
  SetWidgetSet(widgetSet);
}

}  // namespace classlib
