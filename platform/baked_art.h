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
  // width * height, rows packed: read-only pages of a file (the program's own), which the
  // window gives back once they are in a texture and which are read again from the file if
  // needed again.
  const std::uint32_t* pixels;
  bool opaque;  // every pixel's alpha is full
};

// The frames built into the program, so a window at one pixel per logical pixel shows the
// first screens without rasterising them.
struct BakedArt {
  const BakedFrame* frames = nullptr;
  int count = 0;
};

}  // namespace platform
