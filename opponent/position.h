#pragma once
#include <optional>
#include <vector>

#include "common/globals.h"
#include "engine/random.h"
#include "opponent/greedy.h"

namespace opponent {

// A computer chip as the computer sees it.
struct ChipOnBoard {
  int column = 0, row = 0;
  bool crowned = false;
};

// What the computer's choice reads: the occupancy table, the sign on every playable square and
// its chips in list order (their placement order, however they have moved since).
struct Position {
  common::BoardTable<int> grid{};
  common::BoardTable<int> signs{};
  std::vector<ChipOnBoard> chips;
};

// A chip's destinations at the turn's first choice, in the order its lights are made.
ChipMoves first_choice_moves(const Position& position, const ChipOnBoard& chip);

// The computer's first move of a turn: its chip's place in the list, and where it goes.
struct TurnMove {
  std::size_t chip = 0;
  Move move;
};

std::optional<TurnMove> turn_choice(const Position& position, int level, engine::Random& random);

}  // namespace opponent
