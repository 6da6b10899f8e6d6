#pragma once

// A resource compiled into the program as a constant array (formc source writes one for a form
// description). Each registers itself before main, from its own file, and the executable's
// resource table finds it before the entries of its resource bundle. Registering takes no memory
// of its own, so that it cannot fail before main.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace classlib {

class TCompiledResource {
 public:
  // `name` and `bytes` stay where they are, for the program's lifetime.
  TCompiledResource(uint16_t type, std::string_view name, std::span<const unsigned char> bytes);
  TCompiledResource(const TCompiledResource&) = delete;
  TCompiledResource& operator=(const TCompiledResource&) = delete;

  // The first registered resource of the type under the name (without regard to ASCII case).
  static std::optional<std::span<const uint8_t>> Find(uint16_t type, std::string_view name);

 private:
  uint16_t type_;
  std::string_view name_;
  std::span<const unsigned char> bytes_;
  TCompiledResource* next_;
};

}  // namespace classlib
