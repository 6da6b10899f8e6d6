#include "streaming/DescriptionLoading.h"

#include <vector>

#include "streaming/Reader.h"

std::optional<TResourceBytes> FindDescription(std::string_view className) {
  return FindResource(RT_RCDATA, className);
}

bool LoadDescriptions(TComponent& instance, const TClassInfo& base) {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = &instance.ClassType(); c && c != &base; c = c->parent)
    chain.push_back(c);

  bool found = false;
  std::vector<TComponent*> read;
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    const auto description = FindDescription((*c)->name);
    if (!description) continue;
    found = true;
    TReader(*description).ReadRootComponent(instance, read);
  }
  for (TComponent* component : read) component->Loaded();
  return found;
}
