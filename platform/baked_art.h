#pragma once
#include <cstdint>

namespace platform {

// A picture's frame rasterised when the program was built, at one device pixel per logical
// pixel and with straight alpha: the pixels a texture takes as they are.
struct BakedFrame {
  const char* picture;  // its name in the picture table
  int frame;
  int width;
  int height;
  const std::uint32_t* pixels;  // width * height, rows packed
  bool opaque;                  // every pixel's alpha is full
};

// The frames built into the program, so a window at one pixel per logical pixel shows the
// first screens without rasterising them.
struct BakedArt {
  const BakedFrame* frames = nullptr;
  int count = 0;
};

}  // namespace platform
