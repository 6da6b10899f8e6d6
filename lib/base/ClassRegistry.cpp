#include "base/ClassRegistry.h"

#include <vector>

#include "base/Text.h"

namespace classlib {

namespace {
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}
}  // namespace

TClassRegistration::TClassRegistration(const TClassInfo& cls) {
  if (FindRegisteredClass(cls.name) != &cls) Registry().push_back(&cls);
}

const TClassInfo* FindRegisteredClass(std::string_view name) {
  for (const TClassInfo* cls : Registry())
    if (SameText(cls->name, name)) return cls;
  return nullptr;
}

std::span<const TClassInfo* const> RegisteredClasses() {
  return Registry();
}

namespace {
std::vector<const TClassInfo*>& FormClasses() {
  static std::vector<const TClassInfo*> forms;
  return forms;
}
}  // namespace

TFormClassRegistration::TFormClassRegistration(const TClassInfo& form) {
  if (FindFormClass(form.name) != &form) FormClasses().push_back(&form);
}

const TClassInfo* FindFormClass(std::string_view name) {
  for (const TClassInfo* form : FormClasses())
    if (SameText(form->name, name)) return form;
  return nullptr;
}

}  // namespace classlib
