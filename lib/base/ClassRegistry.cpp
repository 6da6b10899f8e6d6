/*
 * Keeps two lists of class tables, one of classes that streams may name and one of form classes,
 * filled by static registration objects. Both kinds go through Register, which notes a name clash
 * instead of throwing; CheckRegistrations later turns that note into an exception. Lookups scan a
 * list from its front and ignore ASCII case.
 */
#include "base/ClassRegistry.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/Text.h"

namespace classlib {

namespace {
// Built on first use, so registration objects in other source files can run in any order.
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}

// The first pair of classes registered under one name.
struct TConflict {
  const TClassInfo* first = nullptr;
  const TClassInfo* second = nullptr;
};
TConflict& Conflict() {
  static TConflict conflict;
  return conflict;
}
// Registers `cls` on `list` unless it is there; another class under its name is a conflict.
void Register(std::vector<const TClassInfo*>& list, const TClassInfo& cls,
              const TClassInfo* (*find)(std::string_view)) {
  // `find` must search `list` itself, or a class already there would be added again.
  const TClassInfo* there = find(cls.name);
  if (there == &cls) return;
  if (!there) return list.push_back(&cls);
  // Later conflicts are dropped, so the report names the first pair only.
  if (!Conflict().first) Conflict() = {there, &cls};
}
}  // namespace

TClassRegistration::TClassRegistration(const TClassInfo& cls) {
  Register(Registry(), cls, &FindRegisteredClass);
}

const TClassInfo* FindRegisteredClass(std::string_view name) {
  for (const TClassInfo* cls : Registry())
    if (SameText(cls->name, name)) return cls;
  return nullptr;
}

std::span<const TClassInfo* const> RegisteredClasses() {
  // A later registration can reallocate the vector and leave this span dangling.
  return Registry();
}

namespace {
std::vector<const TClassInfo*>& FormClasses() {
  static std::vector<const TClassInfo*> forms;
  return forms;
}
}  // namespace

TFormClassRegistration::TFormClassRegistration(const TClassInfo& form) {
  Register(FormClasses(), form, &FindFormClass);
}

std::span<const TClassInfo* const> RegisteredFormClasses() {
  return FormClasses();
}

const TClassInfo* FindFormClass(std::string_view name) {
  for (const TClassInfo* form : FormClasses())
    if (SameText(form->name, name)) return form;
  return nullptr;
}

void CheckRegistrations() {
  const TConflict& c = Conflict();
  if (!c.first) return;
  const auto parent = [](const TClassInfo& cls) {
    return std::string_view(cls.parent ? cls.parent->name : "nothing");
  };
  throw EComponentError(
      Format(msg::RegisteredTwice,
             {c.first->name, c.first->name, parent(*c.first), c.second->name, parent(*c.second)}));
}

}  // namespace classlib
