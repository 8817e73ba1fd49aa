/*
 * Turns one side's chips still on the board into the plain destination lists that the greedy
 * choice weighs.
 */
#include "opponent/computer_chips.h"

namespace opponent {

Move weighed(const board::Position& p, const board::Move& m) {
  return {board::column_of(m.to), board::row_of(m.to), m.is_capture(), p.sign[m.to]};
}

ComputerChips computer_chips(const board::Position& p, int side) {
  ComputerChips found;
  board::MoveList list;
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& chip = p.chips[static_cast<size_t>(i)];
    // A chip without a square is skipped, so a place in the result can differ from the index in
    // `p.chips`.
    if (chip.side != side || chip.square == board::kNoSquare) continue;
    board::chip_moves(p, i, list);
    found.squares.push_back(chip.square);
    ChipMoves& moves = found.moves.emplace_back();
    for (const board::Move& m : list) moves.push_back(weighed(p, m));
  }
  return found;
}

}  // namespace opponent
