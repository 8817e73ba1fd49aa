#include "opponent/position.h"

#include "board/walk.h"
#include "opponent/board.h"
#include "opponent/numbered_choice.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

const board::CallOrder& first_choice_order(bool crowned) {
  for (const board::CallOrder& order : single_player_call_orders())
    if (order.situation == board::Situation::selection && order.side == &kComputer &&
        order.crowned == crowned)
      return order;
  throw std::logic_error("the computer has no first-choice order");
}

}  // namespace

ChipMoves first_choice_moves(const Position& position, const ChipOnBoard& chip) {
  ChipMoves moves;
  for (const board::Generator* g : first_choice_order(chip.crowned).routines) {
    // The numbered game never restricts plain moves.
    const bool plain = board::offers_plain(g->policy, 0);
    for (const board::Destination& d : board::walk(position.grid, kComputer.code, chip.column,
                                                   chip.row, g->step, g->policy.reach,
                                                   g->policy.landing))
      if (d.capture || plain) moves.push_back({d.column, d.row, d.capture, position.signs[d.row][d.column]});
  }
  return moves;
}

std::optional<TurnMove> turn_choice(const Position& position, int level,
                                    engine::Random& random) {
  std::vector<ChipMoves> chips;
  for (const ChipOnBoard& chip : position.chips) chips.push_back(first_choice_moves(position, chip));
  const std::optional<Choice> choice = choose_turn_move(chips, level, random);
  if (!choice) return std::nullopt;
  return TurnMove{choice->chip, chips[choice->chip][choice->move]};
}

}  // namespace opponent
