#pragma once
#include "board/position.h"
#include "board/side.h"
#include "engine/world.h"

namespace classic {

// The classic pair of removal effects; whichever runs last moves first.
void set_up_classic_first_side(engine::World& world);
void set_up_classic_second_side(engine::World& world);

// Places twelve men a side on a board fresh from `create_board`: the first side on rows 1 to
// 3, the second on rows 6 to 8, row by row from row 1, left to right.
void place_classic_chips(engine::World& world, const board::Side& first, const board::Side& second);
// The position a classic match starts from, placed as `place_classic_chips` places it.
board::Position opening();
// The two-player match's men.
void create_chips_dama(engine::World& world);

// A classic match's start: both capture counts, `moves` and the compulsory-capture flags at 0,
// the effects (the first side last, so it moves first), the board and the chips
// `place_chips` puts on it.
void lay_out_classic_match(engine::World& world, void (*place_chips)(engine::World&));
void set_up_classic_match(engine::World& world);

}  // namespace classic
