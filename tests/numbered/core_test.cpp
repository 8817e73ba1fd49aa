// The rules core's numbered game held to the numbered rules stated again in reference.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/position.h"
#include "numbered/setup.h"
#include "tests/numbered/reference.h"
#include "tests/support/core_reference.h"
#include "tests/support/position_text.h"

namespace {

namespace ref = numbered_reference;

// Plays the rules core and a separate statement of the numbered rules side by side and requires
// them to agree. Squares and moves are converted from the core's form to the reference's, and the
// moves on offer are compared as sorted text. One test plays seeded random matches, applying each
// chosen move to both sides before comparing boards, scores, counts and results. The other
// compares the number of move sequences up to depth 6.
ref::Square square_of(board::SquareIndex s) { return {board::column_of(s), board::row_of(s)}; }

// The wording has to match position_text::texts exactly, since the two lists are compared as
// strings. A capture from (1,2) to (3,4) over (2,3) reads "1,2-3,4 x 2,3".
std::string text(const ref::Step& s) {
  if (s.end_series) return "end turn";
  const auto sq = [](ref::Square q) {
    return std::to_string(q.column) + "," + std::to_string(q.row);
  };
  std::string t = sq(s.from) + "-" + sq(s.to);
  if (s.capture) t += " x " + sq(s.taken);
  return t;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::vector<std::string> reference_texts(const ref::Match& rules) {
  std::vector<std::string> out;
  for (const ref::Step& s : rules.steps()) out.push_back(text(s));
  return sorted(out);
}

ref::Step step_of(const board::Move& m) {
  // An end of turn has no squares, so they stay at their defaults and only the last flag is set.
  if (m.is_end_turn()) return {{}, {}, false, {}, true};
  return {square_of(m.from), square_of(m.to), m.is_capture(),
          m.is_capture() ? square_of(m.taken) : ref::Square{}};
}

board::Position random_opening(std::mt19937& random) {
  using Layout = numbered::Layout (*)();
  constexpr Layout kLayouts[] = {numbered::sign_layout0, numbered::sign_layout1,
                                 numbered::sign_layout2, numbered::sign_layout3,
                                 numbered::sign_layout4};
  numbered::Numbers numbers = numbered::kFixedNumbers;
  std::shuffle(numbers.begin(), numbers.end(), random);
  // The modulus must equal the number of layouts above, or some would never be drawn or the index
  // would run past the array.
  return numbered::opening(kLayouts[random() % 5](), numbers);
}

void expect_same(const board::Position& p, const ref::Match& rules) {
  for (board::SquareIndex s = 0; s < 64; ++s) {
    const board::ChipState* chip = board::chip_at(p, s);
    const ref::Piece expected = rules.at(square_of(s));
    // An empty square gives a null chip, which becomes a default Piece so that both sides compare
    // as empty.
    const ref::Piece got =
        chip ? ref::Piece{chip->side, chip->number, chip->crowned} : ref::Piece{};
    EXPECT_EQ(got, expected) << position_text::square(s);
  }
  // The core indexes its sides from 0 and the reference from 1, hence the shift in these four
  // checks.
  EXPECT_EQ(p.score[0], rules.score[1]);
  EXPECT_EQ(p.score[1], rules.score[2]);
  EXPECT_EQ(p.captured[0], rules.taken[1]);
  EXPECT_EQ(p.captured[1], rules.taken[2]);
  const board::Result expected = rules.winner == 0   ? board::Result::running
                                 : rules.winner == 1 ? board::Result::first_side_wins
                                 : rules.winner == 2 ? board::Result::second_side_wins
                                                     : board::Result::draw;
  EXPECT_EQ(board::outcome(p), expected);
  // The side to move is compared only while the match is running; once it is decided, the two may
  // differ on it.
  if (rules.winner == 0) {
    EXPECT_EQ(p.to_move, rules.to_move);
  }
}

// Random two-player matches from random boards, played on both at once: at every step the core
// offers what the rules offer, and after it the boards, scores, counts and results agree.
TEST(NumberedCoreTest, OffersWhatTheRulesOfferThroughRandomMatches) {
  std::mt19937 random{20261231};
  int finished = 0, steps = 0, series_ended = 0;
  for (int match = 0; match < 300; ++match) {
    SCOPED_TRACE(testing::Message() << "match " << match);
    board::Position p = random_opening(random);
    ref::Match rules = core_reference::numbered_rules_of(p);
    // The cap stops a match that wanders without a result; it then counts towards steps but not
    // finished.
    for (int step = 0; step < 400 && rules.winner == 0; ++step) {
      const board::MoveList list = board::moves(p);
      ASSERT_EQ(sorted(position_text::texts(list)), reference_texts(rules));
      // The random pick below takes a remainder by the list's size, which must not be zero.
      ASSERT_FALSE(list.empty());
      const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
      if (m.is_end_turn()) ++series_ended;
      board::apply(p, m);
      rules.play(step_of(m));
      expect_same(p, rules);
      // The checks in expect_same don't stop the test, so this ends it at the first step that
      // disagrees.
      ASSERT_FALSE(testing::Test::HasFailure());
      ++steps;
    }
    if (rules.winner != 0) ++finished;
  }
  // These floors keep the test from passing on too little play: enough matches must finish and
  // enough series must be ended by choice.
  EXPECT_GT(finished, 150);
  EXPECT_GT(steps, 10000);
  EXPECT_GT(series_ended, 10);
}

TEST(NumberedCoreTest, PerftFromTheOpeningCountsWhatTheRulesCount) {
  const board::Position opening =
      numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  board::Position p = opening;
  for (int depth = 1; depth <= 6; ++depth) {
    SCOPED_TRACE(testing::Message() << "depth " << depth);
    EXPECT_EQ(board::perft(p, depth),
              ref::perft(core_reference::numbered_rules_of(opening), depth));
  }
  // The same p serves all six depths, so perft must leave it as it found it.
  EXPECT_EQ(p, opening);
}

}  // namespace
