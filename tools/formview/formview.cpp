// formview [--watch] IN.txt: shows the window that a form description in the text form describes,
// built by the class library's own classes as a program would build it, the way a designer checks a
// window. The description is read into a form of its own that declares no handlers: each event
// bound to a handler by name is listed on standard output and left unbound, and the window
// shows. Every fault in the text, each at its line and column, or a description that does not
// read is reported on standard error with exit status 1; closing the window ends with status 0.
// With --watch the window follows the file: each save builds it again in its place.

#include <gio/gio.h>
#include <sys/stat.h>

#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "CommandLine.h"
#include "InputFile.h"
#include "Preview.h"
#include "application/Application.h"
#include "application/Startup.h"
#include "base/Messages.h"
#include "controls/CustomForm.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "gtk2/Guard.h"
#include "gtk2/GuardedSignal.h"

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
// it, as editors do) builds the window afresh in its place, 100 ms after the last event of the
// save. The folder is watched by its path: renamed away, removed or made again, it is found
// again within a second, and a file that is gone is said to be so, once.
class TWatch {
 public:
  TWatch(std::string path, std::string description, TPreview& preview)
      : path_(std::move(path)), lastGood_(std::move(description)), preview_(preview) {
    built_ = FileIdentity();
    GFile* file = g_file_new_for_path(path_.c_str());
    folder_ = g_file_get_parent(file);
    name_ = Basename(file);
    g_object_unref(file);
    Arm();
    if (!monitor_) std::cerr << "formview: cannot watch " << path_ << '\n';
    poll_ = g_timeout_add(500, &TWatch::Poll, this);
  }
  ~TWatch() {
    if (pending_) g_source_remove(pending_);
    if (poll_) g_source_remove(poll_);
    Disarm();
    if (folder_) g_object_unref(folder_);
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
  // The folder's identity now: its device and inode, or none when it is not there.
  std::optional<std::pair<dev_t, ino_t>> FolderIdentity() const {
    struct stat st;
    char* folder = folder_ ? g_file_get_path(folder_) : nullptr;
    const bool there = folder && stat(folder, &st) == 0;
    g_free(folder);
    if (!there) return std::nullopt;
    return std::pair(st.st_dev, st.st_ino);
  }
  // The file's identity now: its inode, size and time of change, or none when it is not there.
  std::optional<std::tuple<ino_t, off_t, int64_t>> FileIdentity() const {
    struct stat st;
    if (stat(path_.c_str(), &st) != 0) return std::nullopt;
    return std::tuple(st.st_ino, st.st_size,
                      int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
  }
  // Watches the folder that its path names now.
  void Arm() {
    Disarm();
    lost_ = false;
    armedOn_ = FolderIdentity();
    if (!folder_ || !armedOn_) return;
    monitor_ = g_file_monitor_directory(folder_, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
    if (!monitor_) return;
    g_file_monitor_set_rate_limit(monitor_, 50);
    TGuardedSignal<&TWatch::Changed>::Connect(monitor_, "changed", *this);
  }
  void Disarm() {
    if (monitor_) g_object_unref(monitor_);
    monitor_ = nullptr;
  }
  // The wait restarts with every event: the window is built 100 ms after the last, once the
  // save is whole. While a writer holds the file open (changes without the hint that it closed
  // it), the wait is two seconds, so that a save written in parts is read once it is done.
  void Due(GFileMonitorEvent event = G_FILE_MONITOR_EVENT_CREATED) {
    if (event == G_FILE_MONITOR_EVENT_CHANGED) writing_ = true;
    if (event == G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT || event == G_FILE_MONITOR_EVENT_RENAMED ||
        event == G_FILE_MONITOR_EVENT_MOVED_IN || event == G_FILE_MONITOR_EVENT_DELETED)
      writing_ = false;
    if (pending_) g_source_remove(pending_);
    pending_ = g_timeout_add(writing_ ? 2000 : 100, &TWatch::Rebuild, this);
  }

  // What escapes a callback goes to the application's exception handling, as the library's
  // own callbacks do.
 public:
  TObject* Sender() const { return Application; }

 private:
  void Changed(GFile* file, GFile* other, GFileMonitorEvent event) {
    // The folder itself went (removed, or moved away): it is watched anew by its path.
    if (folder_ && file && g_file_equal(file, folder_) &&
        (event == G_FILE_MONITOR_EVENT_DELETED || event == G_FILE_MONITOR_EVENT_MOVED_OUT ||
         event == G_FILE_MONITOR_EVENT_RENAMED || event == G_FILE_MONITOR_EVENT_UNMOUNTED))
      lost_ = true;
    if (Basename(file) != name_ && Basename(other) != name_) return;
    Due(event);
  }
  friend struct TGuardedSignal<&TWatch::Changed>;

  static gboolean Poll(gpointer self) noexcept {
    auto& watch = *static_cast<TWatch*>(self);
    Guarded(watch.Sender(), [&] {
      // The folder its path names is another one now (or none, or one again), or the one
      // watched went: watch the one there is. A folder made again may have the inode of the one
      // removed, and events can be lost while it is watched anew: a file that is not the one
      // built last is built, whatever the events said.
      if (watch.lost_ || watch.FolderIdentity() != watch.armedOn_) watch.Arm();
      if (watch.FileIdentity() != watch.built_ && !watch.pending_) watch.Due();
    });
    return G_SOURCE_CONTINUE;
  }
  static gboolean Rebuild(gpointer self) noexcept {
    auto& watch = *static_cast<TWatch*>(self);
    watch.pending_ = 0;
    Guarded(watch.Sender(), [&] {
      try {
        watch.Build();
      } catch (const Exception& e) {
        std::cerr << watch.path_ << ": " << e.ClassName() << ": " << e.Message() << '\n';
      }
    });
    return G_SOURCE_REMOVE;
  }

  void Build() {
    built_ = FileIdentity();
    if (!built_) {
      // A file being replaced is missing for a moment; one that stays away is said to be gone.
      if (!gone_) std::cerr << "formview: " << path_ << " is gone; waiting for it to come back\n";
      gone_ = true;
      return;
    }
    gone_ = false;
    const auto read = tools::ReadInputFile("formview", path_);
    if (!read) return;
    const std::string& text = *read;
    if (const auto faults =
            CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked);
        !faults.empty()) {
      return Faulty(FaultLines(path_, text, faults), FaultLines(name_, text, faults));
    }
    const std::string description = CompileText(text);
    try {
      preview_.Show(description);
    } catch (const Exception& e) {
      // A description that checks but does not read: the last good one again, and the fault.
      const std::string fault =
          std::string(": ").append(e.ClassName()).append(": ").append(e.Message()).append("\n");
      return Faulty(path_ + fault, name_ + fault);
    }
    lastGood_ = description;
    std::cout << "shown again: " << path_ << std::endl;
  }

  // The faults on standard error; the last good window afresh, with the first fault, under the
  // file's own name, in it.
  void Faulty(const std::string& faults, const std::string& shown) {
    std::cerr << faults << std::flush;
    preview_.Show(lastGood_);
    preview_.ShowFaults(shown);
  }

  std::string path_;
  std::string name_;
  std::string lastGood_;
  TPreview& preview_;
  GFile* folder_ = nullptr;
  GFileMonitor* monitor_ = nullptr;
  std::optional<std::pair<dev_t, ino_t>> armedOn_;
  guint pending_ = 0;
  guint poll_ = 0;
  bool gone_ = false;
  bool writing_ = false;
  bool lost_ = false;
  // The identity of the file when it was last built (or found gone).
  std::optional<std::tuple<ino_t, off_t, int64_t>> built_;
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

  std::string description;
  try {
    description = CompileText(text);
  } catch (const ETextError& e) {
    std::cerr << path << ':' << e.line << ':' << e.column << ": " << e.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "EOutOfMemory: " << msg::OutOfMemory << '\n';
    return 1;
  }
  LibraryStartup(&argc, &argv);
  RequireDerivedFormResource = true;
  Application->Initialize();
  TPreview preview(std::cout);
  try {
    preview.Show(description);
  } catch (const Exception& e) {
    std::cout.flush();
    std::cerr << path << ": " << e.ClassName() << ": " << e.Message() << '\n';
    return 1;
  }
  std::cout.flush();
  std::optional<TWatch> watching;
  if (watch) watching.emplace(path, description, preview);
  Application->Run();
  return 0;
}
