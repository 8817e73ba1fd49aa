/*
 * Looks up each 1-based theme choice held in the globals in its picture table and writes the ids
 * found there back into the same globals.
 */
#include "frontend/theme.h"

#include <span>

namespace frontend {
namespace {

using common::ChipSet, common::kBoards, common::kPlayer1Chips, common::kPlayer2Chips,
    common::kSidebars;

template <class T>
const T* choose(std::span<const T> options, int choice) {
  // Choices count from 1 and tables from 0, so choice 1 reads options[0]; 0 or a number past the
  // end gives null, and the callers then write nothing.
  if (choice < 1 || choice > static_cast<int>(options.size())) return nullptr;
  return &options[static_cast<size_t>(choice - 1)];
}

void apply_chips(std::span<const ChipSet> sets, int choice, int& man, int& crowned) {
  if (const ChipSet* set = choose(sets, choice)) {
    man = set->man;
    crowned = set->crowned;
  }
}

void apply_picture(std::span<const int> pictures, int choice, int& picture) {
  if (const int* chosen = choose(pictures, choice)) picture = *chosen;
}

}  // namespace

void apply_theme(common::Globals& g) {
  apply_chips(kPlayer1Chips, g.p1_chip_set_choice, g.p1_chip_picture, g.p1_crowned_picture);
  apply_chips(kPlayer2Chips, g.p2_chip_set_choice, g.p2_chip_picture, g.p2_crowned_picture);
  apply_picture(kBoards, g.board_choice, g.board_picture);
  apply_picture(kSidebars, g.sidebar_choice, g.sidebar_picture);
}

}  // namespace frontend
