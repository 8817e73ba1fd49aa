// The rules core's moves for the numbered computer, held in order to the computer's rules as
// rules.h writes them.
#include <gtest/gtest.h>

#include <vector>

#include "board/position.h"
#include "engine/random.h"
#include "tests/opponent/rules.h"

namespace {

using namespace opponent_rules;

struct Listed {
  Square from, to;
  bool capture;
  Square jumped;
  friend bool operator==(const Listed&, const Listed&) = default;
};

Square square_of(board::SquareIndex s) { return {board::column_of(s), board::row_of(s)}; }

std::vector<Listed> core_list(const board::Position& p) {
  std::vector<Listed> out;
  for (const board::Move& m : board::moves(p)) {
    EXPECT_FALSE(m.is_end_turn()) << "the computer never ends a series";
    if (m.is_end_turn()) continue;
    out.push_back({square_of(m.from), square_of(m.to), m.is_capture(),
                   m.is_capture() ? square_of(m.taken) : Square{}});
  }
  return out;
}

void add(std::vector<Listed>& out, Square from, const std::vector<Destination>& found) {
  for (const Destination& d : found)
    out.push_back({from, d.to, d.capture, d.capture ? d.jumped : Square{}});
}

// The computer's chips placed in its list order, the player's after them.
board::Position core_position(const Position& rules) {
  board::Position p;
  p.computer = computer;
  p.to_move = computer;
  for (Square chip : rules.computer_chips)
    board::add_chip(p, computer, chip.column, chip.row, 1, rules.crowned[chip.row][chip.column]);
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      if (rules.code[row][column] == player)
        board::add_chip(p, player, column, row, 1, rules.crowned[row][column]);
  return p;
}

TEST(ComputerCoreTest, ListsTheComputersMovesInTheOrderItsLightsAreMade) {
  engine::Random random;
  random.fix_seed(20261231);
  int captures = 0;
  for (int i = 0; i < 2000; ++i) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    const Position rules = random_position(random);
    board::Position p = core_position(rules);
    std::vector<Listed> first;
    for (Square chip : rules.computer_chips) add(first, chip, first_choice_moves(rules, chip));
    ASSERT_EQ(core_list(p), first);
    // Each chip's further captures, as if it had just captured.
    for (size_t k = 0; k < rules.computer_chips.size(); ++k) {
      const Square chip = rules.computer_chips[k];
      p.series_chip = static_cast<std::uint8_t>(k);
      p.series_as_crowned = rules.crowned[chip.row][chip.column];
      std::vector<Listed> further;
      add(further, chip, continuation_moves(rules, chip));
      ASSERT_EQ(core_list(p), further);
      captures += static_cast<int>(further.size());
    }
  }
  EXPECT_GT(captures, 500);
}

}  // namespace
