#pragma once
#include "board/position.h"

namespace opponent {

// What a search makes of a position it looks no further into, in hundredths of a numbered
// point (classic dama has no points: there a man is worth `man`).
struct Weights {
  int point;    // each point of the score margin
  int man;      // each chip
  int crowned;  // added for each crowned chip
  int advance;  // each row a man has come forward
  int guard;    // each man still on its own first row, which keeps the other side's men uncrowned
};

// Plain material: the score margin, 3 points a chip and 2 more a crowned one; classic a man 1
// and a crowned chip 3.
inline constexpr Weights kPlainNumbered{100, 300, 200, 0, 0};
inline constexpr Weights kPlainClassic{0, 100, 200, 0, 0};

// Every ending is won, drawn or lost outright; among wins the search prefers the nearer, and in
// the numbered game then the wider margin.
inline constexpr int kWin = 1'000'000'000;
inline constexpr int kPerPly = 1'000'000;  // more than any margin
// Values beyond this are a decided ending.
inline constexpr int kDecided = kWin / 2;

// The position from the side to move's view, the match still running.
int evaluate(const board::Position& position, const Weights& weights);

// A match that has ended (`result` set, or the side to move stuck), from the side to move's
// view, `ply` steps from where the search started.
int ended(const board::Position& position, board::Result result, int ply, const Weights& weights);

// The score margin of `side` in hundredths of a point, rounded toward zero.
int margin(const board::Position& position, int side);

}  // namespace opponent
