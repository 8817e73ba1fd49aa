#include "board/contrast.h"

#include <string>

#include "common/globals.h"

namespace board {
namespace {

constexpr engine::Rgb kNumberColour = 0xFFFFFF;
constexpr float kNumberRise = 13;  // from the chip's centre to the top of its number

void mark(engine::Canvas& canvas, const engine::Entity& on, std::string_view picture) {
  canvas.sprite(on.world().picture(picture), 0, static_cast<float>(on.x), static_cast<float>(on.y),
                static_cast<float>(on.scale), static_cast<float>(on.alpha));
}

}  // namespace

bool clear_contrast(const engine::World& world) {
  return common::globals(world).clear_contrast == 1;
}

void draw_chip_marks(engine::Canvas& canvas, const engine::Entity& chip, int number,
                     bool second_side) {
  if (!clear_contrast(chip.world())) return;
  if (number > 0) {
    mark(canvas, chip, "contrast_disc");
    canvas.text(engine::Font::font0_22, std::to_string(number), static_cast<float>(chip.x),
                static_cast<float>(chip.y) - kNumberRise, kNumberColour);
  }
  if (second_side) mark(canvas, chip, "contrast_ring");
}

void draw_light_marks(engine::Canvas& canvas, const engine::Entity& light, bool capture) {
  if (capture && clear_contrast(light.world())) mark(canvas, light, "contrast_capture");
}

}  // namespace board
