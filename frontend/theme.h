#pragma once
#include "common/globals.h"

namespace frontend {

// How many options each theme choice has.
inline constexpr int kChipSetCount = 3;
inline constexpr int kBoardCount = 2;
inline constexpr int kSidebarCount = 2;

// Turns the four theme choices (achips1, achips2, aboard, asidebar) into the picture ids the
// numbered game reads. A choice outside the mapping leaves its ids as they were.
void apply_theme(common::Globals& g);

}  // namespace frontend
