// The rules core's classic dama held to the reference rules, position by position.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/position.h"
#include "classic/setup.h"
#include "tests/classic/reference.h"
#include "tests/support/position_text.h"

namespace {

namespace ref = classic_reference;

// The reference's Move names only where a chip goes and what it takes, so the starting square is
// kept beside it; without it, two chips reaching the same square would look alike.
struct Offered {
  ref::Square from;
  ref::Move move;
  friend bool operator==(const Offered&, const Offered&) = default;
  friend bool operator<(const Offered& a, const Offered& b) {
    if (!(a.from == b.from)) return a.from < b.from;
    return a.move < b.move;
  }
};

ref::Square square_of(board::SquareIndex s) { return {board::column_of(s), board::row_of(s)}; }

// The core lists moves by chip and the reference is read square by square, so both are put into
// one order before they are compared. The order in which moves are offered is therefore not tested
// here.
std::vector<Offered> sorted(std::vector<Offered> list) {
  std::sort(list.begin(), list.end());
  return list;
}

// A plain move gets an empty taken square, so whatever the core keeps in that field cannot cause a
// false difference.
std::vector<Offered> core_moves(const board::MoveList& list) {
  std::vector<Offered> out;
  for (const board::Move& m : list)
    out.push_back(
        {square_of(m.from),
         {square_of(m.to), m.is_capture(), m.is_capture() ? square_of(m.taken) : ref::Square{}}});
  return sorted(out);
}

std::vector<Offered> reference_moves(const ref::Match& rules) {
  std::vector<Offered> out;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const ref::Square s{column, row};
      if (rules.position()[row][column].side != rules.to_move()) continue;
      // The series chip is read only after in_series has confirmed there is one, so the order of
      // the two conditions matters.
      if (rules.in_series() && !(*rules.series_chip() == s)) continue;
      for (const ref::Move& m : rules.offered(s)) out.push_back({s, m});
    }
  return sorted(out);
}

void expect_same(const board::Position& p, const ref::Match& rules) {
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const board::ChipState* chip = board::chip_at(p, board::square_at(column, row));
      const ref::Piece piece = rules.position()[row][column];
      // An empty square has no chip in the core and side 0 in the reference; both come out as 0.
      EXPECT_EQ(chip ? chip->side : 0, piece.side) << column << "," << row;
      EXPECT_EQ(chip && chip->crowned, piece.crowned) << column << "," << row;
    }
  EXPECT_EQ(p.captured[0], rules.captured_by(1));
  EXPECT_EQ(p.captured[1], rules.captured_by(2));
  const board::Result expected = rules.winner() == 0   ? board::Result::running
                                 : rules.winner() == 1 ? board::Result::first_side_wins
                                                       : board::Result::second_side_wins;
  EXPECT_EQ(board::outcome(p), expected);
  // Whose turn it is gets compared only while the match runs, since it no longer matters once a
  // side has won.
  if (rules.winner() == 0) {
    EXPECT_EQ(p.to_move, rules.to_move());
  }
}

// Random matches played on both at once: at every step the core offers what the rules offer,
// and after it the two boards, counts and results agree.
TEST(ClassicCoreTest, OffersWhatTheRulesOfferThroughRandomMatches) {
  std::mt19937 random{20261231};
  int finished = 0, steps = 0;
  for (int match = 0; match < 300; ++match) {
    SCOPED_TRACE(testing::Message() << "match " << match);
    board::Position p = classic::opening();
    ref::Match rules;
    for (int step = 0; step < 300 && rules.winner() == 0; ++step) {
      const board::MoveList list = board::moves(p);
      ASSERT_EQ(core_moves(list), reference_moves(rules)) << ref::picture(rules.position());
      // Must come before the draw below, which would divide by zero on an empty list. It also
      // checks that a side without a move has already lost by the reference.
      ASSERT_FALSE(list.empty());
      const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
      board::apply(p, m);
      // The core's move is translated and played on the reference too, so both boards stay in step
      // for the next comparison.
      rules.play(square_of(m.from), {square_of(m.to), m.is_capture(),
                                     m.is_capture() ? square_of(m.taken) : ref::Square{}});
      expect_same(p, rules);
      ASSERT_FALSE(testing::Test::HasFailure());
      ++steps;
    }
    if (rules.winner() != 0) ++finished;
  }
  EXPECT_GT(finished, 150);
  EXPECT_GT(steps, 10000);
}

// Counts the lines of play of each length on both sides, which covers every branch to depth 6
// where the random walk follows one. Depth 1 is the 7 first moves.
TEST(ClassicCoreTest, PerftFromTheOpeningCountsWhatTheRulesCount) {
  board::Position p = classic::opening();
  for (int depth = 1; depth <= 6; ++depth) {
    SCOPED_TRACE(testing::Message() << "depth " << depth);
    EXPECT_EQ(board::perft(p, depth), ref::perft(ref::Match{}, depth));
  }
  // The same position served all six depths, so the count must have taken back each move it tried.
  EXPECT_EQ(p, classic::opening());
}

}  // namespace
