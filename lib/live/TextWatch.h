#pragma once

#include <gio/gio.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "base/GuardedSignal.h"
#include "base/Object.h"
#include "formcheck/Reporter.h"

namespace classlib {

// Follows a text file that a person edits: each save (written in place, or a new file renamed
// over it, as editors do) calls `saved` once, on the event loop, as soon as the text is whole on
// disk: at the rename, or when the writer closes the file (otherwise 100 ms after the save's last
// event, or two seconds while a writer still holds the file open). The folder is watched by its
// path: renamed away, removed or made again, it is found again within a second; a file that is gone
// is said to be so, once, through the reporter. Whatever `saved` raises goes to the application's
// exception handling; while an exception report is open the watch holds, and tells the save once
// the report is answered.
class TTextWatch {
 public:
  TTextWatch(std::string path, TReporter& report, std::function<void()> saved);
  ~TTextWatch();
  TTextWatch(const TTextWatch&) = delete;
  TTextWatch& operator=(const TTextWatch&) = delete;

  const std::string& Path() const { return path_; }
  // The file's name, without its folder.
  const std::string& Name() const { return name_; }

  // The callbacks' sender for the exception handling: the application.
  TObject* Sender() const;

 private:
  using TIdentity = std::tuple<ino_t, off_t, int64_t>;

  std::optional<std::pair<dev_t, ino_t>> FolderIdentity() const;
  std::optional<TIdentity> FileIdentity() const;
  void Arm();
  void Disarm();
  void Due(GFileMonitorEvent event = G_FILE_MONITOR_EVENT_CREATED);
  void Changed(GFile* file, GFile* other, GFileMonitorEvent event);
  friend struct TGuardedSignal<&TTextWatch::Changed>;
  void Poll();
  void Saved();
  template <auto, gboolean>
  friend struct TGuardedSource;

  std::string path_;
  std::string name_;
  TReporter& report_;
  std::function<void()> saved_;
  GFile* folder_ = nullptr;
  GFileMonitor* monitor_ = nullptr;
  std::optional<std::pair<dev_t, ino_t>> armedOn_;
  guint pending_ = 0;
  guint poll_ = 0;
  bool gone_ = false;
  bool writing_ = false;
  bool lost_ = false;
  // The identity of the file when it was last told saved (or found gone).
  std::optional<TIdentity> told_;
};

}  // namespace classlib
