#include "opponent/classic_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "opponent/classic_board.h"
#include "opponent/sides.h"
#include "tests/classic/reference.h"

namespace {

using classic_reference::parse;
using classic_reference::Square;
using opponent::ChipMoves;
using opponent::TurnMove;

// The computer's view of a position: its chips (side 2) in placement order, row by row from
// row 1, unless `order` lists them.
opponent::Position seen(const classic_reference::Position& p, std::vector<Square> order = {}) {
  opponent::Position position;
  std::vector<Square> placed;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      position.grid[row][column] = p[row][column].side;
      if (p[row][column].side == 2) placed.push_back({column, row});
    }
  for (Square s : order.empty() ? placed : order)
    position.chips.push_back({s.column, s.row, p[s.row][s.column].crowned});
  return position;
}

std::optional<TurnMove> choose(const classic_reference::Position& p, int seed = 1,
                               std::vector<Square> order = {}) {
  engine::Random random;
  random.fix_seed(static_cast<std::uint64_t>(seed));
  return opponent::classic_turn_choice(seen(p, order), random);
}

Square to(const TurnMove& m) { return {m.move.column, m.move.row}; }

// (3,6) can take one chip; (6,7), listed second, would begin a series of two. The earlier
// chip in list order captures.
TEST(ClassicOpponent, TheEarlierCapturingChipCapturesWhateverTheSeriesWouldTake) {
  const auto p = parse({
      ". . . . ",  // 8
      " . . o .",  // 7
      ". o . x ",  // 6
      " x . . .",  // 5
      ". . . x ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " . . . .",  // 1
  });
  for (int seed = 1; seed <= 20; ++seed) {
    const auto choice = choose(p, seed, {{3, 6}, {6, 7}});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->chip, 0u);
    EXPECT_TRUE(choice->move.capture);
    EXPECT_EQ(to(*choice), (Square{1, 4}));
  }
}

// The man on (4,5) can take backwards up-right over (5,6) and forwards down-left over (3,4).
TEST(ClassicOpponent, AManTakesUpRightBeforeDownLeft) {
  const auto p = parse({
      ". . . . ",  // 8
      " . . . .",  // 7
      ". . x . ",  // 6
      " . o . .",  // 5
      ". x . . ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " . . . .",  // 1
  });
  const auto choice = choose(p);
  ASSERT_TRUE(choice);
  EXPECT_EQ(to(*choice), (Square{6, 7}));
}

// A crowned chip looks up-right, up-left, down-left, then down-right.
TEST(ClassicOpponent, ACrownedChipTakesDownLeftBeforeDownRight) {
  const auto p = parse({
      ". . . . ",  // 8
      " . . . .",  // 7
      ". . . . ",  // 6
      " . . . .",  // 5
      ". . O . ",  // 4
      " . x x .",  // 3
      ". . . . ",  // 2
      " . . . .",  // 1
  });
  const auto choice = choose(p);
  ASSERT_TRUE(choice);
  EXPECT_EQ(to(*choice), (Square{3, 2}));
}

// With no capture anywhere a chip drawn at random makes a plain move drawn at random: over many
// draws every plain destination of every chip comes up, and nothing else.
TEST(ClassicOpponent, WithoutACaptureEveryPlainMoveOfEveryChipIsDrawn) {
  const auto p = parse({
      ". . . . ",  // 8
      " o . . .",  // 7
      ". . . . ",  // 6
      " . . . .",  // 5
      ". . . O ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " . x . .",  // 1
  });
  std::map<std::pair<std::size_t, std::pair<int, int>>, int> drawn;
  engine::Random random;
  random.fix_seed(8);
  for (int i = 0; i < 2000; ++i) {
    const auto choice = opponent::classic_turn_choice(seen(p), random);
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->move.capture);
    ++drawn[{choice->chip, {choice->move.column, choice->move.row}}];
  }
  // The man on (2,7) has two steps; the crowned chip on (7,4) eight squares.
  std::set<std::size_t> chips;
  for (const auto& [key, count] : drawn) chips.insert(key.first);
  EXPECT_EQ(chips.size(), 2u);
  EXPECT_EQ(drawn.size(), 10u);
  for (const auto& [key, count] : drawn) EXPECT_GT(count, 20);
}

TEST(ClassicOpponent, NoMoveAtAllChoosesNothing) {
  // Its man on (1,2) faces the player's on (2,1), on the edge.
  EXPECT_FALSE(choose(parse({"", "", "", "", "", "", "o", " x"})));
  EXPECT_FALSE(choose(parse({"", "", "", "", "", "", "", ""})));
}

TEST(ClassicOpponent, AFurtherCaptureIsTheFirstFound) {
  const ChipMoves moves{{3, 4, false, 0}, {5, 6, true, 0}, {1, 2, true, 0}};
  EXPECT_EQ(opponent::classic_continuation(moves), 1u);
  EXPECT_EQ(opponent::classic_continuation(ChipMoves{{3, 4, false, 0}}), std::nullopt);
}

// --- against the reference rules, over random positions -------------------------------------

classic_reference::Position random_position(engine::Random& random) {
  classic_reference::Position p{};
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      if ((row + column) % 2 == 0 || random.range(0, 9) >= 5) continue;
      p[row][column] = {random.range(1, 2), random.range(0, 3) == 0};
    }
  return p;
}

Square step_towards(Square from, Square to) {
  return {from.column + (to.column > from.column ? 1 : -1),
          from.row + (to.row > from.row ? 1 : -1)};
}

// The computer's destinations are the rules' own, except that its crowned chip lands only on
// the square right behind the chip it takes; its first capture lies in the first direction of
// its order that has one.
TEST(ClassicOpponent, EveryChipsMovesAreThoseOfTheRules) {
  const opponent::ComputerBoard on{&opponent::kDamaComputer,
                                   opponent::classic_single_player_call_orders()};
  engine::Random random;
  random.fix_seed(515);
  int captures = 0, positions_with_a_capture = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto p = random_position(random);
    const opponent::Position position = seen(p);
    const std::vector<ChipMoves> chips = opponent::first_choice_moves(position, on);
    ASSERT_EQ(chips.size(), position.chips.size());
    for (std::size_t k = 0; k < chips.size(); ++k) {
      const Square from{position.chips[k].column, position.chips[k].row};
      const bool crowned = position.chips[k].crowned;
      std::vector<classic_reference::Move> expected;
      for (const auto& m : classic_reference::destinations(p, from, true)) {
        if (m.capture && crowned && step_towards(m.taken, m.to) != m.to) continue;
        expected.push_back(m);
      }
      std::vector<classic_reference::Move> found;
      for (const opponent::Move& m : chips[k]) {
        classic_reference::Move move{{m.column, m.row}, m.capture, {}};
        if (m.capture) {
          // The taken chip is the one next to the landing, back towards the chip.
          move.taken = step_towards(move.to, from);
          ++captures;
        }
        found.push_back(move);
      }
      std::sort(found.begin(), found.end());
      ASSERT_EQ(found, expected) << "chip on " << from << " of\n" << classic_reference::picture(p);
      const auto first = std::find_if(chips[k].begin(), chips[k].end(),
                                      [](const opponent::Move& m) { return m.capture; });
      if (first == chips[k].end()) continue;
      ++positions_with_a_capture;
      const int dc = first->column > from.column ? 1 : -1, dr = first->row > from.row ? 1 : -1;
      // Up-right, up-left, then the two downward directions in the chip's order.
      const std::vector<std::pair<int, int>> order =
          crowned ? std::vector<std::pair<int, int>>{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}
                  : std::vector<std::pair<int, int>>{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
      for (const auto& [odc, odr] : order) {
        if (odc == dc && odr == dr) break;
        for (const auto& m : expected)
          EXPECT_FALSE(m.capture && (m.to.column > from.column) == (odc > 0) &&
                       (m.to.row > from.row) == (odr > 0))
              << "an earlier direction had a capture, chip on " << from;
      }
    }
  }
  EXPECT_GT(captures, 300);
  EXPECT_GT(positions_with_a_capture, 300);
}

}  // namespace
