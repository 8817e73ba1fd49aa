/*
 * Checks how the computer picks its move from the moves of its chips. A Choice is a pair of
 * indices, first the chip in the list and then the move within that chip, so the order of both
 * lists matters. Hand-made lists pin down the rules for captures, continuations and plain moves.
 * The last test then compares thousands of choices on random positions with the rule helpers from
 * opponent_rules.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "opponent/numbered_choice.h"
#include "tests/opponent/rules.h"

namespace {

using opponent::ChipMoves;
using opponent::Choice;
using opponent::Move;
using namespace opponent_rules;

constexpr int kLevels[] = {1, 2, 3};

// A capture is chosen by its sign, so the row is fixed at 1 and the column merely keeps the moves
// apart.
Move capture_on(int sign, int column = 1) { return {column, 1, true, sign}; }
Move plain_to(int column, int row) { return {column, row, false, 0}; }

// Each call makes its own generator from the seed, so equal arguments give equal choices and a
// failure can be repeated.
std::optional<Choice> choose(const std::vector<ChipMoves>& chips, int level, int seed = 1) {
  engine::Random random;
  random.fix_seed(static_cast<std::uint64_t>(seed));
  return opponent::choose_turn_move(chips, level, random);
}

// The first chip in the list that can capture is played, even when a later one has a capture onto
// ×. Its plain move at index 0 is passed over, which makes the answer chip 1, move 1.
TEST(OpponentChoice, TheEarlierCapturingChipCapturesAtEveryDifficulty) {
  const std::vector<ChipMoves> chips{
      {plain_to(1, 5)},
      {plain_to(3, 5), capture_on(plus, 5)},
      {capture_on(times, 7), capture_on(divide, 8)},
  };
  for (int level : kLevels) EXPECT_EQ(choose(chips, level), (Choice{1, 1})) << level;
}

// One chip's captures in the order they are found, the place each difficulty plays.
struct SignCase {
  std::vector<int> signs;
  int easy, medium;
};

// Each level has a first and a second sign: ÷ then - for easy, × then + for the others. The first
// sign takes its earliest capture, the second its latest, and with neither present the first
// capture is played. So {minus, minus} gives easy index 1, its latest -, and medium index 0, the
// fallback.
TEST(OpponentChoice, EachDifficultyPrefersItsSign) {
  const SignCase cases[] = {
      {{plus, minus, plus}, 1, 2},  // medium the last +, easy the only -
      {{times, times}, 0, 0},
      {{divide, divide}, 0, 0},
      {{times, plus}, 0, 0},  // easy finds neither / nor -: the first
      {{minus, plus, minus, divide}, 3, 1},
      {{minus, minus}, 1, 0},
      {{plus, times, divide}, 2, 1},
  };
  for (const SignCase& c : cases) {
    ChipMoves moves;
    for (std::size_t i = 0; i < c.signs.size(); ++i)
      moves.push_back(capture_on(c.signs[i], static_cast<int>(i) + 1));
    EXPECT_EQ(choose({moves}, 1), (Choice{0, static_cast<std::size_t>(c.easy)}));
    EXPECT_EQ(choose({moves}, 2), (Choice{0, static_cast<std::size_t>(c.medium)}));
    // Level 3 shares medium's expected index: the hard level has no capture preference of its own.
    EXPECT_EQ(choose({moves}, 3), (Choice{0, static_cast<std::size_t>(c.medium)}));
  }
}

// The function takes no level. It uses medium's order, so - and × give the × at index 1, and
// without × the last + at index 2 wins. An empty list gives no choice, which means the chain of
// captures is over.
TEST(OpponentChoice, AContinuationPrefersTimesWhateverTheDifficulty) {
  EXPECT_EQ(opponent::choose_continuation(ChipMoves{capture_on(minus), capture_on(times, 2)}), 1u);
  EXPECT_EQ(opponent::choose_continuation(
                ChipMoves{capture_on(plus), capture_on(minus, 2), capture_on(plus, 3)}),
            2u);
  EXPECT_EQ(opponent::choose_continuation(ChipMoves{}), std::nullopt);
}

TEST(OpponentChoice, PlainMovesComeOnlyWhenNoChipCanCapture) {
  const std::vector<ChipMoves> chips{{plain_to(1, 5), plain_to(3, 5)}, {capture_on(minus, 4)}};
  // Twenty seeds show that chance plays no part: chip 0 comes first and has two plain moves, but
  // the one capture is played each time.
  for (int seed = 1; seed <= 20; ++seed) EXPECT_EQ(choose(chips, 1, seed), (Choice{1, 0}));
}

TEST(OpponentChoice, APlainMoveIsUniformOverTheDrawnChipsDestinationsPassingChipsWithout) {
  const std::vector<ChipMoves> chips{
      {}, {plain_to(2, 5), plain_to(4, 5), plain_to(6, 3)}, {}, {plain_to(8, 5)}};
  std::map<std::pair<std::size_t, std::size_t>, int> seen;
  // One generator serves all the draws. Going through choose() would seed it anew each time and
  // repeat a single choice 4000 times.
  engine::Random random;
  random.fix_seed(99);
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    auto choice = opponent::choose_turn_move(chips, 2, random);
    ASSERT_TRUE(choice);
    ++seen[{choice->chip, choice->move}];
  }
  ASSERT_EQ(seen.size(), 4u);
  // Each of the two movable chips is drawn first half the time; chip 1 splits its half three
  // ways.
  EXPECT_NEAR((seen[{3, 0}]), draws / 2, draws / 20);
  for (std::size_t move = 0; move < 3; ++move)
    EXPECT_NEAR((seen[{1, move}]), draws / 6, draws / 20);
}

TEST(OpponentChoice, NoMoveAtAllChoosesNothing) {
  // Two ways to have no move: chips that are all blocked, and no chips at all.
  EXPECT_EQ(choose({{}, {}}, 1), std::nullopt);
  EXPECT_EQ(choose({}, 3), std::nullopt);
}

TEST(OpponentChoice, TheRandomOrderIsAPermutation) {
  engine::Random random;
  random.fix_seed(3);
  for (std::size_t n : {0u, 1u, 5u, 12u}) {
    auto order = opponent::random_order(n, random);
    std::set<std::size_t> distinct(order.begin(), order.end());
    EXPECT_EQ(order.size(), n);
    EXPECT_EQ(distinct.size(), n);
    if (n > 0) {
      // With n distinct values, a highest of n - 1 means that each index from 0 occurs once. The
      // check is skipped for n = 0, as an empty set has no last element to read.
      EXPECT_EQ(*distinct.rbegin(), n - 1);
    }
  }
}

// Level 0 stands for any unknown level: it prefers × as medium does and keeps the fixed board. Of
// the levels checked here, 3 has the random board and 1 prefers ÷.
TEST(OpponentChoice, UnknownLevelsPlayAsMediumOnTheFixedBoard) {
  EXPECT_FALSE(opponent::difficulty(0).random_board);
  EXPECT_EQ(opponent::difficulty(0).preference.first, times);
  EXPECT_TRUE(opponent::difficulty(3).random_board);
  EXPECT_EQ(opponent::difficulty(1).preference.first, divide);
}

// --- against the rules, over random positions ----------------------------------------------

std::vector<ChipMoves> as_moves(const Position& p) {
  std::vector<ChipMoves> chips;
  // Chips and moves keep the order of the position, so the indices in a Choice also point at the
  // right chip and square there.
  for (Square chip : p.computer_chips) {
    ChipMoves moves;
    for (const Destination& d : first_choice_moves(p, chip))
      moves.push_back({d.to.column, d.to.row, d.capture, d.sign});
    chips.push_back(moves);
  }
  return chips;
}

// Both the positions and the choices come from fixed seeds, so a failing case comes back on the
// next run. Each of the 3000 positions is tried at all three levels.
TEST(OpponentChoice, EveryChoiceIsOneTheDifficultysRuleAllows) {
  engine::Random positions;
  positions.fix_seed(2024);
  int captures = 0, plain = 0;
  for (int i = 0; i < 3000; ++i) {
    const Position p = random_position(positions);
    const std::vector<ChipMoves> chips = as_moves(p);
    for (int level : kLevels) {
      const Allowed allowed = allowed_first_moves(p, level);
      const auto choice = choose(chips, level, i);
      if (allowed.none) {
        EXPECT_FALSE(choice);
        // Nothing was chosen, so there is no chip or move to look up below.
        continue;
      }
      ASSERT_TRUE(choice);
      const Move& m = chips[choice->chip][choice->move];
      // With a capture available, the rule leaves exactly one chip and one landing square.
      // Otherwise chance decides, and the move only has to be among the steps allowed for the chip
      // that was drawn.
      if (allowed.capture) {
        ++captures;
        EXPECT_EQ(choice->chip, allowed.chip);
        EXPECT_EQ((Square{m.column, m.row}), allowed.only.to);
      } else {
        ++plain;
        EXPECT_FALSE(m.capture);
        const auto& options = allowed.plain[choice->chip];
        EXPECT_TRUE(std::find(options.begin(), options.end(), plain_step({m.column, m.row})) !=
                    options.end());
      }
    }
  }
  // Shows that both branches were really exercised; without these counts the test could pass on
  // positions that hold hardly any captures or plain moves.
  EXPECT_GT(captures, 100);
  EXPECT_GT(plain, 100);
}

}  // namespace
