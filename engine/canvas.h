#pragma once
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/pictures.h"
#include "engine/types.h"

namespace engine {

enum class Align { left, center, right };

// One thing drawn in a frame. The frame's drawing is recorded as a list of these; a platform
// backend turns the list into pixels (every frame in a window, only for screenshots headless).
struct DrawCommand {
  enum class Kind { backdrop, sprite, text } kind = Kind::sprite;
  PictureRef picture = kNoPicture;
  int frame = 0;
  float x = 0, y = 0;
  float scale = 1, alpha = 1;
  float angle = 0;       // degrees, counter-clockwise
  Rgb color = 0xFFFFFF;  // text colour, or the tint of a sprite
  Font font = Font::font0;
  Align align = Align::center;
  std::string text;

  bool operator==(const DrawCommand&) const = default;
};

// What one frame draws, as a list of commands in drawing order; the platform or a test reads it.
class Canvas {
 public:
  void clear() { commands_.clear(); }
  void backdrop(PictureRef picture);
  void sprite(PictureRef picture, int frame, float x, float y, float scale = 1, float alpha = 1,
              float angle = 0, Rgb tint = 0xFFFFFF);
  // Text with its top at y, aligned on x.
  void text(Font font, std::string text, float x, float y, Rgb color, Align align = Align::center);

  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
