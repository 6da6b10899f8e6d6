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
  // `name`, `bytes` and `origin` stay where they are, for the program's lifetime. `origin` is
  // the file the resource was compiled from, if it is a form text (a program that follows its
  // form texts reads it again from there).
  TCompiledResource(uint16_t type, std::string_view name, std::span<const unsigned char> bytes,
                    std::string_view origin = {});
  TCompiledResource(const TCompiledResource&) = delete;
  TCompiledResource& operator=(const TCompiledResource&) = delete;

  // The first registered resource of the type under the name (without regard to ASCII case).
  static std::optional<std::span<const uint8_t>> Find(uint16_t type, std::string_view name);
  // The file that resource was compiled from, or "".
  static std::string_view OriginOf(uint16_t type, std::string_view name);

 private:
  uint16_t type_;
  std::string_view name_;
  std::span<const unsigned char> bytes_;
  std::string_view origin_;
  TCompiledResource* next_;

  static const TCompiledResource* Entry(uint16_t type, std::string_view name);
};

}  // namespace classlib
