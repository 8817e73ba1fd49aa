#pragma once
#include "common/globals.h"
#include "common/theme_pictures.h"

namespace frontend {

using common::kBoardCount, common::kChipSetCount, common::kSidebarCount;

// Turns the four theme choices (p1_chip_set_choice, p2_chip_set_choice, board_choice,
// sidebar_choice) into the picture ids the numbered game reads. A choice outside the mapping leaves
// its ids as they were.
void apply_theme(common::Globals& g);

}  // namespace frontend
