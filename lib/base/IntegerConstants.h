#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace classlib {

// Integer constants that a stream may store by name in place of the number (a button's modal
// result, say), registered by the classes that define them.
struct TIntegerConstant {
  std::string_view name;
  int32_t value;
};

// Registers a table of constants, with one static object beside the table:
//   const TIntegerConstantsRegistration kModalResultNames(kModalResults);
class TIntegerConstantsRegistration {
 public:
  explicit TIntegerConstantsRegistration(std::span<const TIntegerConstant> constants);
};
std::optional<int32_t> FindIntegerConstant(std::string_view name);
// Every registered table, in the order of registration.
std::span<const std::span<const TIntegerConstant>> IntegerConstantTables();

}  // namespace classlib
