#pragma once
#include <span>
#include <string_view>

#include "board/chip.h"
#include "board/scan.h"
#include "engine/world.h"

namespace classic {

// The classic game's call orders: which four generators a chip runs when it is selected, at
// the hand-over check, and after a capture.
std::span<const board::CallOrder> call_orders();

// Runs the generator of that name (e.g. "check_eat_upleft_dama1_dama_game") for the chip on
// (column, row).
void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const board::Chip& chip);

// Runs the chip's four generators for the situation from its square.
void run_generators(engine::World& world, board::Situation situation, const board::Chip& chip);

}  // namespace classic
