// formview [--watch] IN.txt: shows the window that a form description in the text form describes,
// built by the class library's own classes as a program would build it, the way a designer checks a
// window. The description is read into a form of its own that declares no handlers: each event
// bound to a handler by name is listed on standard output and left unbound, and the window
// shows. Every fault in the text, each at its line and column, or a description that does not
// read is reported on standard error with exit status 1; closing the window ends with status 0.
// With --watch the window follows the file: each save builds it again in its place.

#include <gio/gio.h>

#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "InputFile.h"
#include "Preview.h"
#include "application/Application.h"
#include "application/Startup.h"
#include "base/Messages.h"
#include "controls/CustomForm.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/TextParser.h"

using namespace classlib;
using namespace formtext;

namespace {

constexpr const char* kUsageLine =
    "usage: formview [--watch] [toolkit options] IN.txt (formview --help tells more)";
constexpr const char* kHelp =
    "usage: formview [--watch] [toolkit options] IN.txt\n"
    "Shows the window that the form description IN.txt (\"-\": standard input), written as text,\n"
    "describes, built by the class library's own classes. Handlers the description binds are\n"
    "listed and left unbound. Every fault in the text, or a description that does not read, is\n"
    "reported before any window, with status 1; a file that cannot be read is status 2, a\n"
    "usage error too. Closing the window ends with status 0. The toolkit's own options\n"
    "(--display=DISPLAY, --sync, ...) come before IN.txt.\n"
    "  --watch    keep the window open and build it again whenever IN.txt is saved; a save\n"
    "             with faults keeps the last good window and shows its first fault in it\n"
    "  --help     this text\n"
    "  --version  the version\n";

// Follows the file of a shown preview: each save (written in place, or a new file renamed over
// it, as editors do) builds the window again in its place, 100 ms after the last event.
class TWatch {
 public:
  TWatch(std::string path, std::string description, TPreviewForm& form)
      : path_(std::move(path)), lastGood_(std::move(description)), form_(form) {
    GFile* file = g_file_new_for_path(path_.c_str());
    GFile* folder = g_file_get_parent(file);
    name_ = Basename(file);
    monitor_ = folder
                   ? g_file_monitor_directory(folder, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr)
                   : nullptr;
    if (folder) g_object_unref(folder);
    g_object_unref(file);
    if (!monitor_) {
      std::cerr << "formview: cannot watch " << path_ << '\n';
      return;
    }
    g_file_monitor_set_rate_limit(monitor_, 50);
    g_signal_connect(monitor_, "changed", G_CALLBACK(&TWatch::Changed), this);
  }
  ~TWatch() {
    if (pending_) g_source_remove(pending_);
    if (monitor_) g_object_unref(monitor_);
  }
  TWatch(const TWatch&) = delete;
  TWatch& operator=(const TWatch&) = delete;

 private:
  static std::string Basename(GFile* file) {
    char* name = file ? g_file_get_basename(file) : nullptr;
    std::string result = name ? name : "";
    g_free(name);
    return result;
  }

  // Callbacks of GLib: nothing is thrown through them.
  static void Changed(GFileMonitor*, GFile* file, GFile* other, GFileMonitorEvent, gpointer self) {
    auto& watch = *static_cast<TWatch*>(self);
    try {
      if (Basename(file) != watch.name_ && Basename(other) != watch.name_) return;
      if (!watch.pending_) watch.pending_ = g_timeout_add(100, &TWatch::Due, self);
    } catch (...) {
      std::cerr << "formview: a change could not be followed\n";
    }
  }
  static gboolean Due(gpointer self) {
    auto& watch = *static_cast<TWatch*>(self);
    watch.pending_ = 0;
    try {
      watch.Rebuild();
    } catch (const Exception& e) {
      std::cerr << watch.path_ << ": " << e.ClassName() << ": " << e.Message() << '\n';
    } catch (const std::exception& e) {
      std::cerr << watch.path_ << ": " << e.what() << '\n';
    }
    return G_SOURCE_REMOVE;
  }

  void Rebuild() {
    // A file that is being replaced may be missing for a moment: the next event brings it.
    const auto read = tools::ReadInputFile("formview", path_);
    if (!read) return;
    const std::string& text = *read;
    if (const auto faults =
            CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked);
        !faults.empty()) {
      return Faulty(FaultLines(path_, text, faults), FaultLines(name_, text, faults));
    }
    const std::string description = PreviewDescription(text, std::cout);
    try {
      ReadAgain(form_, description);
    } catch (const Exception& e) {
      // A description that checks but does not read: the last good one again, and the fault.
      ReadAgain(form_, lastGood_);
      const std::string fault = ": " + std::string(e.ClassName()) + ": " + e.Message() + "\n";
      return Faulty(path_ + fault, name_ + fault);
    }
    lastGood_ = description;
    std::cout << "shown again: " << path_ << std::endl;
  }

  // The faults on standard error; the first, under the file's own name, in the window.
  void Faulty(const std::string& faults, const std::string& shown) {
    std::cerr << faults << std::flush;
    ReadAgain(form_, lastGood_);
    ShowFaults(form_, shown);
  }

  std::string path_;
  std::string name_;
  std::string lastGood_;
  TPreviewForm& form_;
  GFileMonitor* monitor_ = nullptr;
  guint pending_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The library starts here, not before main: the options that need no display are answered,
  // and the text is read and checked, before the toolkit opens one.
  OpenClosedStandardDescriptors();
  if (argc == 2) {
    if (const int status = tools::AnswerStandardOption(argv[1], "formview", kHelp); status >= 0)
      return status;
  }
  // --watch is formview's own; the toolkit takes the other options.
  bool watch = false;
  for (int i = 1; i < argc - 1; ++i) {
    if (std::string_view(argv[i]) != "--watch") continue;
    watch = true;
    for (int k = i; k < argc - 1; ++k) argv[k] = argv[k + 1];
    argv[--argc] = nullptr;
    --i;
  }
  const std::string_view last = argc > 1 ? argv[argc - 1] : "";
  if (last.empty() || (last.starts_with('-') && last != "-")) return tools::UsageError(kUsageLine);
  const std::string path(last);
  if (watch && path == "-") return tools::UsageError(kUsageLine);
  const auto read = tools::ReadInputFile("formview", path);
  if (!read) return 2;
  const std::string& text = *read;

  // Every fault the reading would meet, each at its place in the text, before any window.
  if (const auto faults = CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked);
      !faults.empty()) {
    std::cerr << FaultLines(path, text, faults);
    return 1;
  }

  TResourceList resources;
  std::string description;
  try {
    description = PreviewDescription(text, std::cout);
    resources.Add(RT_RCDATA, "TPREVIEWFORM", description);
  } catch (const ETextError& e) {
    std::cerr << path << ':' << e.line << ':' << e.column << ": " << e.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "EOutOfMemory: " << msg::OutOfMemory << '\n';
    return 1;
  }
  std::cout.flush();
  LibraryStartup(&argc, &argv);
  SetResources(&resources);
  RequireDerivedFormResource = true;
  Application->Initialize();
  TPreviewForm* form = nullptr;
  try {
    Application->CreateForm(form);
  } catch (const Exception& e) {
    std::cerr << path << ": " << e.ClassName() << ": " << e.Message() << '\n';
    return 1;
  }
  std::optional<TWatch> watching;
  if (watch) watching.emplace(path, description, *form);
  Application->Run();
  return 0;
}
