/*
 * Scores positions as integers for the search, seen from the side to move. A running match is
 * worth its score margin plus the material difference, while an ended one gets a huge value
 * shrinking with distance, so that it outweighs material.
 */
#include "opponent/evaluation.h"

namespace opponent {
namespace {

// Both sides count from their own first row: row 3 for side 1 and row 6 for side 2 both give 2.
int rows_forward(int side, int row) { return side == 1 ? row - 1 : 8 - row; }

int material(const board::Position& p, int side, const Weights& w) {
  int value = 0;
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& chip = p.chips[static_cast<size_t>(i)];
    if (chip.side != side || chip.square == board::kNoSquare) continue;
    value += w.man;
    if (chip.crowned) {
      value += w.crowned;
      continue;
    }
    const int forward = rows_forward(side, board::row_of(chip.square));
    value += w.advance * forward + (forward == 0 ? w.guard : 0);
  }
  return value;
}

bool wins(board::Result result, int side) {
  return result == (side == 1 ? board::Result::first_side_wins : board::Result::second_side_wins);
}

}  // namespace

// `side - 1` and `2 - side` pick the two scores: side 2 reads index 1 as its own and 0 as the
// other's.
int margin(const board::Position& p, int side) {
  if (p.game != board::Game::numbered) return 0;
  const engine::Fraction own = p.score[static_cast<size_t>(side - 1)];
  const engine::Fraction other = p.score[static_cast<size_t>(2 - side)];
  const engine::Fraction difference = own - other;
  // Multiplying before dividing keeps the hundredths: 7/3 becomes 700 / 3 = 233.
  return static_cast<int>(difference.numerator() * 100 / difference.denominator());
}

int evaluate(const board::Position& p, const Weights& w) {
  const int side = p.to_move;
  return margin(p, side) * w.point / 100 + material(p, side, w) - material(p, 3 - side, w);
}

int ended(const board::Position& p, board::Result result, int ply, const Weights& w) {
  const int side = p.to_move;
  const int edge = margin(p, side) * w.point / 100;
  if (result == board::Result::draw) return edge;
  const int decided = kWin - ply * kPerPly;
  return (wins(result, side) ? decided : -decided) + edge;
}

}  // namespace opponent
