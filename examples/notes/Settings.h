#pragma once

#include <string>
#include <string_view>

// What the user chose in the Settings dialog: how the text is shown and how it is saved.
struct TNoteSettings {
  bool wrapLines = false;
  bool showStatusBar = true;
  bool windowsLineEnds = false;
  // Each tab is saved as this many spaces; 0 keeps the tabs.
  int tabSpaces = 0;

  // The editor's text as these settings save it: with their line ends and tabs.
  std::string SavedText(std::string_view text) const;
};
