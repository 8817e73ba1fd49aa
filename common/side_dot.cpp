/*
 * Draws a side's dot from one shared picture, tinted with the colour looked up from the picture of
 * its men.
 */
#include "common/side_dot.h"

#include "common/theme_pictures.h"

namespace common {

void draw_side_dot(engine::Canvas& canvas, const engine::World& world, double x, double y,
                   int man_picture, double alpha) {
  canvas.sprite(world.picture("side_dot"), 0, static_cast<float>(x), static_cast<float>(y), 1,
                static_cast<float>(alpha), 0, chip_set_colour(man_picture));
}

}  // namespace common
