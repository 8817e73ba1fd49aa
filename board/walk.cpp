/*
 * Finds where a chip can go along one diagonal with a single cursor that first crosses empty
 * squares and then, past one opposing chip, the landing squares.
 */
#include "board/walk.h"

#include "board/board.h"

namespace board {

Destinations walk(const common::BoardTable<int>& grid, int side, int column, int row, Step step,
                  Reach reach, Landing landing) {
  Destinations found;
  int c = column + step.dc, r = row + step.dr;
  while (on_board(c, r) && grid[r][c] == kEmpty) {
    found.add({c, r});
    // Stopping here means a chip two squares away is not taken for a capture.
    if (reach == Reach::one) return found;
    c += step.dc;
    r += step.dr;
  }
  if (!on_board(c, r) || grid[r][c] != opponent(side)) return found;
  const int jumped_c = c, jumped_r = r;
  for (;;) {
    c += step.dc;
    r += step.dr;
    if (!on_board(c, r) || grid[r][c] != kEmpty) return found;
    found.add({c, r, true, jumped_c, jumped_r});
    if (landing == Landing::first) return found;
  }
}

}  // namespace board
