#pragma once
#include "engine/canvas.h"
#include "engine/world.h"

namespace common {

// The dot that stands for a side beside its name and on its lights, in the colour of the chip
// set whose men show `man_picture`, so that it follows the theme.
void draw_side_dot(engine::Canvas& canvas, const engine::World& world, double x, double y,
                   int man_picture, double alpha = 1);

}  // namespace common
