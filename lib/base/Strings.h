#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"

namespace classlib {

// What changed in a list of strings: one string inserted, deleted or replaced at `index`, or
// the whole list (Reset: sorted again, replaced, cleared, or a batch between BeginUpdate and
// EndUpdate).
struct TStringsChange {
  enum TKind { Inserted, Deleted, Replaced, Reset };
  TKind kind = Reset;
  int index = 0;
};

// A list of strings: a memo's lines, a list box's items. A description stores it as the
// property Strings of the list, a list value of strings ("Lines.Strings = ( 'a' 'b' )"), which
// the list's own class reads. Whoever shows the list is told of every change, and of what
// changed, so that showing a long list that grows costs what the new string costs.
class TStrings : public TPersistent {
  PUBLISHED_CLASS
 public:
  // `changed` runs on `owner` after every change of the list's content.
  using TChangeHook = void (*)(TObject& owner, const TStringsChange& change);
  TStrings() = default;
  TStrings(TObject& owner, TChangeHook changed) : owner_(&owner), changed_(changed) {}

  int Count() const { return int(lines_.size()); }
  // The string at `index`; throws EStringListError outside 0 to Count() - 1.
  const std::string& operator[](int index) const;
  const std::vector<std::string>& Lines() const { return lines_; }

  // Adds at the end, or where it belongs when the list is sorted; answers where.
  int Add(std::string_view s);
  void Insert(int index, std::string_view s);
  void Delete(int index);
  void Put(int index, std::string_view s);
  void Clear();
  // The first string equal to `s`, or -1.
  int IndexOf(std::string_view s) const;

  // The strings joined by line breaks; setting it splits at each line break ("\n", "\r\n").
  std::string Text() const;
  void SetText(std::string_view text);
  // Replaces the whole list, as a description stores it.
  void SetStrings(std::span<const std::string> lines);

  // A sorted list keeps its strings in byte order, and Add puts each where it belongs.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // Groups a batch of changes: whoever shows the list is told once, at the last EndUpdate, that
  // the whole list changed (if anything did). Pairs nest.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  bool Updating() const { return updating_ > 0; }

 private:
  void CheckIndex(int index, int last) const;
  void Changed(TStringsChange::TKind kind, int index = 0);

  std::vector<std::string> lines_;
  bool sorted_ = false;
  int updating_ = 0;
  bool changedWhileUpdating_ = false;
  TObject* owner_ = nullptr;
  TChangeHook changed_ = nullptr;
};

}  // namespace classlib
