/*
 * Copies the signs, the chips and the side to move into a fresh match of the reference rules, so
 * that both can start from one position. A capture series in progress is not carried over.
 */
#pragma once
// A rules-core position as the numbered reference rules' match.
#include "board/position.h"
#include "tests/numbered/reference.h"

namespace core_reference {

inline numbered_reference::Match numbered_rules_of(const board::Position& p) {
  numbered_reference::Match rules;
  for (board::SquareIndex s = 0; s < 64; ++s) {
    const int column = board::column_of(s), row = board::row_of(s);
    rules.sign[row][column] = p.sign[s];
    if (const board::ChipState* chip = board::chip_at(p, s))
      rules.board[row][column] = {chip->side, chip->number, chip->crowned};
  }
  rules.to_move = p.to_move;
  return rules;
}

}  // namespace core_reference
