/*
 * Checks the opponent's move lists and turn choices, as plain data without a game world, against
 * the independent rules in rules.h. Random positions are built in the rules' own form and
 * converted for the opponent, then both sides answer and the answers are compared. A last test
 * fixes by hand where a crowned chip may land.
 */
#include "opponent/position.h"

#include <gtest/gtest.h>

#include "tests/opponent/rules.h"

namespace {

using namespace opponent_rules;

// The chips keep their list order, so an index into seen.chips and one into p.computer_chips mean
// the same chip. The tests below depend on that.
opponent::Position as_seen(const Position& p) {
  opponent::Position seen;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      seen.grid[row][column] = p.code[row][column];
      seen.signs[row][column] = p.sign[row][column];
    }
  for (Square chip : p.computer_chips)
    seen.chips.push_back({chip.column, chip.row, p.crowned[chip.row][chip.column]});
  return seen;
}

// The computer's moves as the rules give them, in the order its lights are made.
TEST(OpponentPosition, EveryChipsMovesAreThoseOfTheRulesInTheirOrder) {
  engine::Random random;
  random.fix_seed(31);
  int crowned_captures = 0;
  for (int i = 0; i < 2000; ++i) {
    const Position p = random_position(random);
    const opponent::Position seen = as_seen(p);
    for (std::size_t k = 0; k < p.computer_chips.size(); ++k) {
      const auto expected = first_choice_moves(p, p.computer_chips[k]);
      const opponent::ChipMoves moves = opponent::first_choice_moves(seen, seen.chips[k]);
      ASSERT_EQ(moves.size(), expected.size());
      for (std::size_t m = 0; m < moves.size(); ++m) {
        EXPECT_EQ((Square{moves[m].column, moves[m].row}), expected[m].to);
        EXPECT_EQ(moves[m].capture, expected[m].capture);
        // The sign is compared for captures only, because the rules give every plain step sign 0
        // whatever lies on its square.
        if (moves[m].capture) {
          EXPECT_EQ(moves[m].sign, expected[m].sign);
        }
        crowned_captures += moves[m].capture && seen.chips[k].crowned;
      }
    }
  }
  EXPECT_GT(crowned_captures, 100);
}

TEST(OpponentPosition, TheTurnsChoiceIsOneItsDifficultyAllows) {
  // Positions have a generator of their own, so the draws made while choosing a move cannot change
  // which positions follow.
  engine::Random positions;
  positions.fix_seed(77);
  for (int i = 0; i < 2000; ++i) {
    const Position p = random_position(positions);
    for (int level : {1, 2, 3}) {
      engine::Random random;
      random.fix_seed(static_cast<std::uint64_t>(i));
      const auto choice = opponent::turn_choice(as_seen(p), level, random);
      const Allowed allowed = allowed_first_moves(p, level);
      ASSERT_EQ(choice.has_value(), !allowed.none);
      if (!choice) continue;
      const Square to{choice->move.column, choice->move.row};
      if (allowed.capture) {
        EXPECT_EQ(choice->chip, allowed.chip);
        EXPECT_EQ(to, allowed.only.to);
      } else {
        // Without a capture any chip may move, so the square is looked up among the chosen chip's
        // plain moves. Destinations compare by all their fields, which is why plain_step rebuilds
        // a whole one.
        const auto& options = allowed.plain[choice->chip];
        EXPECT_NE(std::find(options.begin(), options.end(), plain_step(to)), options.end());
      }
    }
  }
}

// A computer crowned chip on (1,8) with a player chip on (4,5): plain lights up to it, and one
// capture landing right behind it however many squares lie empty beyond.
TEST(OpponentPosition, TheComputersCrownedChipLandsOnlyRightBehindTheChipItTakes) {
  struct Case {
    bool behind_taken;
    std::vector<Square> expected;
  };
  for (const Case& c : {Case{false, {{2, 7}, {3, 6}, {5, 4}}}, Case{true, {{2, 7}, {3, 6}}}}) {
    opponent::Position p;
    p.grid[8][1] = opponent_rules::computer;
    p.grid[5][4] = opponent_rules::player;
    if (c.behind_taken) p.grid[4][5] = opponent_rules::player;
    // From (1,8) only down-right stays on the board, so every move found belongs to that one
    // diagonal and the capture, if there is one, comes last.
    const opponent::ChipMoves moves = opponent::first_choice_moves(p, {1, 8, true});
    std::vector<Square> found;
    for (const opponent::Move& m : moves) found.push_back({m.column, m.row});
    EXPECT_EQ(found, c.expected);
    if (!c.behind_taken) {
      EXPECT_TRUE(moves.back().capture);
    }
  }
}

}  // namespace
