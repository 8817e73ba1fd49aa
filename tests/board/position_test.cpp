/*
 * Checks how a position offers moves, plays them and takes them back. Each test follows the same
 * path: board::moves lists what may be played, board::apply plays one of those and returns an
 * Undo, and board::retract uses it to restore the position. Seeded random matches test this over
 * many positions, while drawn boards pin down the exact order of moves, capture series, crowning,
 * scoring and the end of a match. Moves are compared as texts such as "1,2-3,4 x 2,3", and their
 * order is part of the result.
 */
#include "board/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "classic/setup.h"
#include "numbered/setup.h"
#include "tests/support/position_text.h"
#include "tests/support/random_openings.h"

namespace {

using board::Game;
using board::Position;
using board::Result;
using position_text::drawn;
using position_text::texts;

using random_openings::Kind;
using random_openings::kKinds;
using random_openings::opening_of;

// Every step of many seeded random matches: each move the position offers is applied and
// retracted, and must leave the position exactly as it was; then one of them is played.
TEST(PositionTest, EveryMoveOfRandomMatchesIsTakenBackExactly) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    std::mt19937 random{20261231};
    int steps = 0, finished = 0;
    for (int match = 0; match < 600; ++match) {
      Position p = opening_of(kind, random);
      for (int step = 0; step < 400; ++step) {
        const board::MoveList list = board::moves(p);
        if (list.empty()) break;
        // The list was made before any of these moves is tried, so it stays valid only because
        // each one is taken back before the next is applied.
        for (const board::Move& m : list) {
          // A full copy, so that anything apply changes and retract forgets shows up, be it a
          // chip, a score, a count or the state of a series.
          const Position before = p;
          const board::Undo undo = board::apply(p, m);
          board::retract(p, undo);
          // Stops at the first difference, since later moves would start from a damaged position
          // and report follow-on errors.
          ASSERT_EQ(p, before) << "match " << match << ", step " << step << ", "
                               << position_text::text(m);
        }
        board::apply(p, list[static_cast<int>(random() % static_cast<unsigned>(list.size()))]);
        position_text::expect_consistent(p);
        // Ends the walk as soon as the consistency check has recorded a failure, instead of
        // repeating it at each later step.
        ASSERT_FALSE(testing::Test::HasFailure());
        ++steps;
      }
      // A match cut off by the limit of 400 steps is still running and is not counted here.
      if (board::outcome(p) != Result::running) ++finished;
    }
    // The walk reached the ends of matches, not only their openings.
    EXPECT_GT(finished, 300);
    // Both totals are required of each kind, so one kind with short matches cannot hide behind the
    // others.
    EXPECT_GT(steps, 20000);
  }
}

// At every turn's start of seeded random matches, the chips' own moves one after another, in
// placement order, are the turn's moves; in classic dama only their captures where there is one
// and the side is bound to capture.
TEST(PositionTest, EachChipsMovesInPlacementOrderAreTheTurnsMoves) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    std::mt19937 random{20270101};
    int compared = 0;
    for (int match = 0; match < 100; ++match) {
      Position p = opening_of(kind, random);
      for (int step = 0; step < 300; ++step) {
        const board::MoveList list = board::moves(p);
        if (list.empty()) break;
        // Inside a series only the capturing chip may go on, and ending the turn may be offered as
        // well, so the chips' joined lists would not match there.
        if (p.series_chip == board::kNoChip) {
          std::vector<std::string> joined;
          bool capture = false;
          // One list serves for all chips, so chip_moves has to start it anew on each call;
          // otherwise an earlier chip's moves would be joined twice.
          board::MoveList own;
          for (int chip = 0; chip < p.chip_count; ++chip) {
            if (p.chips[static_cast<size_t>(chip)].side != p.to_move) continue;
            board::chip_moves(p, chip, own);
            for (const board::Move& m : own) {
              joined.push_back(position_text::text(m));
              capture = capture || m.is_capture();
            }
          }
          // chip_moves lists plain steps beside captures, while moves drops them for a side bound
          // to capture, so the same is done here on the texts: "3,2-5,4 x 4,3" stays and "3,2-2,3"
          // goes. The numbered game and the side the computer plays keep both.
          if (capture && p.game == Game::classic && p.computer != p.to_move)
            std::erase_if(joined, [](const std::string& t) { return t.find(" x ") == t.npos; });
          ASSERT_EQ(joined, texts(list)) << "step " << step;
          ++compared;
        }
        board::apply(p, list[static_cast<int>(random() % static_cast<unsigned>(list.size()))]);
      }
    }
    EXPECT_GT(compared, 3000);
  }
}

// A hand-made position, the steps played on it, and the moves it then offers.
struct Case {
  const char* what;
  Game game;
  int computer;
  int to_move;
  // Row 8 comes first and row 1 last, with one character for each column from 1 to 8.
  std::array<std::string_view, 8> rows;
  std::vector<std::string> played;
  std::vector<std::string> expected;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

// In the first two rows the man on 1,6 takes 2,7 and is crowned on 3,8. It still captures as a man
// next, over the adjacent 4,7 to 5,6, and only then flies, taking 7,4 from two squares away and
// landing on 8,3.
const Case kCases[] = {
    {"a man capturing onto its far row goes on as a man, and as a crowned chip after that",
     Game::numbered,
     0,
     1,
     {"        ", " o o    ", "x       ", "        ", "      o ", "        ", "        ",
      "        "},
     {"1,6-3,8 x 2,7"},
     {"3,8-5,6 x 4,7", "end turn"}},
    {"the crowned chip's next capture flies",
     Game::numbered,
     0,
     1,
     {"        ", " o o    ", "x       ", "        ", "      o ", "        ", "        ",
      "        "},
     {"1,6-3,8 x 2,7", "3,8-5,6 x 4,7"},
     {"5,6-8,3 x 7,4", "end turn"}},
    {"a flying capture lands on every empty square behind, and capture is compulsory",
     Game::classic,
     0,
     1,
     {"      o ", "        ", "        ", "   o    ", "        ", "        ", "X       ",
      "        "},
     {},
     {"1,2-5,6 x 4,5", "1,2-6,7 x 4,5"}},
    {"without a capture a flying chip reaches every empty square, up-left before down-left",
     Game::numbered,
     0,
     1,
     {"      o ", "        ", "        ", "        ", "    X   ", "        ", "        ",
      "        "},
     {},
     {"5,4-6,5", "5,4-7,6", "5,4-8,7", "5,4-4,5", "5,4-3,6", "5,4-2,7", "5,4-1,8", "5,4-4,3",
      "5,4-3,2", "5,4-2,1", "5,4-6,3", "5,4-7,2", "5,4-8,1"}},
    {"the numbered computer's crowned chip looks down-right before down-left",
     Game::numbered,
     2,
     2,
     {"x       ", "        ", "        ", "   O    ", "        ", "        ", "        ",
      "        "},
     {},
     {"4,5-5,6", "4,5-6,7", "4,5-7,8", "4,5-3,6", "4,5-2,7", "4,5-5,4", "4,5-6,3", "4,5-7,2",
      "4,5-8,1", "4,5-3,4", "4,5-2,3", "4,5-1,2"}},
    {"the classic computer lands right behind the chip it takes and is not held to captures",
     Game::classic,
     2,
     2,
     {"O       ", "        ", "        ", "   x    ", "        ", "        ", "        ",
      "        "},
     {},
     {"1,8-2,7", "1,8-3,6", "1,8-5,4 x 4,5"}},
    {"a man's further capture in classic dama, with no end of turn for two players",
     Game::classic,
     0,
     1,
     {"        ", "        ", "        ", "   o    ", "        ", " o      ", "x       ",
      "        "},
     {"1,2-3,4 x 2,3"},
     {"3,4-5,6 x 4,5"}},
    {"the player may end a series against the classic computer",
     Game::classic,
     2,
     1,
     {"        ", "        ", "        ", "   o    ", "        ", " o      ", "x       ",
      "        "},
     {"1,2-3,4 x 2,3"},
     {"3,4-5,6 x 4,5", "end turn"}},
    {"the computer never ends a numbered series early",
     Game::numbered,
     2,
     2,
     {"        ", "        ", "      o ", "     x  ", "        ", "   x    ", "        ",
      " x      "},
     {"7,6-5,4 x 6,5"},
     {"5,4-3,2 x 4,3"}},
    {"a side that cannot move has no move",
     Game::classic,
     0,
     1,
     {"      o ", "       x", "        ", "        ", "        ", "        ", "        ",
      "        "},
     {},
     {}},
};

class PositionCaseTest : public testing::TestWithParam<Case> {};

TEST_P(PositionCaseTest, OffersTheseMovesInTheirLightsOrder) {
  const Case& c = GetParam();
  Position p = drawn(c.game, c.rows);
  // The drawing carries neither the computer's side nor the turn. Both must be set before the
  // first call of moves, because they decide what is offered and in which order.
  p.computer = static_cast<std::uint8_t>(c.computer);
  p.to_move = static_cast<std::uint8_t>(c.to_move);
  for (const std::string& step : c.played) {
    SCOPED_TRACE(step);
    // Each step is looked up among the moves offered at that point, so a case cannot play a step
    // the rules would not give.
    board::apply(p, position_text::find(board::moves(p), step));
    // The steps played must leave a series open. If the turn passed, the list checked below would
    // belong to the other side.
    EXPECT_EQ(p.to_move, c.to_move) << "the series goes on";
  }
  EXPECT_EQ(texts(board::moves(p)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionCaseTest, testing::ValuesIn(kCases));

// Two facts are kept apart: the chip's own crowned flag, set on arrival, and series_as_crowned,
// which says how the present series captures. Were they one, the man landing on 3,8 would fly at
// once.
TEST(PositionTest, AManIsCrownedOnArrivalWhileItsSeriesGoesOnAsAMan) {
  Position p = drawn(Game::numbered, {"        ", " o o    ", "x       ", "        ", "      o ",
                                      "        ", "        ", "        "});
  board::apply(p, position_text::find(board::moves(p), "1,6-3,8 x 2,7"));
  const board::ChipState* chip = board::chip_at(p, board::square_at(3, 8));
  ASSERT_NE(chip, nullptr);
  EXPECT_TRUE(chip->crowned);
  EXPECT_FALSE(p.series_as_crowned);
  // Ended there, the turn passes with the chip crowned.
  board::apply(p, board::Move::end_turn());
  // Ending the series must clear series_chip too, or the second side would find its moves tied to
  // the other side's chip.
  EXPECT_EQ(p.to_move, 2);
  EXPECT_EQ(p.series_chip, board::kNoChip);
  EXPECT_TRUE(board::chip_at(p, board::square_at(3, 8))->crowned);
}

// One numbered capture by the first side's 5 of the second side's last chips.
struct Scoring {
  const char* what;
  int taken_number;
  // Sign of the landing square 3,4. The rows below show 0 adding, 1 subtracting, 2 multiplying and
  // 3 dividing, with the mover's 5 on the left.
  int sign;
  int taken_before;  // chips the first side had taken
  int second_score;
  // The first side's score after the capture, held as an exact fraction so that 5/3 can be
  // compared without rounding.
  engine::Fraction score;
  Result result;
  friend void PrintTo(const Scoring& c, std::ostream* out) { *out << c.what; }
};

// With 11 chips taken before, this capture is the twelfth and ends the match. Against the second
// side's 8, 5+3=8 draws, 5*3=15 wins and 5-3=2 loses.
const Scoring kScorings[] = {
    {"5 / 3 scores a fraction", 3, 3, 0, 0, engine::Fraction(5, 3), Result::running},
    {"5 - 9 lowers the score", 9, 1, 0, 0, engine::Fraction(-4), Result::running},
    {"a chip numbered 0 is divided by for nothing", 0, 3, 0, 0, engine::Fraction(0),
     Result::running},
    {"the last chip with equal scores is a draw", 3, 0, 11, 8, engine::Fraction(8), Result::draw},
    {"the last chip while ahead wins", 3, 2, 11, 8, engine::Fraction(15), Result::first_side_wins},
    {"the last chip while behind loses", 3, 1, 11, 8, engine::Fraction(2),
     Result::second_side_wins},
};

class ScoringTest : public testing::TestWithParam<Scoring> {};

TEST_P(ScoringTest, ScoresCountsAndEnds) {
  const Scoring& c = GetParam();
  // The chip on 7,8 is out of the capture's reach. It gives the second side a move in the rows
  // that go on, and in the others it shows that the match ends by the count of chips taken, not by
  // an empty board.
  Position p = drawn(Game::numbered,
                     {"      o ", "        ", "        ", "        ", "        ", " o      ",
                      "x       ", "        "},
                     {5, c.taken_number, 1});
  p.sign[board::square_at(3, 4)] = static_cast<std::uint8_t>(c.sign);
  p.captured[0] = static_cast<std::uint8_t>(c.taken_before);
  p.score[1] = c.second_score;
  const Position before = p;
  const board::Undo undo = board::apply(p, position_text::find(board::moves(p), "1,2-3,4 x 2,3"));
  EXPECT_EQ(p.score[0], c.score);
  EXPECT_EQ(p.captured[0], c.taken_before + 1);
  EXPECT_EQ(board::outcome(p), c.result);
  // An ended match must offer nothing, and a running one must offer something.
  EXPECT_EQ(board::moves(p).empty(), c.result != Result::running);
  board::retract(p, undo);
  EXPECT_EQ(p, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoringTest, testing::ValuesIn(kScorings));

TEST(PositionTest, ClassicLastChipWinsForTheSideThatTakesIt) {
  Position p = drawn(Game::classic, {"      o ", "        ", "        ", "        ", "        ",
                                     " o      ", "x       ", "        "});
  // Eleven already taken makes the next capture the twelfth. Classic has no scores to compare, so
  // taking it decides the match.
  p.captured[0] = 11;
  board::apply(p, position_text::find(board::moves(p), "1,2-3,4 x 2,3"));
  EXPECT_EQ(p.result, Result::first_side_wins);
  EXPECT_TRUE(board::moves(p).empty());
}

TEST(PositionTest, OpeningsAreTheBoardsSetUp) {
  const Position numbered = numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  // Row 1 column 2 takes the first number; row 8 column 7 the first from the back.
  EXPECT_EQ(board::chip_at(numbered, board::square_at(2, 1))->number, 12);
  // The second side's numbers are laid out turned half round: column 2 of row 1 answers to column
  // 7 of row 8, and both hold 12.
  EXPECT_EQ(board::chip_at(numbered, board::square_at(7, 8))->number, 12);
  EXPECT_EQ(board::chip_at(numbered, board::square_at(1, 6))->number, 6);
  EXPECT_EQ(numbered.sign[board::square_at(6, 1)], 3);
  EXPECT_EQ(numbered.sign[board::square_at(6, 5)], 3);
  EXPECT_EQ(numbered.chip_count, 24);
  position_text::expect_consistent(numbered);
  const Position classic = classic::opening();
  EXPECT_EQ(classic.game, Game::classic);
  // Only the front row can move: the men on 2,3, 4,3 and 6,3 have two steps each and the one on
  // the edge at 8,3 has one, which makes 7.
  EXPECT_EQ(board::moves(classic).size(), 7);
  EXPECT_EQ(texts(board::moves(numbered))[0], "2,3-3,4");
}

}  // namespace
