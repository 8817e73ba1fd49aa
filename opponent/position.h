#pragma once
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "board/scan.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/random.h"
#include "opponent/greedy.h"

namespace opponent {

// A computer chip as the computer sees it.
struct ChipOnBoard {
  int column = 0, row = 0;
  bool crowned = false;
};

// What the computer's choice reads: the occupancy table, the sign on every playable square
// (none in classic dama) and its chips in list order (their placement order, however they have
// moved since).
struct Position {
  common::BoardTable<int> grid{};
  common::BoardTable<int> signs{};
  std::vector<ChipOnBoard> chips;
};

// The computer's side of a board and the call orders of that board.
struct ComputerBoard {
  const board::Side* side;
  std::span<const board::CallOrder> call_orders;
};

// Each chip's destinations at the turn's first choice, in list order, each in the order its
// lights are made.
std::vector<ChipMoves> first_choice_moves(const Position& position, const ComputerBoard& on);
// One chip's on the numbered board against the computer.
ChipMoves first_choice_moves(const Position& position, const ChipOnBoard& chip);

// The computer's first move of a turn: its chip's place in the list, and where it goes.
struct TurnMove {
  std::size_t chip = 0;
  Move move;
};

// Picks one destination of one chip, or nothing when none can move.
using ChooseMove = std::function<std::optional<Choice>(std::span<const ChipMoves> chips)>;

// The move `choose` picks among the first-choice destinations of the computer's chips on a
// board.
std::optional<TurnMove> turn_choice(const Position& position, const ComputerBoard& on,
                                    const ChooseMove& choose);

// The numbered computer's, at a difficulty.
std::optional<TurnMove> turn_choice(const Position& position, int level, engine::Random& random);

}  // namespace opponent
