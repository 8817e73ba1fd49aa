/*
 * Adds the board's entity types to a world, each with a depth, then passes the same world to
 * `register_cursor` for the cursor's part.
 */
#include "board/register.h"

#include "board/board.h"
#include "board/cursor.h"
#include "board/square_numbers.h"

namespace board {

void register_types(engine::World& world) {
  world.add_type<Square>(kGrid, "grid", kSquareDepth);
  world.add_type<engine::Entity>(kActiveChip, "active_chip", kMarkerDepth);
  world.add_type<engine::Entity>(kLastMove, "last_move", kLastMoveDepth);
  world.add_type<SquareNumbers>(kSquareNumbers, "", kSquareNumberDepth);
  register_cursor(world);
}

}  // namespace board
