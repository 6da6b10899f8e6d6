#pragma once

// Builds the bytes of an icon group for the tests: the header and one 14-byte entry an image.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "StreamBuilder.h"

using namespace classlib;

namespace stream {

// A group of square 32-bit images: each entry is {width, resource id of its image}.
inline std::string IconGroup(std::initializer_list<std::pair<int, uint16_t>> entries) {
  std::string g = LittleEndian(0, 2) + LittleEndian(1, 2) + LittleEndian(entries.size(), 2);
  for (auto [w, id] : entries)
    g += Byte(uint8_t(w)) + Byte(uint8_t(w)) + std::string(2, '\0') + LittleEndian(1, 2) +
         LittleEndian(32, 2) + LittleEndian(0, 4) + LittleEndian(id, 2);
  return g;
}

}  // namespace stream
