// The rules core's moves for the numbered computer, and the choices its difficulties make
// from them, held to the computer's rules as rules.h writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/position.h"
#include "engine/random.h"
#include "opponent/computer_chips.h"
#include "opponent/numbered_choice.h"
#include "tests/opponent/rules.h"

namespace {

using namespace opponent_rules;

// One move in a form that both the core and the rules can be brought to. For a plain move jumped
// holds the default square, so equality never trips over a square that means nothing there.
struct Listed {
  Square from, to;
  bool capture;
  Square jumped;
  friend bool operator==(const Listed&, const Listed&) = default;
};

Square square_of(board::SquareIndex s) { return {board::column_of(s), board::row_of(s)}; }

// Turns the core's moves for the side to move into comparable entries, keeping their order. The
// check on an end-of-turn move does not stop the test, so such a move is also skipped: it shows up
// as a failure, not as an entry.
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

// Appends, so calling it chip by chip builds the list in the chips' order, with each chip's
// destinations kept together.
void add(std::vector<Listed>& out, Square from, const std::vector<Destination>& found) {
  for (const Destination& d : found)
    out.push_back({from, d.to, d.capture, d.capture ? d.jumped : Square{}});
}

// The computer's chips placed in its list order, the player's after them, on the rules' signs.
board::Position core_position(const Position& rules) {
  board::Position p;
  p.computer = computer;
  p.to_move = computer;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      p.sign[board::square_at(column, row)] = static_cast<std::uint8_t>(rules.sign[row][column]);
  // The order of adding matters: the k-th of rules.computer_chips has to be the computer's chip k,
  // which the tests rely on when they set series_chip or index into ComputerChips.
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
    // Compared before the loop below sets the series fields, while p still stands at the start of
    // a turn. The lists must agree in order as well as in content.
    ASSERT_EQ(core_list(p), first);
    // Each chip's further captures, as if it had just captured.
    for (size_t k = 0; k < rules.computer_chips.size(); ++k) {
      const Square chip = rules.computer_chips[k];
      // With a series chip set, the core is expected to list that chip's further captures alone.
      // Both fields are overwritten for each k, so one p serves them all.
      p.series_chip = static_cast<std::uint8_t>(k);
      p.series_as_crowned = rules.crowned[chip.row][chip.column];
      std::vector<Listed> further;
      add(further, chip, continuation_moves(rules, chip));
      ASSERT_EQ(core_list(p), further);
      captures += static_cast<int>(further.size());
    }
  }
  // Two empty lists also compare equal, so this floor makes sure the random positions really held
  // further captures.
  EXPECT_GT(captures, 500);
}

// What the computer's first choice reads: every chip's destinations with the sign each lands on.
TEST(ComputerCoreTest, EachChipsDestinationsCarryTheirLandingSigns) {
  engine::Random random;
  random.fix_seed(31);
  int crowned_captures = 0;
  for (int i = 0; i < 2000; ++i) {
    const Position rules = random_position(random);
    const opponent::ComputerChips chips = opponent::computer_chips(core_position(rules), computer);
    ASSERT_EQ(chips.moves.size(), rules.computer_chips.size());
    for (std::size_t k = 0; k < chips.moves.size(); ++k) {
      const Square chip = rules.computer_chips[k];
      // Ties index k to the same chip on both sides before its moves are compared.
      ASSERT_EQ(chips.squares[k], board::square_at(chip.column, chip.row));
      const auto expected = first_choice_moves(rules, chip);
      const opponent::ChipMoves& moves = chips.moves[k];
      ASSERT_EQ(moves.size(), expected.size());
      for (std::size_t m = 0; m < moves.size(); ++m) {
        EXPECT_EQ((Square{moves[m].column, moves[m].row}), expected[m].to);
        EXPECT_EQ(moves[m].capture, expected[m].capture);
        if (moves[m].capture) {
          EXPECT_EQ(moves[m].sign, expected[m].sign);
        }
        crowned_captures += moves[m].capture && rules.crowned[chip.row][chip.column];
      }
    }
  }
  EXPECT_GT(crowned_captures, 100);
}

TEST(ComputerCoreTest, TheTurnsChoiceIsOneItsDifficultyAllows) {
  engine::Random positions;
  positions.fix_seed(77);
  for (int i = 0; i < 2000; ++i) {
    const Position p = random_position(positions);
    const opponent::ComputerChips chips = opponent::computer_chips(core_position(p), computer);
    for (int level : {1, 2, 3}) {
      engine::Random random;
      // Seeded afresh from i for each level, so all three levels choose from the same random state
      // on a given position.
      random.fix_seed(static_cast<std::uint64_t>(i));
      const auto choice = opponent::choose_turn_move(chips.moves, level, random);
      const Allowed allowed = allowed_first_moves(p, level);
      ASSERT_EQ(choice.has_value(), !allowed.none);
      if (!choice) continue;
      const opponent::Move& move = chips.moves[choice->chip][choice->move];
      const Square to{move.column, move.row};
      // A capture is fully determined, chip and landing both, whereas a plain move need only be
      // among those listed for the chip that was drawn.
      if (allowed.capture) {
        EXPECT_EQ(choice->chip, allowed.chip);
        EXPECT_EQ(to, allowed.only.to);
      } else {
        const auto& options = allowed.plain[choice->chip];
        EXPECT_NE(std::find(options.begin(), options.end(), plain_step(to)), options.end());
      }
    }
  }
}

// A computer crowned chip on (1,8) with a player chip on (4,5): plain moves up to it, and one
// capture landing right behind it however many squares lie empty beyond.
TEST(ComputerCoreTest, TheComputersCrownedChipLandsOnlyRightBehindTheChipItTakes) {
  struct Case {
    bool behind_taken;
    std::vector<Listed> expected;
  };
  const Square from{1, 8};
  // The corner leaves only the down-right diagonal: (2,7), (3,6), the player's chip on (4,5), then
  // (5,4). With (5,4) empty the capture lands there, and (6,3), (7,2) and (8,1) are not offered.
  // With a second chip on (5,4) the capture is gone and the two plain moves remain.
  const Case cases[] = {
      {false, {{from, {2, 7}, false, {}}, {from, {3, 6}, false, {}}, {from, {5, 4}, true, {4, 5}}}},
      {true, {{from, {2, 7}, false, {}}, {from, {3, 6}, false, {}}}},
  };
  for (const Case& c : cases) {
    board::Position p;
    p.computer = computer;
    p.to_move = computer;
    board::add_chip(p, computer, 1, 8, 1, true);
    board::add_chip(p, player, 4, 5, 1);
    if (c.behind_taken) board::add_chip(p, player, 5, 4, 1);
    EXPECT_EQ(core_list(p), c.expected) << c.behind_taken;
  }
}

}  // namespace
