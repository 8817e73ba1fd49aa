#pragma once
#include <span>
#include <string_view>

#include "board/scan.h"
#include "engine/world.h"

namespace numbered {

class NumberedChip;

// The numbered game's call orders: which four generators a chip runs when it is selected, at
// the hand-over check, and after a capture.
std::span<const board::CallOrder> call_orders();

// Runs the generator of that name (e.g. "check_upleft1_dama") for the chip on (column, row).
void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const NumberedChip& chip);

// Runs the chip's four generators for the situation, in their order, from its square.
void run_generators(engine::World& world, board::Situation situation, const NumberedChip& chip);

}  // namespace numbered
