#pragma once
#include <string>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/pictures.h"
#include "platform/raster.h"

namespace platform {

// Draws a recorded frame in software with cairo, at the logical size; used for screenshots,
// in the window and headless alike, so both give the same picture.
class Compositor {
 public:
  Compositor(const engine::PictureTable& pictures, engine::FontTable fonts)
      : raster_(pictures, fonts) {}

  // False, with the reason, if the file cannot be written.
  bool write_png(const engine::Canvas& canvas, const std::string& path, std::string& error);

 private:
  Rasterizer raster_;
};

}  // namespace platform
