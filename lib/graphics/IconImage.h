#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace classlib {

// An allocator whose vectors grow without zeroing their new elements: the decoders write every
// pixel byte before anything reads it, so clearing the buffer first would touch it twice.
// Elements constructed from values are constructed as usual.
template <class T>
struct TUninitializedAllocator : std::allocator<T> {
  TUninitializedAllocator() = default;
  template <class U>
  TUninitializedAllocator(const TUninitializedAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
};

using TPixelBytes = std::vector<uint8_t, TUninitializedAllocator<uint8_t>>;

// One decoded image of an icon: its size, its colour depth as stored, and its pixels as rows
// from the top, 4 bytes a pixel in the order red, green, blue, alpha.
struct TIconImage {
  int width = 0;
  int height = 0;
  int colorDepth = 32;
  TPixelBytes rgba = {};
};

}  // namespace classlib
