#pragma once
#include "engine/canvas.h"
#include "engine/entity.h"
#include "engine/world.h"

namespace board {

// Clear contrast: the sides and the lights told apart without their colours. A chip's number
// stands on a dark ground, the second side's chips carry a notched ring, a capture light four
// ticks across its ring. Nothing changes while it is off.
bool clear_contrast(const engine::World& world);

// Over a chip already drawn; `number` 0 for a chip without one.
void draw_chip_marks(engine::Canvas& canvas, const engine::Entity& chip, int number,
                     bool second_side);
// Over a light already drawn.
void draw_light_marks(engine::Canvas& canvas, const engine::Entity& light, bool capture);

}  // namespace board
