#include "live/TextWatch.h"

#include <sys/stat.h>

#include "application/Application.h"
#include "base/GuardedSource.h"

namespace classlib {

namespace {
std::string Basename(GFile* file) {
  char* name = file ? g_file_get_basename(file) : nullptr;
  std::string result = name ? name : "";
  g_free(name);
  return result;
}
}  // namespace

TTextWatch::TTextWatch(std::string path, TReporter& report, std::function<void()> saved)
    : path_(std::move(path)), report_(report), saved_(std::move(saved)) {
  told_ = FileIdentity();
  GFile* file = g_file_new_for_path(path_.c_str());
  folder_ = g_file_get_parent(file);
  name_ = Basename(file);
  g_object_unref(file);
  Arm();
  if (!monitor_) report_.Say(std::string("cannot watch ").append(path_));
  poll_ = TGuardedSource<&TTextWatch::Poll, G_SOURCE_CONTINUE>::Timeout(*this, 500);
}

TTextWatch::~TTextWatch() {
  if (pending_) g_source_remove(pending_);
  if (poll_) g_source_remove(poll_);
  Disarm();
  if (folder_) g_object_unref(folder_);
}

TObject* TTextWatch::Sender() const {
  return Application;
}

// The folder's identity now: its device and inode, or none when it is not there.
std::optional<std::pair<dev_t, ino_t>> TTextWatch::FolderIdentity() const {
  struct stat st;
  char* folder = folder_ ? g_file_get_path(folder_) : nullptr;
  const bool there = folder && stat(folder, &st) == 0;
  g_free(folder);
  if (!there) return std::nullopt;
  return std::pair(st.st_dev, st.st_ino);
}

// The file's identity now: its inode, size and time of change, or none when it is not there.
std::optional<TTextWatch::TIdentity> TTextWatch::FileIdentity() const {
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) return std::nullopt;
  return std::tuple(st.st_ino, st.st_size,
                    int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

// Watches the folder that its path names now.
void TTextWatch::Arm() {
  Disarm();
  lost_ = false;
  armedOn_ = FolderIdentity();
  if (!folder_ || !armedOn_) return;
  monitor_ = g_file_monitor_directory(folder_, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
  if (!monitor_) return;
  g_file_monitor_set_rate_limit(monitor_, 50);
  TGuardedSignal<&TTextWatch::Changed>::Connect(monitor_, "changed", *this);
}

void TTextWatch::Disarm() {
  if (monitor_) g_object_unref(monitor_);
  monitor_ = nullptr;
}

// A text is whole on disk once it is renamed into place or closed after writing: it is read at
// once. Any other event waits for the next, 100 ms (two seconds while a writer still holds the
// file open, so that a save written in parts is whole); the wait restarts with every event.
void TTextWatch::Due(GFileMonitorEvent event) {
  const bool whole = event == G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT ||
                     event == G_FILE_MONITOR_EVENT_RENAMED ||
                     event == G_FILE_MONITOR_EVENT_MOVED_IN;
  if (event == G_FILE_MONITOR_EVENT_CHANGED) writing_ = true;
  if (whole || event == G_FILE_MONITOR_EVENT_DELETED) writing_ = false;
  if (pending_) g_source_remove(pending_);
  pending_ = TGuardedSource<&TTextWatch::Saved, G_SOURCE_REMOVE>::Timeout(*this, whole      ? 0
                                                                                 : writing_ ? 2000
                                                                                            : 100);
}

void TTextWatch::Changed(GFile* file, GFile* other, GFileMonitorEvent event) {
  // The folder itself went (removed, or moved away): it is watched anew by its path.
  if (folder_ && file && g_file_equal(file, folder_) &&
      (event == G_FILE_MONITOR_EVENT_DELETED || event == G_FILE_MONITOR_EVENT_MOVED_OUT ||
       event == G_FILE_MONITOR_EVENT_RENAMED || event == G_FILE_MONITOR_EVENT_UNMOUNTED))
    lost_ = true;
  if (Basename(file) != name_ && Basename(other) != name_) return;
  Due(event);
}

void TTextWatch::Poll() {
  // The folder its path names is another one now (or none, or one again), or the one watched
  // went: watch the one there is. A folder made again may have the inode of the one removed, and
  // events can be lost while it is watched anew: a file that is not the one told last is told,
  // whatever the events said.
  if (lost_ || FolderIdentity() != armedOn_) Arm();
  if (FileIdentity() != told_ && !pending_) Due();
}

void TTextWatch::Saved() {
  pending_ = 0;
  told_ = FileIdentity();
  if (!told_) {
    // A file being replaced is missing for a moment; one that stays away is said to be gone.
    if (!gone_) report_.Say(std::string(path_).append(" is gone; waiting for it to come back"));
    gone_ = true;
    return;
  }
  gone_ = false;
  saved_();
}

}  // namespace classlib
