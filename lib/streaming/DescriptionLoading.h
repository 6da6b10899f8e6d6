#pragma once

#include <optional>
#include <string_view>

#include "base/Component.h"
#include "embedded/Resources.h"

namespace classlib {

// The stored description of a class: the raw-data resource named after the class.
std::optional<TResourceBytes> FindDescription(std::string_view className);

// Reads into `instance` the description of every class of its chain below `base`, base-most
// first, then gives every component read its loaded notification in reading order (nobody is
// notified after a failure). Answers whether any description was found.
bool LoadDescriptions(TComponent& instance, const TClassInfo& base);

}  // namespace classlib
