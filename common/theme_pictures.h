#pragma once
#include "engine/types.h"

namespace common {

// How many options each theme choice has.
inline constexpr int kChipSetCount = 3;
inline constexpr int kBoardCount = 2;
inline constexpr int kSidebarCount = 2;

// The picture ids each theme choice gives, indexed by choice - 1: sprites for the chip sets,
// backdrops for the boards and sidebars.
// Each set's colour is its men's, as the sidebars' side dots show it.
struct ChipSet {
  int man, crowned;
  engine::Rgb colour;
};
inline constexpr ChipSet kPlayer1Chips[kChipSetCount] = {
    {75, 76, 0x3B7BE0}, {77, 78, 0x2FB67A}, {79, 80, 0x6548DA}};
inline constexpr ChipSet kPlayer2Chips[kChipSetCount] = {
    {82, 83, 0xE0524A}, {84, 85, 0xF2A33A}, {86, 87, 0xEC64B0}};

// The colour of the set whose men show `man_picture`; white for a picture of no set.
constexpr engine::Rgb chip_set_colour(int man_picture) {
  for (const auto* sets : {kPlayer1Chips, kPlayer2Chips})
    for (int i = 0; i < kChipSetCount; ++i)
      if (sets[i].man == man_picture) return sets[i].colour;
  return 0xFFFFFF;
}
inline constexpr int kBoards[kBoardCount] = {3, 4};
inline constexpr int kSidebars[kSidebarCount] = {1, 2};

}  // namespace common
