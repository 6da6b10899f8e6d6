#include "formcheck/Suggestion.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"

namespace classlib {

namespace {
// The characters of a name, ASCII letters in lower case; a byte that starts no well-formed
// sequence counts as one character of its own.
std::u32string Characters(std::string_view name) {
  std::u32string characters;
  characters.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    char32_t point = 0;
    const size_t length = Utf8SequenceAt(name, i, point);
    if (length == 0) {
      point = 0xDC00 + uint8_t(name[i]);  // a place of its own for a stray byte
      i += 1;
    } else {
      i += length;
    }
    characters.push_back(point >= 'A' && point <= 'Z' ? point - 'A' + 'a' : point);
  }
  return characters;
}

size_t Distance(const std::u32string& a, const std::u32string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}
}  // namespace

size_t EditDistance(std::string_view a, std::string_view b) {
  return Distance(Characters(a), Characters(b));
}

void TSuggestion::Consider(std::string_view candidate) {
  if (candidate.empty() || SameText(candidate, name_)) return;
  // Near enough: one edit in a short name, two in a name of five or more characters, three from
  // ten on.
  const std::u32string name = Characters(name_);
  const size_t allowed = name.size() >= 10 ? 3 : name.size() >= 5 ? 2 : 1;
  const size_t distance = Distance(name, Characters(candidate));
  if (distance <= allowed && distance < bestDistance_) {
    best_ = candidate;
    bestDistance_ = distance;
  }
}

std::string TSuggestion::Text() const {
  if (best_.empty()) return {};
  return std::string(" (did you mean \"").append(best_).append("\"?)");
}

}  // namespace classlib
