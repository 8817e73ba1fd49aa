/*
 * Plays every row of the position table on the game itself, laying out each case in a newly
 * entered match and handing the table's runner an adapter for presses, lights and chips.
 */
#include "tests/classic/fixture.h"
#include "tests/classic/table_runner.h"

namespace {

using classic_reference::Move;
using classic_reference::Square;

class HandMadePositions : public classic_test::ClassicMatch {
 protected:
  // The game pressed like a board: each press runs until every chip stands still.
  class GameBoard {
   public:
    GameBoard(HandMadePositions& match, int to_move) : match_(match), side_(to_move) {}

    bool occupied(Square s) { return match_.g().grid[s.row][s.column] != 0; }
    bool crowned(Square s) {
      const board::Chip* chip = match_.chip_on(s);
      return chip && chip->crowned();
    }
    // The side stays the one that opened the case, since no row of the table goes on to the
    // opponent's turn.
    std::vector<Move> shown() { return match_.lights_of(side_); }
    void press(Square s) {
      match_.press(s);
      match_.settle();
    }

   private:
    HandMadePositions& match_;
    int side_;
  };
};

TEST_F(HandMadePositions, EachShowsTheLightsItsRowExpects) {
  for (const classic_positions::Case& c : classic_positions::cases()) {
    SCOPED_TRACE(c.name);
    enter_match();
    lay_out(classic_reference::parse(c.rows), c.to_move, c.compulsory);
    GameBoard board(*this, c.to_move);
    classic_positions::run_case(c, board);
  }
}

}  // namespace
