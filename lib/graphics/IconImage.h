#pragma once

#include <cstdint>
#include <vector>

namespace classlib {

// One decoded image of an icon: its size, its colour depth as stored, and its pixels as rows
// from the top, 4 bytes a pixel in the order red, green, blue, alpha.
struct TIconImage {
  int width = 0;
  int height = 0;
  int colorDepth = 32;
  std::vector<uint8_t> rgba;
};

}  // namespace classlib
