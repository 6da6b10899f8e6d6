#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading and saving the files notes edits. A save never destroys the file it replaces: the
// text is written to a new file beside it, flushed to the disk, given the old file's
// permissions and renamed over it, so that the old file is there, whole, until the new one is.

// What became of reading or saving a file; `error` says why it failed.
struct TFileOutcome {
  enum TKind {
    Done,
    // The file's folder takes no new file (saving only): the file can be written only in
    // place, which a failure halfway would leave cut short.
    FolderRefused,
    Failed,
  };
  TKind kind = Done;
  std::string error;
};

// The file that `path` names, through every symbolic link on the way; `path` itself when it
// names no link, or a loop of them.
std::string FileBehindLinks(const std::string& path);

// The whole file at `path`, or why not.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& error);

// Saves `text` as the file `path` names (through its links), replacing it whole, as above.
TFileOutcome SaveTextFile(const std::string& path, std::string_view text);

// Writes `text` over the file `path` names (through its links), in place: for a folder that
// takes no new file, once the user has agreed.
TFileOutcome WriteTextFileInPlace(const std::string& path, std::string_view text);
