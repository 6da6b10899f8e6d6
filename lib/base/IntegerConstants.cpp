/*
 * Collects tables of named constants in one program-wide list and searches it by name; when a name
 * occurs twice, the table registered first wins.
 */
#include "base/IntegerConstants.h"

#include <vector>

#include "base/Text.h"

namespace classlib {

namespace {
// Built on first use, so registrations that run during static initialization find the list ready
// in whatever order they run.
std::vector<std::span<const TIntegerConstant>>& Tables() {
  static std::vector<std::span<const TIntegerConstant>> tables;
  return tables;
}
}  // namespace

TIntegerConstantsRegistration::TIntegerConstantsRegistration(
    std::span<const TIntegerConstant> constants) {
  Tables().push_back(constants);
}

std::optional<int32_t> FindIntegerConstant(std::string_view name) {
  for (auto table : Tables())
    for (const TIntegerConstant& c : table)
      if (SameText(c.name, name)) return c.value;
  return std::nullopt;
}

std::span<const std::span<const TIntegerConstant>> IntegerConstantTables() {
  return Tables();
}

}  // namespace classlib
