/*
 * Appends class and property name pairs to one list, which lookups scan linearly.
 */
#include "streaming/SkippedProperties.h"

#include <vector>

#include "base/Text.h"

namespace {
struct Entry {
  const TClassInfo* cls;
  std::string_view name;
};
// Built on first call, so static initializers can register in any order.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

bool RegisterSkippedProperty(const TClassInfo& cls, std::string_view name) {
  // Keeps a pointer and a view, so both must outlive the list.
  Entries().push_back({&cls, name});
  return true;
}

bool IsSkippedProperty(const TClassInfo& cls, std::string_view name) {
  for (const Entry& e : Entries())
    if (cls.InheritsFrom(*e.cls) && SameText(e.name, name)) return true;
  return false;
}
