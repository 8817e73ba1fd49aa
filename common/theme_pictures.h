#pragma once

namespace common {

// How many options each theme choice has.
inline constexpr int kChipSetCount = 3;
inline constexpr int kBoardCount = 2;
inline constexpr int kSidebarCount = 2;

// The picture ids each theme choice gives, indexed by choice - 1: sprites for the chip sets,
// backdrops for the boards and sidebars.
struct ChipSet {
  int man, crowned;
};
inline constexpr ChipSet kPlayer1Chips[kChipSetCount] = {{75, 76}, {77, 78}, {79, 80}};
inline constexpr ChipSet kPlayer2Chips[kChipSetCount] = {{82, 83}, {84, 85}, {86, 87}};
inline constexpr int kBoards[kBoardCount] = {3, 4};
inline constexpr int kSidebars[kSidebarCount] = {1, 2};

}  // namespace common
