#include "streaming/DescriptionLoading.h"

#include <vector>

#include "streaming/Reader.h"

namespace classlib {

std::optional<TResourceBytes> FindDescription(std::string_view className) {
  return FindResource(RT_RCDATA, className);
}

bool LoadDescriptions(TComponent& instance, const TClassInfo& base) {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = &instance.ClassType(); c && c != &base; c = c->parent)
    chain.push_back(c);

  std::vector<TResourceBytes> descriptions;
  for (auto c = chain.rbegin(); c != chain.rend(); ++c)
    if (const auto description = FindDescription((*c)->name)) descriptions.push_back(*description);
  ReadComponents(instance, descriptions);
  return !descriptions.empty();
}

}  // namespace classlib
