#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Pixels as cairo keeps them: 32-bit native-endian ARGB with premultiplied alpha, rows
// packed without padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool opaque = false;  // every pixel's alpha is full; known once un-premultiplied
  bool empty() const { return pixels.empty(); }
};

}  // namespace platform
