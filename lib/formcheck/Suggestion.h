#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace classlib {

// The candidate nearest to `name` within a small edit distance in characters (ASCII case
// ignored), as the
// suffix " (did you mean "NAME"?)", or "" when none is near enough. Candidates are the names
// that would be accepted in its place.
class TSuggestion {
 public:
  explicit TSuggestion(std::string_view name) : name_(name) {}

  void Consider(std::string_view candidate);
  std::string Text() const;
  // The nearest candidate, or "" when none is near enough.
  std::string_view Best() const { return best_; }

 private:
  std::string_view name_;
  std::string_view best_;
  size_t bestDistance_ = SIZE_MAX;
};

// The edit distance of two names in characters (UTF-8 code points), ASCII case ignored
// (insertions, deletions, substitutions).
size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace classlib
