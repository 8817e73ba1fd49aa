/*
 * Tests the reference rules on hand-made positions, on the start position, on malformed input and
 * in random play. For the hand-made cases, ReferenceBoard turns square presses into offered, play
 * and continuation calls on one Match, and run_case compares the squares shown after each press.
 * The random test drives Match directly and checks chip counts after each move.
 */
#include "tests/classic/reference.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/classic/table_runner.h"

namespace {

using classic_reference::Match;
using classic_reference::Move;
using classic_reference::Position;
using classic_reference::Square;

// The reference rules pressed like a board: a chip press shows what it offers, a press on one
// of the shown squares plays it.
class ReferenceBoard {
 public:
  explicit ReferenceBoard(const classic_positions::Case& c)
      : match_(classic_reference::parse(c.rows), c.to_move, c.compulsory) {}

  bool occupied(Square s) const { return match_.position()[s.row][s.column].side != 0; }
  bool crowned(Square s) const { return match_.position()[s.row][s.column].crowned; }
  std::vector<Move> shown() const { return shown_; }

  void press(Square s) {
    if (occupied(s)) {
      // During a series a chip press changes nothing, so the squares of the continuation stay
      // shown and selected_ still names the chip that must go on.
      if (match_.in_series() || match_.position()[s.row][s.column].side != match_.to_move()) return;
      selected_ = s;
      shown_ = match_.offered(s);
      return;
    }
    for (const Move& m : shown_) {
      if (!(m.to == s)) continue;
      // m refers into shown_, so it has to be played before shown_ is replaced. The chip then
      // stands on s, and a further capture starts from there.
      match_.play(selected_, m);
      selected_ = s;
      shown_ = match_.continuation();
      return;
    }
    FAIL() << "nothing to press on " << s;
  }

 private:
  Match match_;
  Square selected_{};
  std::vector<Move> shown_;
};

TEST(ClassicReference, AgreesWithEveryHandMadePosition) {
  for (const classic_positions::Case& c : classic_positions::cases()) {
    SCOPED_TRACE(c.name);
    ReferenceBoard board(c);
    classic_positions::run_case(c, board);
  }
}

TEST(ClassicReference, TheStartOffersSevenStepsToTheFirstSideOnly) {
  const Match match;
  int moves = 0;
  for (int column = 1; column <= 8; ++column) {
    for (int row : {1, 2, 3, 6, 7, 8}) {
      const Square s{column, row};
      if ((column + row) % 2 == 0) continue;
      for (const Move& m : match.offered(s)) {
        EXPECT_EQ(row, 3);
        EXPECT_FALSE(m.capture);
        ++moves;
      }
    }
  }
  // The chips of row 3 stand on columns 2, 4, 6 and 8. The first three have two steps each and the
  // one on the edge has one: 2 + 2 + 2 + 1 = 7.
  EXPECT_EQ(moves, 7);
}

TEST(ClassicReference, PositionsRejectPiecesOnUnplayableSquares) {
  EXPECT_THROW(classic_reference::parse({"       x", "", "", "", "", "", "", ""}),
               std::invalid_argument);
  EXPECT_THROW(classic_reference::parse({"       ?", "", "", "", "", "", "", ""}),
               std::invalid_argument);
}

// Random matches keep twelve chips a side between those on the board and those captured, and
// end only by the rules' two endings.
TEST(ClassicReference, RandomMatchesKeepTheirCountsAndEndByTheRules) {
  std::mt19937 random(11);
  int finished = 0;
  for (int game = 0; game < 200; ++game) {
    Match match;
    for (int turn = 0; turn < 400 && match.winner() == 0; ++turn) {
      // While a series runs, moves of other chips are left out. The in_series() test comes first,
      // so series_chip() is dereferenced only during a series.
      std::vector<std::pair<Square, Move>> choices;
      for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
          for (const Move& m : match.offered({column, row}))
            if (!match.in_series() || *match.series_chip() == Square{column, row})
              choices.push_back({{column, row}, m});
      ASSERT_FALSE(choices.empty()) << "a side to move with nothing to play";
      const auto& [from, move] = choices[random() % choices.size()];
      // Read before play(), which may change both values.
      const bool was_compulsory = match.compulsory() && !match.in_series();
      if (was_compulsory) {
        EXPECT_TRUE(move.capture);
      }
      match.play(from, move);
      int on_board[3] = {};
      for (const auto& row : match.position())
        for (const auto& piece : row) ++on_board[piece.side];
      EXPECT_EQ(on_board[1] + match.captured_by(2), 12);
      EXPECT_EQ(on_board[2] + match.captured_by(1), 12);
    }
    // A match still open after 400 turns is not a failure; the final count only asks that more
    // than 100 of the 200 finish.
    if (match.winner() == 0) continue;
    ++finished;
    const int loser = classic_reference::other(match.winner());
    EXPECT_TRUE(match.captured_by(match.winner()) == 12 ||
                !classic_reference::has_any_move(match.position(), loser));
  }
  EXPECT_GT(finished, 100);
}

}  // namespace
