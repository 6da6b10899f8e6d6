/*
 * Maps control classes to the functions that make their handles, in a vector searched by class
 * address.
 */
#include "controls/HandleRegistry.h"

#include <algorithm>

#include "base/TypeInfo.h"

namespace classlib {

void THandleRegistry::Add(const TClassInfo& controlClass, THandleMaker make) {
  auto known = std::ranges::find(makers_, &controlClass, &decltype(makers_)::value_type::first);
  if (known != makers_.end())
    known->second = make;
  else
    makers_.emplace_back(&controlClass, make);
}

THandleMaker THandleRegistry::Find(const TClassInfo& cls) const {
  // The ancestor chain is the outer loop, so a nearer class wins over a farther one whatever the
  // order of registration.
  for (const TClassInfo* c = &cls; c; c = c->parent)
    for (const auto& [controlClass, make] : makers_)
      if (controlClass == c) return make;
  return nullptr;
}

std::vector<const TClassInfo*> THandleRegistry::Classes() const {
  std::vector<const TClassInfo*> classes;
  for (const auto& [controlClass, make] : makers_) classes.push_back(controlClass);
  return classes;
}

}  // namespace classlib
