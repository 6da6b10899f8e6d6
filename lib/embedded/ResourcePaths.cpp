#include "embedded/ResourcePaths.h"

namespace resource_paths {

std::string TypeFolder(uint16_t type) {
  return Root + std::to_string(type) + "/";
}

std::string EntryName(TResourceId id) {
  if (const auto* number = std::get_if<uint16_t>(&id)) return "#" + std::to_string(*number);
  return std::string(std::get<std::string_view>(id));
}

}  // namespace resource_paths
