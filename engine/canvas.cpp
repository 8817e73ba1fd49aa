#include "engine/canvas.h"

namespace engine {

void Canvas::backdrop(PictureRef picture) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::backdrop;
  c.picture = picture;
}

void Canvas::sprite(PictureRef picture, int frame, float x, float y, float scale, float alpha,
                    float angle, Rgb tint) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::sprite;
  c.picture = picture;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.scale = scale;
  c.alpha = alpha;
  c.angle = angle;
  c.color = tint;
}

void Canvas::text(Font font, std::string text, float x, float y, Rgb color, Align align) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::text;
  c.font = font;
  c.text = std::move(text);
  c.x = x;
  c.y = y;
  c.color = color;
  c.align = align;
}

}  // namespace engine
