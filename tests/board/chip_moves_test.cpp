// One chip's destinations at a turn's start, as its lights are made: how far it reaches, where
// it may land beyond a chip it takes, and what blocks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/position.h"
#include "tests/support/position_text.h"

namespace {

using board::Game;

// 'x' and 'X' the first side's man and crowned chip, 'o' and 'O' the second side's.
struct Placed {
  char chip;
  int column, row;
};

// One hand-made position and the destinations its first chip must get. An expected text reads
// from-to in column,row, and a capture adds the square of the chip it takes, as in "1,2-3,4 x
// 2,3".
struct Case {
  const char* what;
  Game game;
  // The side the computer plays, 0 when two people play. It bears on landings: with 1 here, the
  // first side's crowned chip on 2,1 that takes 5,4 may stop on 6,5 but not go on to 7,6 or 8,7.
  int computer;
  std::vector<Placed> chips;  // the first is the chip whose moves are listed
  std::vector<std::string> expected;
  // GoogleTest finds this by argument lookup, so a failing case is reported by its sentence
  // instead of a dump of its bytes.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

// The order within a row counts, because the lists are compared as vectors. A first-side chip
// looks ahead to the right before the left, nearest square first: a crowned chip alone on 2,1
// gives 3,2 up to 8,7 and then 1,2.
const Case kCases[] = {
    {"a man steps onto its empty neighbours ahead and no further",
     Game::numbered,
     0,
     {{'x', 2, 3}},
     {"2,3-3,4", "2,3-1,4"}},
    {"off the edge there is nothing", Game::numbered, 0, {{'x', 8, 3}}, {"8,3-7,4"}},
    {"an own chip blocks, and a man never steps back",
     Game::numbered,
     0,
     {{'x', 1, 2}, {'x', 2, 3}},
     {}},
    {"a man jumps an adjacent opponent onto the square behind it",
     Game::numbered,
     0,
     {{'x', 1, 2}, {'o', 2, 3}},
     {"1,2-3,4 x 2,3"}},
    {"no capture when the square behind is taken",
     Game::numbered,
     0,
     {{'x', 1, 2}, {'o', 2, 3}, {'o', 3, 4}},
     {}},
    {"no capture when the opponent stands on the edge",
     Game::numbered,
     0,
     {{'x', 7, 2}, {'o', 8, 3}},
     {"7,2-6,3"}},
    {"a man captures backwards too",
     Game::numbered,
     0,
     {{'x', 4, 5}, {'o', 5, 4}},
     {"4,5-5,6", "4,5-3,6", "4,5-6,3 x 5,4"}},
    {"the second side's man steps down and captures down",
     Game::numbered,
     0,
     {{'o', 4, 5}, {'x', 3, 4}},
     {"4,5-5,4", "4,5-2,3 x 3,4"}},
    {"a man does not reach a distant opponent",
     Game::numbered,
     0,
     {{'x', 1, 2}, {'o', 4, 5}},
     {"1,2-2,3"}},
    {"a flying chip crosses the whole empty diagonal",
     Game::numbered,
     0,
     {{'X', 2, 1}},
     {"2,1-3,2", "2,1-4,3", "2,1-5,4", "2,1-6,5", "2,1-7,6", "2,1-8,7", "2,1-1,2"}},
    {"a flying chip stops before an own chip",
     Game::numbered,
     0,
     {{'X', 2, 1}, {'x', 4, 3}},
     {"2,1-3,2", "2,1-1,2"}},
    {"a flying chip captures at a distance and may stop on every empty square beyond",
     Game::classic,
     0,
     {{'X', 2, 1}, {'o', 5, 4}},
     {"2,1-3,2", "2,1-4,3", "2,1-6,5 x 5,4", "2,1-7,6 x 5,4", "2,1-8,7 x 5,4", "2,1-1,2"}},
    {"landings end at the next chip of either side",
     Game::numbered,
     0,
     {{'X', 2, 1}, {'o', 5, 4}, {'x', 7, 6}},
     {"2,1-3,2", "2,1-4,3", "2,1-6,5 x 5,4", "2,1-1,2"}},
    {"the computer's crowned chip lands only on the square right behind",
     Game::numbered,
     1,
     {{'X', 2, 1}, {'o', 5, 4}},
     {"2,1-3,2", "2,1-4,3", "2,1-6,5 x 5,4", "2,1-1,2"}},
    {"two opposing chips in a row are never jumped",
     Game::numbered,
     0,
     {{'X', 2, 1}, {'o', 5, 4}, {'o', 6, 5}},
     {"2,1-3,2", "2,1-4,3", "2,1-1,2"}},
    {"only the first opposing chip on a diagonal is in reach",
     Game::numbered,
     0,
     {{'X', 2, 1}, {'o', 4, 3}, {'o', 6, 5}},
     {"2,1-3,2", "2,1-5,4 x 4,3", "2,1-1,2"}},
    {"the second side's crowned chip flies down, left before right",
     Game::numbered,
     0,
     {{'O', 7, 8}},
     {"7,8-6,7", "7,8-5,6", "7,8-4,5", "7,8-3,4", "7,8-2,3", "7,8-1,2", "7,8-8,7"}},
    {"a classic chip's plain moves stand beside its capture",
     Game::classic,
     0,
     {{'x', 3, 2}, {'o', 4, 3}},
     {"3,2-5,4 x 4,3", "3,2-2,3"}},
};

class ChipMovesTest : public testing::TestWithParam<Case> {};

// The turn stays at its default for rows of either side, so chip_moves has to go by the listed
// chip's own side and not by whose turn it is.
TEST_P(ChipMovesTest, ListsTheChipsDestinationsInTheirLightsOrder) {
  const Case& c = GetParam();
  board::Position p;
  p.game = c.game;
  p.computer = static_cast<std::uint8_t>(c.computer);
  // The row's first chip must be added first, since that makes it chip 0, the one asked for below.
  for (const Placed& chip : c.chips) {
    const bool first = chip.chip == 'x' || chip.chip == 'X';
    board::add_chip(p, first ? 1 : 2, chip.column, chip.row, 1,
                    chip.chip == 'X' || chip.chip == 'O');
  }
  board::MoveList list;
  // Compulsory capture is not applied at this level: a classic man on 3,2 next to an opponent on
  // 4,3 still lists its plain step to 2,3.
  board::chip_moves(p, 0, list);
  EXPECT_EQ(position_text::texts(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChipMovesTest, testing::ValuesIn(kCases));

}  // namespace
