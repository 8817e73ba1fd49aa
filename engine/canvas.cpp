/*
 * Records backdrops and texts as draw commands.
 */
#include "engine/canvas.h"

namespace engine {

void Canvas::backdrop(PictureRef picture) {
  picture_command(DrawCommand::Kind::backdrop, picture, 0, 0, 0, 1, 1, 0, 0xFFFFFF);
}

void Canvas::text(Font font, std::string_view text, float x, float y, Rgb color, Align align) {
  // The place may still hold an earlier frame's command, so every field is set; assign can reuse
  // the string's storage.
  DrawCommand& c = next();
  c.kind = DrawCommand::Kind::text;
  c.picture = kNoPicture;
  c.frame = 0;
  c.x = x;
  c.y = y;
  c.scale = 1;
  c.alpha = 1;
  c.angle = 0;
  c.color = color;
  c.font = font;
  c.align = align;
  c.text.assign(text);
}

}  // namespace engine
