#pragma once

// Where the executable's resources live in its embedded resource bundle:
//
//   /resources/<type>/<name>/<language>      for a named entry, e.g. /resources/10/TFORM1/0
//   /resources/<type>/#<id>/<language>       for an entry with an integer id, e.g.
//   /resources/3/#7/0
//
// with the type, id and language in decimal.

#include <cstdint>
#include <string>

#include "embedded/Resources.h"

namespace classlib {

namespace resource_paths {
inline constexpr const char* Root = "/resources/";
std::string TypeFolder(uint16_t type);
std::string EntryName(TResourceId id);
}  // namespace resource_paths

}  // namespace classlib
