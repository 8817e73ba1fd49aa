#pragma once
#include <span>
#include <string_view>

#include "board/scan.h"
#include "engine/world.h"

namespace opponent {

// The classic board of the match against the computer: its generators (the `_dama_game_bot`
// routines) and their call orders. The player's are the two-player rule exactly; the
// computer's know nothing of compulsory capture, since the computer always prefers a capture,
// and its crowned chip lands only on the square right behind the chip it takes.
std::span<const board::CallOrder> classic_single_player_call_orders();

// The generator of that name (e.g. "check_eat_upleft_dama1_dama_game_bot"); null when there is
// none.
const board::Generator* classic_single_player_generator(std::string_view name);

// Places the player's twelve men on rows 1 to 3 and the computer's on rows 6 to 8.
void create_chips_dama_bot(engine::World& world);

}  // namespace opponent
