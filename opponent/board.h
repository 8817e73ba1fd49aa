#pragma once
#include "engine/world.h"
#include "numbered/pieces.h"

namespace opponent {

// The numbered board of the match against the computer: its signs are `operator_bot`.
extern const numbered::NumberedBoard kSinglePlayerBoard;

// Places the signs and chips of a match against the computer: the fixed board, or on hard a
// random layout and random numbers.
void create_chips_bot(engine::World& world);

}  // namespace opponent
