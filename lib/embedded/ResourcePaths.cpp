/*
 * Builds the type folder and the entry name of a resource's path.
 */
#include "embedded/ResourcePaths.h"

namespace classlib {

namespace resource_paths {

std::string TypeFolder(uint16_t type) {
  return Root + std::to_string(type) + "/";
}

std::string EntryName(TResourceId id) {
  if (const auto* number = std::get_if<uint16_t>(&id)) {
    std::string name = std::to_string(*number);
    // Id 7 becomes "#7", which sets it apart from an entry named "7".
    name.insert(name.begin(), '#');
    return name;
  }
  return std::string(std::get<std::string_view>(id));
}

}  // namespace resource_paths

}  // namespace classlib
