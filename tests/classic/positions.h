/*
 * Supplies a fixed table of small board set-ups, each with a script of presses and the lights
 * expected after every one. A Case draws the board, names the side to move and sets the capture
 * flag; its steps then follow one another on that one board, so a step has meaning only after
 * those before it. The expected lights are built with plain() and take() as
 * classic_reference::Move values, the type the reference rules return. The lists are not all in
 * Move's sorting order, so a comparison has to allow for that.
 */
#pragma once
// Hand-made positions for what random play rarely reaches, each with the lights a player must
// see after every press. Both the reference rules and the game are held to this table.
#include <array>
#include <string_view>
#include <vector>

#include "tests/classic/reference.h"

namespace classic_positions {

using classic_reference::Move;
using classic_reference::Square;

// The taken square stays at its default (0,0), which lies off the board. Move's equality compares
// that field even when nothing is captured, so a plain move has to carry the same default here as
// in the reference rules.
inline Move plain(int column, int row) { return {{column, row}, false, {}}; }
// The landing square comes first, the captured chip's square second: take(6, 3, 5, 4) takes the
// chip on (5,4) and lands on (6,3). Both are needed because a crowned chip may land further off.
// From (1,2), take(5, 6, 4, 5) and take(6, 7, 4, 5) capture the same chip with different landings,
// so the victim cannot be worked out from the landing alone.
inline Move take(int column, int row, int taken_column, int taken_row) {
  return {{column, row}, true, {taken_column, taken_row}};
}

// A press on a chip selects it; a press on a lit square plays that light and, once the chip has
// arrived, shows what the side to move may press next (nothing: the turn is over).
struct Step {
  // Column first, then row. In the series of four captures, (2,1) selects a man and (4,3) plays
  // its light; the next press, (8,1), is on another chip of the same side and must still show the
  // series' own capture, take(6, 5, 5, 4).
  Square press;
  // An empty list is an expectation too: nothing may be lit. It stands both for a selected chip
  // that cannot move, such as the man on (2,3) when only captures count, and for a played light
  // that ends the turn.
  std::vector<Move> shown;
  // Left false where a chip is merely selected, even a crowned one, so it says nothing about those
  // steps. In the row where a man captures onto (5,8), the flag is true there although the light
  // that follows, take(7, 6, 6, 7), is still a man's short jump. The flying captures, (3,2) and
  // (2,1), appear only after the next landing, on (7,6).
  bool crowned_after = false;  // for a played light: the chip is crowned once it has arrived
};

// One row of the table. The side to move and the flag are stated outright, because a position in
// the middle of a match cannot tell them.
struct Case {
  // A view, so the text must outlive the table; string literals do.
  std::string_view name;
  // String i is row 8 - i, and character j is column j + 1. Playable squares are those whose row
  // and column add up to an odd number, so even rows start with a dot and odd rows with a space.
  // parse() throws when a piece stands on any other square, which catches a row shifted by one
  // character.
  std::array<std::string_view, 8> rows;  // row 8 first: . empty, x X side 1, o O side 2
  int to_move;
  // Not derived from the drawing. The first two rows use the same board, where the man on (2,3)
  // has no capture: with false it shows (1,4) and (3,4), with true nothing. With false, captures
  // are offered beside the plain moves.
  bool compulsory;
  std::vector<Step> steps;
};

// Built on the first call and shared by every caller after it, so the rows must stay independent
// of one another. To check a row, follow its diagonals by hand after each capture. In the row
// about emptied squares, the crowned chip leaves (3,4), takes (5,6) and lands on (6,7). Looking
// back down that diagonal, (5,6), (4,5) and (3,4) are now empty, the chip on (2,3) comes next and
// (1,2) behind it is free, which gives take(1, 2, 2, 3).
inline const std::vector<Case>& cases() {
  // Columns 1 to 8 from left to right, rows numbered on the right.
  // clang-format off
  static const std::vector<Case> table = {
      {"man steps forward",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " x . . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, false,
       {{{2, 3}, {plain(1, 4), plain(3, 4)}}}},
      {"man has nothing while capture is compulsory elsewhere",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " x . . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, true,
       {{{2, 3}, {}}}},
      {"second side's man steps down",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". o . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " x . . .",  // 1
       },
       2, false,
       {{{3, 6}, {plain(2, 5), plain(4, 5)}}}},
      {"man captures backwards, compulsory or not",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . x . .",  // 5
        ". . o . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, false,
       {{{4, 5}, {plain(3, 6), plain(5, 6), take(6, 3, 5, 4)}}}},
      {"man's backward capture while compulsory",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . x . .",  // 5
        ". . o . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, true,
       {{{4, 5}, {take(6, 3, 5, 4)}}}},
      {"man cannot jump a chip with another behind it, nor off the board",
       {
        ". . . . ",  // 8
        " . o . .",  // 7
        "o o . . ",  // 6
        " x . . .",  // 5
        ". o . . ",  // 4
        " . x . .",  // 3
        ". . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{2, 5}, {}}}},
      {"crowned chip flies on an empty board",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " X . . o",  // 1
       },
       1, false,
       {{{2, 1}, {plain(1, 2), plain(3, 2), plain(4, 3), plain(5, 4), plain(6, 5), plain(7, 6), plain(8, 7)}}}},
      {"crowned chip stops short of its own chip",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " . x . .",  // 3
        ". . . . ",  // 2
        " X . . o",  // 1
       },
       1, false,
       {{{2, 1}, {plain(1, 2), plain(3, 2)}}}},
      {"crowned capture at a distance, one landing before its own chip",
       {
        ". . . . ",  // 8
        " . . x .",  // 7
        ". . . . ",  // 6
        " . o . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1), plain(2, 3), plain(3, 4), take(5, 6, 4, 5)}}}},
      {"crowned capture at a distance, two landings before the edge chip",
       {
        ". . . o ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . o . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " x . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 3), plain(3, 4), take(5, 6, 4, 5), take(6, 7, 4, 5)}}}},
      {"the same two landings alone while compulsory",
       {
        ". . . o ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . o . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " x . . .",  // 1
       },
       1, true,
       {{{1, 2}, {take(5, 6, 4, 5), take(6, 7, 4, 5)}}}},
      {"crowned capture with three landings",
       {
        ". . . o ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". o . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, true,
       {{{1, 2}, {take(4, 5, 3, 4), take(5, 6, 3, 4), take(6, 7, 3, 4)}}}},
      {"crowned chip cannot capture past its own chip",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . o . ",  // 6
        " . . . .",  // 5
        ". x . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . o",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1), plain(2, 3)}}}},
      {"crowned chip cannot capture with its own chip right behind the target",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . x . .",  // 5
        ". o . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1), plain(2, 3)}}}},
      {"crowned chip cannot jump two opposing chips in a row",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . o . .",  // 5
        ". o . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1), plain(2, 3)}}}},
      {"crowned chip next to a target with the square behind it occupied",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". o . . ",  // 4
        " o . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1)}}}},
      {"opposing chip on the edge: plain lights up to it, no capture",
       {
        ". . . o ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{1, 2}, {plain(2, 1), plain(2, 3), plain(3, 4), plain(4, 5), plain(5, 6), plain(6, 7)}}}},
      {"second side's crowned chip captures at a distance",
       {
        ". . . O ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . x . .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " . . . x",  // 1
       },
       2, true,
       {{{7, 8}, {take(3, 4, 4, 5), take(2, 3, 4, 5), take(1, 2, 4, 5)}}}},
      {"man's series of four captures turning corners, deaf to its other chip",
       {
        ". . . o ",  // 8
        " . . . .",  // 7
        ". o o . ",  // 6
        " . . . .",  // 5
        ". . o . ",  // 4
        " . . . .",  // 3
        ". o . . ",  // 2
        " x . . x",  // 1
       },
       1, true,
       {{{2, 1}, {take(4, 3, 3, 2)}},
        {{4, 3}, {take(6, 5, 5, 4)}},
        {{8, 1}, {take(6, 5, 5, 4)}},
        {{6, 5}, {take(4, 7, 5, 6)}},
        {{4, 7}, {take(2, 5, 3, 6)}},
        {{2, 5}, {}}}},
      {"crowned chip takes a second chip further along the same line",
       {
        ". . . . ",  // 8
        " . . o .",  // 7
        ". . . . ",  // 6
        " . . . .",  // 5
        ". o . . ",  // 4
        " . . . .",  // 3
        "X . . . ",  // 2
        " . . . o",  // 1
       },
       1, true,
       {{{1, 2}, {take(4, 5, 3, 4), take(5, 6, 3, 4)}},
        {{4, 5}, {take(7, 8, 6, 7)}, true},
        {{7, 8}, {}, true}}},
      {"crowned chip crosses the squares it has just emptied",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . o . ",  // 6
        " . . . .",  // 5
        ". X . . ",  // 4
        " o . . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, true,
       {{{3, 4}, {take(1, 2, 2, 3), take(6, 7, 5, 6), take(7, 8, 5, 6)}},
        {{6, 7}, {take(1, 2, 2, 3)}, true},
        {{1, 2}, {}, true}}},
      {"man captures onto the far row, goes on as a man, then as a crowned chip",
       {
        ". . . . ",  // 8
        " . o o .",  // 7
        ". x . . ",  // 6
        " . . . .",  // 5
        ". . . . ",  // 4
        " . o . .",  // 3
        ". . . . ",  // 2
        " . . . o",  // 1
       },
       1, true,
       {{{3, 6}, {take(5, 8, 4, 7)}},
        {{5, 8}, {take(7, 6, 6, 7)}, true},
        {{7, 6}, {take(3, 2, 4, 3), take(2, 1, 4, 3)}, true},
        {{3, 2}, {}, true}}},
      {"man reaches the far row by a plain move",
       {
        ". . . . ",  // 8
        " x . . .",  // 7
        ". . . . ",  // 6
        " . . o .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        ". . . . ",  // 2
        " . . . .",  // 1
       },
       1, false,
       {{{2, 7}, {plain(1, 8), plain(3, 8)}},
        {{3, 8}, {}, true}}},
      {"second side's man reaches row 1",
       {
        ". . . . ",  // 8
        " . . . .",  // 7
        ". . . . ",  // 6
        " . . x .",  // 5
        ". . . . ",  // 4
        " . . . .",  // 3
        ". o . . ",  // 2
        " . . . .",  // 1
       },
       2, false,
       {{{3, 2}, {plain(2, 1), plain(4, 1)}},
        {{2, 1}, {}, true}}},
  };
  // clang-format on
  return table;
}

}  // namespace classic_positions
