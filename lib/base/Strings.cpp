/*
 * Keeps the strings in a vector, in byte order while sorting is on, and reports changes to the
 * owner's hook. The mutators edit the vector first and then go through Changed, so the hook sees
 * the new content; inside a BeginUpdate batch Changed only sets a flag, which the last EndUpdate
 * turns into one Reset. SetText and the stored property Strings both end in SetStrings.
 */
#include "base/Strings.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Messages.h"

namespace classlib {

namespace {
constexpr TPropInfo kStored[] = {
    Property<&TStrings::SetStrings, &TStrings::Lines>("Strings"),
};
}  // namespace

constinit const TClassInfo TStrings::classInfo{
    .name = "TStrings", .parent = &TPersistent::classInfo, .storedProperties = kStored};

void TStrings::Changed(TStringsChange::TKind kind, int index) {
  if (updating_) {
    changedWhileUpdating_ = true;
    return;
  }
  // The hook and its owner are set together by the constructor; a list made without them has
  // neither, and tests the hook before it touches the owner.
  if (changed_) changed_(*owner_, TStringsChange{kind, index});
}

void TStrings::EndUpdate() {
  // An EndUpdate without a BeginUpdate returns here before the count could go negative. With two
  // batches open, the first call takes the count from 2 to 1 and reports nothing.
  if (updating_ == 0 || --updating_ > 0 || !changedWhileUpdating_) return;
  changedWhileUpdating_ = false;
  Changed(TStringsChange::Reset);
}

// `last` is inclusive: Count() - 1 for an existing string, Count() where the end is a valid place
// too. For an empty list the former is -1, which refuses index 0 as well.
void TStrings::CheckIndex(int index, int last) const {
  if (index < 0 || index > last)
    throw EStringListError(Format(msg::ListIndexError, {std::to_string(index)}));
}

const std::string& TStrings::operator[](int index) const {
  CheckIndex(index, Count() - 1);
  return lines_[size_t(index)];
}

int TStrings::Add(std::string_view s) {
  // A string equal to others goes after them: adding "b" to a sorted "a", "b", "c" answers 2. The
  // index is taken before emplace, which may invalidate the iterator.
  const auto at = sorted_ ? std::upper_bound(lines_.begin(), lines_.end(), s) : lines_.end();
  const int index = int(at - lines_.begin());
  lines_.emplace(at, s);
  Changed(TStringsChange::Inserted, index);
  return index;
}

void TStrings::Insert(int index, std::string_view s) {
  CheckIndex(index, Count());
  if (sorted_) {
    // A sorted list puts it where it belongs, as Add does.
    Add(s);
    return;
  }
  lines_.emplace(lines_.begin() + index, s);
  Changed(TStringsChange::Inserted, index);
}

void TStrings::Delete(int index) {
  CheckIndex(index, Count() - 1);
  lines_.erase(lines_.begin() + index);
  Changed(TStringsChange::Deleted, index);
}

void TStrings::Put(int index, std::string_view s) {
  CheckIndex(index, Count() - 1);
  if (lines_[size_t(index)] == s) return;
  lines_[size_t(index)] = s;
  // A sorted "a", "c", "e" with "d" put at 1 is still in order and reports Replaced; with "z" it
  // is sorted again, and since several strings may have moved, it reports Reset.
  if (sorted_ && !std::is_sorted(lines_.begin(), lines_.end())) {
    std::stable_sort(lines_.begin(), lines_.end());
    Changed(TStringsChange::Reset);
    return;
  }
  Changed(TStringsChange::Replaced, index);
}

void TStrings::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed(TStringsChange::Reset);
}

int TStrings::IndexOf(std::string_view s) const {
  const auto it = std::find(lines_.begin(), lines_.end(), s);
  return it == lines_.end() ? -1 : int(it - lines_.begin());
}

std::string TStrings::Text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += '\n';
    text += lines_[i];
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  std::vector<std::string> lines;
  // An empty text gives no strings, while a final line break gives an empty last one: "a\r\nb\n"
  // becomes "a", "b" and "".
  if (!text.empty()) {
    for (size_t start = 0;;) {
      const size_t end = text.find('\n', start);
      std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.emplace_back(line);
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  SetStrings(lines);
}

void TStrings::SetStrings(std::span<const std::string> lines) {
  // Works on a copy, so `lines` may view this list's own strings, and compares after sorting, so
  // the same strings in another order change nothing in a sorted list.
  std::vector<std::string> replaced(lines.begin(), lines.end());
  if (sorted_) std::stable_sort(replaced.begin(), replaced.end());
  if (replaced == lines_) return;
  lines_ = std::move(replaced);
  Changed(TStringsChange::Reset);
}

void TStrings::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_ && !std::is_sorted(lines_.begin(), lines_.end())) {
    std::stable_sort(lines_.begin(), lines_.end());
    Changed(TStringsChange::Reset);
  }
}

}  // namespace classlib
