/*
 * Works out where the computer's chips can go from a Position alone, without touching the world or
 * making lights. Each chip is run through the generators of its side's selection call order, and
 * the resulting lists go to a chooser. The chooser's pair of indices is then resolved into a chip
 * index and an actual move.
 */
#include "opponent/position.h"

#include <stdexcept>

#include "board/walk.h"
#include "opponent/board.h"
#include "opponent/numbered_choice.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

// Sides are matched by address, so `on.side` must point to the same Side object that the call
// orders use; an equal copy would not match and would end in the throw.
const board::CallOrder& first_choice_order(const ComputerBoard& on, bool crowned) {
  for (const board::CallOrder& order : on.call_orders)
    if (order.situation == board::Situation::selection && order.side == on.side &&
        order.crowned == crowned)
      return order;
  throw std::logic_error("the computer has no first-choice order");
}

ChipMoves moves_of(const Position& position, const ChipOnBoard& chip, const ComputerBoard& on) {
  ChipMoves moves;
  for (const board::Generator* g : first_choice_order(on, chip.crowned).routines) {
    // The computer's generators never read the compulsory-capture flag.
    const bool plain = board::offers_plain(g->policy, 0);
    for (const board::Destination& d : board::walk(position.grid, on.side->code, chip.column,
                                                   chip.row, g->step, g->policy.reach,
                                                   g->policy.landing))
      if (d.capture || plain)
        moves.push_back({d.column, d.row, d.capture, position.signs[d.row][d.column]});
  }
  return moves;
}

}  // namespace

std::vector<ChipMoves> first_choice_moves(const Position& position, const ComputerBoard& on) {
  std::vector<ChipMoves> chips;
  for (const ChipOnBoard& chip : position.chips) chips.push_back(moves_of(position, chip, on));
  return chips;
}

namespace {
// Initialised by a function call at namespace scope, so single_player_call_orders() has to work
// during static initialisation.
const ComputerBoard kNumberedBoard{&kComputer, single_player_call_orders()};
}

ChipMoves first_choice_moves(const Position& position, const ChipOnBoard& chip) {
  return moves_of(position, chip, kNumberedBoard);
}

std::optional<TurnMove> turn_choice(const Position& position, const ComputerBoard& on,
                                    const ChooseMove& choose) {
  const std::vector<ChipMoves> chips = first_choice_moves(position, on);
  const std::optional<Choice> choice = choose(chips);
  if (!choice) return std::nullopt;
  // The chooser's indices must refer to the lists it was given: a choice of chip 2, move 1 returns
  // chip 2 with a copy of chips[2][1], which outlives the local lists.
  return TurnMove{choice->chip, chips[choice->chip][choice->move]};
}

std::optional<TurnMove> turn_choice(const Position& position, int level,
                                    engine::Random& random) {
  return turn_choice(position, kNumberedBoard,
                     [&](std::span<const ChipMoves> chips) {
                       return choose_turn_move(chips, level, random);
                     });
}

}  // namespace opponent
