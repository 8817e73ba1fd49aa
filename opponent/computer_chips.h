#pragma once
#include <vector>

#include "board/position.h"
#include "opponent/greedy.h"

namespace opponent {

// A core move as the built-in computers weigh it: where it lands, whether it takes, and the
// landing square's sign.
Move weighed(const board::Position& position, const board::Move& move);

// The computer's chips at its turn's start, in placement order: each one's square and its
// destinations in the order its lights are made.
struct ComputerChips {
  std::vector<board::SquareIndex> squares;
  std::vector<ChipMoves> moves;
};

ComputerChips computer_chips(const board::Position& position, int side);

}  // namespace opponent
