/*
 * Answers questions about a class from its static tables, starting at the class itself and
 * following `parent` until it is null. The nearest class wins, so an entry of a descendant hides
 * an ancestor's entry of the same name.
 */
#include "base/TypeInfo.h"

#include "base/Text.h"

namespace classlib {

int TEnumInfo::ValueOf(std::string_view ident) const {
  for (size_t i = 0; i < members.size(); ++i)
    if (SameText(members[i], ident)) return int(i);
  return -1;
}

std::string_view TEnumInfo::NameOf(int value) const {
  // A value outside the table, such as the -1 that ValueOf answers for an unknown name, gives an
  // empty name.
  return value >= 0 && size_t(value) < members.size() ? members[size_t(value)] : "";
}

// Classes are compared by the address of their type information, not by name; a class counts as
// inheriting from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    if (c == &ancestor) return true;
  return false;
}

namespace {
// The entry named `wanted` in the table `table` of `cls` or of its nearest ancestor.
template <class Entry>
const Entry* FindInChain(const TClassInfo* cls, std::span<const Entry> TClassInfo::*table,
                         std::string_view wanted) {
  for (const TClassInfo* c = cls; c; c = c->parent)
    for (const Entry& entry : c->*table)
      if (SameText(entry.name, wanted)) return &entry;
  return nullptr;
}
}  // namespace

const TPropInfo* TClassInfo::FindProperty(std::string_view wanted) const {
  // Within one class the published properties come before the stored ones, and both come before
  // anything of the parent.
  for (const TClassInfo* c = this; c; c = c->parent)
    for (auto table : {c->properties, c->storedProperties})
      for (const TPropInfo& p : table)
        if (SameText(p.name, wanted)) return &p;
  return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view wanted) const {
  return FindInChain(this, &TClassInfo::fields, wanted);
}

const THandlerInfo* TClassInfo::FindHandler(std::string_view wanted) const {
  return FindInChain(this, &TClassInfo::handlers, wanted);
}

// Matches the name of the field's class, not of the field, and passes over classes without a
// `create` entry, so the class it answers can be instantiated.
const TClassInfo* TClassInfo::FindFieldClass(std::string_view className) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const TFieldInfo& f : c->fields)
      if (f.fieldClass->create && SameText(f.fieldClass->name, className)) return f.fieldClass;
  return nullptr;
}

bool TClassInfo::SkipsProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (std::string_view skipped : c->skippedProperties)
      if (SameText(skipped, name)) return true;
  return false;
}

const TClassInfo* TClassInfo::HandleClass() const {
  for (const TClassInfo* c = this; c; c = c->parent)
    if (c->ownHandle) return c;
  return nullptr;
}

}  // namespace classlib
