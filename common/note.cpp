/*
 * Runs short-lived floating texts: a one-frame timer, set again on each tick, moves the text up
 * and ages it until its life is spent.
 */
#include "common/note.h"

#include <utility>

#include "engine/canvas.h"

namespace common {

void FloatingText::on_timer(int /*index*/) {
  y -= rise;
  // The tick is counted before the test, so a life of 60 ends on the 60th tick, with no timer set
  // again.
  if (++age >= life) return destroy();
  set_timer(0, 1);
}

void FloatingText::on_draw(engine::Canvas& canvas) {
  canvas.text(font, text, static_cast<float>(x), static_cast<float>(y), colour);
}

void add_floating_text(engine::World& world, engine::TypeName type) {
  world.add_type<FloatingText>(type, "", kCueDepth);
}

void show_note(engine::World& world, engine::TypeName type, std::string text, double x,
               int frames) {
  constexpr double kNoteY = 6;  // above the board's top row
  constexpr engine::Rgb kAccent = 0xF2C94C;
  world.destroy_all(type);
  auto& note = world.create_as<FloatingText>(type, x, kNoteY);
  note.text = std::move(text);
  note.colour = kAccent;
  note.font = engine::Font::font2;
  note.life = frames;
}

}  // namespace common
