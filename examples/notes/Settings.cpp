/*
 * Converts line ends and tabs in one pass over the text.
 */
#include "Settings.h"

std::string TNoteSettings::SavedText(std::string_view text) const {
  std::string saved;
  // Only a first guess: replacements can make the result longer.
  saved.reserve(text.size());
  for (const char c : text) {
    if (c == '\n' && windowsLineEnds)
      saved += "\r\n";
    else if (c == '\t' && tabSpaces > 0)
      saved.append(size_t(tabSpaces), ' ');
    else
      saved += c;
  }
  return saved;
}
