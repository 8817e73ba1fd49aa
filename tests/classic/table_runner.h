#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/classic/positions.h"

namespace classic_positions {

inline std::vector<Move> sorted(std::vector<Move> moves) {
  std::sort(moves.begin(), moves.end());
  return moves;
}

// Plays a case's presses on a board that can press a square, show the lights of the side to
// move and tell whether a square is occupied and its chip crowned: the reference rules or the
// game. A played light leaves its chip crowned exactly when the step says so.
template <class Board>
void run_case(const Case& c, Board& board) {
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    SCOPED_TRACE(testing::Message() << "press " << i + 1 << " on " << step.press);
    const bool plays_a_light = !board.occupied(step.press);
    board.press(step.press);
    EXPECT_EQ(sorted(board.shown()), sorted(step.shown));
    if (plays_a_light) {
      EXPECT_EQ(board.crowned(step.press), step.crowned_after);
    }
  }
}

}  // namespace classic_positions
