#pragma once
#include <string>

#include "engine/entity.h"
#include "engine/fonts.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace common {

// Text that rises a little each frame and goes when its life is over: what a press that did
// nothing, or a capture, tells the player for a moment.
class FloatingText : public engine::Entity {
 public:
  void on_create() override { set_timer(0, 1); }
  void on_timer(int index) override;
  void on_draw(engine::Canvas& canvas) override;
  void fields(engine::Fields& out) const override { out.text("text", text); }

  std::string text;
  engine::Rgb colour = 0xFFFFFF;
  engine::Font font = engine::Font::font0;
  int life = 60;
  double rise = 0;
  int age = 0;
};

// Over the chips and lights, under banners and dialogs.
inline constexpr int kCueDepth = -10;

// Registers a type of floating text.
void add_floating_text(engine::World& world, engine::TypeName type);

// Says `text` over the board's top edge, centred on `x`, in the accent colour, for `frames`; a
// note of the same type still shown gives way to it.
void show_note(engine::World& world, engine::TypeName type, std::string text, double x, int frames);

}  // namespace common
