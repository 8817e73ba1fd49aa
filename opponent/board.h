#pragma once
#include <span>

#include "board/scan.h"
#include "engine/world.h"
#include "numbered/pieces.h"

namespace opponent {

// The numbered board of the match against the computer: its generators (the `_bot` routines),
// their call orders and its signs, `operator_bot`.
extern const numbered::NumberedBoard kSinglePlayerBoard;

std::span<const board::CallOrder> single_player_call_orders();

// The generator of that name (e.g. "check_eat_upleft_dama1_bot"); null when there is none.
const board::Generator* single_player_generator(std::string_view name);

// Places the signs and chips of a match against the computer: the fixed board, or on hard a
// random layout and random numbers.
void create_chips_bot(engine::World& world);

}  // namespace opponent
