#include "formcheck/Suggestion.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"

namespace classlib {

namespace {
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
}  // namespace

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min(
          {row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

void TSuggestion::Consider(std::string_view candidate) {
  if (candidate.empty() || SameText(candidate, name_)) return;
  // Near enough: one edit in a short name, two in a name of five or more, three from ten on.
  const size_t allowed = name_.size() >= 10 ? 3 : name_.size() >= 5 ? 2 : 1;
  const size_t distance = EditDistance(name_, candidate);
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
