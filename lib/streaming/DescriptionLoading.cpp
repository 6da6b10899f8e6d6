/*
 * Gathers the descriptions of an instance's class chain and hands them to ReadComponents in one
 * call, so that loaded notifications wait for the last one. Live scopes form a stack through the
 * file-wide `substituted` pointer, searched before the resources, so they must end in reverse
 * order of their making.
 */
#include "streaming/DescriptionLoading.h"

#include <vector>

#include "base/Text.h"
#include "streaming/Reader.h"

namespace classlib {

namespace {
TDescriptionScope* substituted = nullptr;
}

TDescriptionScope::TDescriptionScope(std::string_view className, std::span<const uint8_t> stream,
                                     TReadFaults* faults)
    : className_(className), stream_{stream, faults}, outer_(substituted) {
  substituted = this;
}
TDescriptionScope::~TDescriptionScope() {
  substituted = outer_;
}

std::optional<TResourceBytes> FindDescription(std::string_view className) {
  return FindResource(RT_RCDATA, className);
}

bool LoadDescriptions(TComponent& instance, const TClassInfo& base) {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = &instance.ClassType(); c && c != &base; c = c->parent)
    chain.push_back(c);

  std::vector<TStreamToRead> descriptions;
  // The chain was gathered from the most derived class up; inherited records need their ancestor's
  // objects made first.
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    TDescriptionScope* scope = substituted;
    while (scope && !SameText((*c)->name, scope->className_)) scope = scope->outer_;
    if (scope) {
      descriptions.push_back(scope->stream_);
      scope->read_ = true;
    } else if (const auto description = FindDescription((*c)->name)) {
      descriptions.push_back({*description});
    }
  }
  ReadComponents(instance, descriptions);
  return !descriptions.empty();
}

}  // namespace classlib
