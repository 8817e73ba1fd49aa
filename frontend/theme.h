#pragma once
#include "common/globals.h"

namespace frontend {

// How many options each theme choice has.
inline constexpr int kChipSetCount = 3;
inline constexpr int kBoardCount = 2;
inline constexpr int kSidebarCount = 2;

// Turns the four theme choices (p1_chip_set_choice, p2_chip_set_choice, board_choice,
// sidebar_choice) into the picture ids the numbered game reads. A choice outside the mapping leaves
// its ids as they were.
void apply_theme(common::Globals& g);

}  // namespace frontend
