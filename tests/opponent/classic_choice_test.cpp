#include "opponent/classic_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/position.h"
#include "opponent/computer_chips.h"
#include "tests/classic/reference.h"

namespace {

using classic_reference::parse;
using classic_reference::Square;
using opponent::ChipMoves;

constexpr int kComputer = 2;

// The match's core position on the computer's turn: its chips (side 2) placed first, row by row
// from row 1 unless `order` lists them, then the player's.
board::Position seen(const classic_reference::Position& p, std::vector<Square> order = {}) {
  board::Position position;
  position.game = board::Game::classic;
  position.computer = kComputer;
  position.to_move = kComputer;
  std::vector<Square> placed[3];
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      placed[p[row][column].side].push_back({column, row});
  if (!order.empty()) placed[kComputer] = order;
  for (int side : {kComputer, 1})
    for (Square s : placed[side])
      board::add_chip(position, side, s.column, s.row, 0, p[s.row][s.column].crowned);
  return position;
}

// The computer's chosen chip, by its place among its chips, and where it goes: as its first
// choice reads them off the match's position.
struct TurnMove {
  std::size_t chip;
  opponent::Move move;
};

std::optional<TurnMove> turn_choice(const board::Position& position, engine::Random& random) {
  const opponent::ComputerChips chips = opponent::computer_chips(position, kComputer);
  const auto choice = opponent::classic_choice(chips.moves, random);
  if (!choice) return std::nullopt;
  return TurnMove{choice->chip, chips.moves[choice->chip][choice->move]};
}

std::optional<TurnMove> choose(const classic_reference::Position& p, int seed = 1,
                               std::vector<Square> order = {}) {
  engine::Random random;
  random.fix_seed(static_cast<std::uint64_t>(seed));
  return turn_choice(seen(p, order), random);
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
    const auto choice = turn_choice(seen(p), random);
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
  engine::Random random;
  random.fix_seed(515);
  int captures = 0, positions_with_a_capture = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto p = random_position(random);
    const opponent::ComputerChips chips = opponent::computer_chips(seen(p), kComputer);
    std::size_t computer_chips = 0;
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column)
        computer_chips += p[row][column].side == kComputer;
    ASSERT_EQ(chips.moves.size(), computer_chips);
    for (std::size_t k = 0; k < chips.moves.size(); ++k) {
      const Square from{board::column_of(chips.squares[k]), board::row_of(chips.squares[k])};
      const bool crowned = p[from.row][from.column].crowned;
      std::vector<classic_reference::Move> expected;
      for (const auto& m : classic_reference::destinations(p, from, true)) {
        if (m.capture && crowned && step_towards(m.taken, m.to) != m.to) continue;
        expected.push_back(m);
      }
      std::vector<classic_reference::Move> found;
      for (const opponent::Move& m : chips.moves[k]) {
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
      const auto first = std::find_if(chips.moves[k].begin(), chips.moves[k].end(),
                                      [](const opponent::Move& m) { return m.capture; });
      if (first == chips.moves[k].end()) continue;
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
