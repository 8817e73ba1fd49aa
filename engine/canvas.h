#pragma once
#include <cstddef>
#include <string>
#include <string_view>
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
// The list is kept from frame to frame and overwritten in place, so that a frame costs no
// allocations once the texts have found their sizes.
class Canvas {
 public:
  void clear() { used_ = 0; }
  void backdrop(PictureRef picture);
  void sprite(PictureRef picture, int frame, float x, float y, float scale = 1, float alpha = 1,
              float angle = 0, Rgb tint = 0xFFFFFF) {
    picture_command(DrawCommand::Kind::sprite, picture, frame, x, y, scale, alpha, angle, tint);
  }
  // Text with its top at y, aligned on x.
  void text(Font font, std::string_view text, float x, float y, Rgb color,
            Align align = Align::center);

  // The commands drawn since the last clear. Reading lets go of the places that an earlier,
  // longer frame left beyond them.
  const std::vector<DrawCommand>& commands() const {
    commands_.resize(used_);
    return commands_;
  }

 private:
  void picture_command(DrawCommand::Kind kind, PictureRef picture, int frame, float x, float y,
                       float scale, float alpha, float angle, Rgb tint) {
    DrawCommand& c = next();
    c.kind = kind;
    c.picture = picture;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.scale = scale;
    c.alpha = alpha;
    c.angle = angle;
    c.color = tint;
    c.font = Font::font0;
    c.align = Align::center;
    c.text.clear();
  }
  DrawCommand& next() {
    if (used_ == commands_.size()) commands_.emplace_back();
    return commands_[used_++];
  }

  mutable std::vector<DrawCommand> commands_;
  std::size_t used_ = 0;  // the first used_ commands are this frame's
};

}  // namespace engine
