/*
 * Runs board::walk over a table of small positions, one diagonal direction at a time. Each case is
 * drawn as text, turned into a grid, walked from one square, and the destinations are turned back
 * into text for comparison. No world or chips are involved: the grid, the side and the start
 * square are all the input.
 */
#include "board/walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board::Landing;
using board::Reach;
using board::Step;

// A position drawn as rows 8 down to 1, columns 1 to 8: '.' empty, '1' and '2' the sides.
common::BoardTable<int> board_of(const std::vector<std::string>& rows) {
  // Starts zeroed, and the loops fill indices 1 to 8, so row 0 and column 0 stay 0. The drawing
  // must hold eight strings of eight characters, as the indexing below does not check.
  common::BoardTable<int> grid{};
  for (int row = 8; row >= 1; --row)
    for (int column = 1; column <= 8; ++column) {
      // The first string is row 8, so a chip at rows[5][2] stands on column 3, row 3.
      const char c = rows[static_cast<size_t>(8 - row)][static_cast<size_t>(column - 1)];
      grid[row][column] = c == '.' ? 0 : c - '0';
    }
  return grid;
}

// A destination as "c,r" or "c,r x c,r" for a capture over the second square.
std::string text(const board::Destination& d) {
  std::string s = std::to_string(d.column) + "," + std::to_string(d.row);
  // The jumped square is written for captures alone: landing on 4,4 over 3,3 gives "4,4 x 3,3",
  // while a plain step to 3,4 gives "3,4".
  if (d.capture) s += " x " + std::to_string(d.jumped_column) + "," + std::to_string(d.jumped_row);
  return s;
}

// The walk starts at column, row for a chip of the given side. Most drawings leave that start
// square empty, because the expected results depend on the squares beyond it. An empty expected
// list means the direction offers nothing.
struct Case {
  const char* what;
  std::vector<std::string> rows;
  int side, column, row;
  Step step;
  Reach reach;
  Landing landing;
  std::vector<std::string> expected;
};

// Must stay above kCases, which copies it: objects in one source file are initialised in the order
// of their definitions.
const std::vector<std::string> kEmpty(8, "........");

// Men use Reach::one and flying chips Reach::line. For a flight from 1,1 with an opponent on 5,5
// and an own chip on 7,7, the walk lists 2,2, 3,3 and 4,4, then 6,6 as a capture over 5,5, and
// ends at 7,7. Without the chip on 7,7, Landing::all goes on to 7,7 and 8,8, while Landing::first
// stops after 6,6. A second opponent on 6,6 leaves no landing, so just the three plain steps
// remain.
const Case kCases[] = {
    {"a man steps onto an empty neighbour and no further",
     kEmpty,
     1,
     2,
     3,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {"3,4"}},
    {"off the edge there is nothing",
     kEmpty,
     1,
     8,
     3,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {}},
    {"an own chip blocks",
     {"........", "........", "........", "........", "........", "..1.....", "........",
      "........"},
     1,
     2,
     2,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {}},
    {"a man jumps an adjacent opponent onto the square behind it",
     {"........", "........", "........", "........", "........", "..2.....", "........",
      "........"},
     1,
     2,
     2,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {"4,4 x 3,3"}},
    {"no capture when the square behind is taken",
     {"........", "........", "........", "........", "...2....", "..2.....", "........",
      "........"},
     1,
     2,
     2,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {}},
    {"no capture when the opponent stands on the edge",
     {"........", "........", "........", "........", "........", ".......2", "........",
      "........"},
     1,
     7,
     2,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {}},
    {"a backward capture of the second side's man",
     {"........", "........", "........", "...2....", "..1.....", "........", "........",
      "........"},
     2,
     4,
     5,
     board::kDownLeft,
     Reach::one,
     Landing::first,
     {"2,3 x 3,4"}},
    {"a man does not reach a distant opponent",
     {"........", "........", "........", "....2...", "........", "........", "........",
      "........"},
     1,
     2,
     2,
     board::kUpRight,
     Reach::one,
     Landing::first,
     {"3,3"}},
    {"a flying chip crosses the whole empty diagonal",
     kEmpty,
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2", "3,3", "4,4", "5,5", "6,6", "7,7", "8,8"}},
    {"a flying chip stops before an own chip",
     {"........", "........", "........", "........", "........", "..1.....", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2"}},
    {"a flying chip captures at a distance and may stop on every empty square beyond",
     {"........", "........", "........", "....2...", "........", "........", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2", "3,3", "4,4", "6,6 x 5,5", "7,7 x 5,5", "8,8 x 5,5"}},
    {"landings end at the next chip of either side",
     {"........", "......1.", "........", "....2...", "........", "........", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2", "3,3", "4,4", "6,6 x 5,5"}},
    {"with the first landing only, the square directly beyond",
     {"........", "........", "........", "....2...", "........", "........", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::first,
     {"2,2", "3,3", "4,4", "6,6 x 5,5"}},
    {"two opposing chips in a row are never jumped",
     {"........", "........", ".....2..", "....2...", "........", "........", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2", "3,3", "4,4"}},
    {"only the first opposing chip on the diagonal is in reach",
     {"........", "......2.", "........", "....2...", "........", "........", "........",
      "........"},
     1,
     1,
     1,
     board::kUpRight,
     Reach::line,
     Landing::all,
     {"2,2", "3,3", "4,4", "6,6 x 5,5"}},
    {"the second side flies downwards",
     {"2.......", "........", "........", "........", "........", "........", "........",
      "........"},
     2,
     1,
     8,
     board::kDownRight,
     Reach::line,
     Landing::all,
     {"2,7", "3,6", "4,5", "5,4", "6,3", "7,2", "8,1"}},
};

TEST(Walk, DestinationsForEachReachAndLanding) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> found;
    for (const board::Destination& d :
         board::walk(board_of(c.rows), c.side, c.column, c.row, c.step, c.reach, c.landing))
      found.push_back(text(d));
    // Compares order as well as content: destinations must come nearest first.
    EXPECT_EQ(found, c.expected);
  }
}

}  // namespace
