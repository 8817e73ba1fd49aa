/*
 * Sets up the classic board by passing the player's side, then the computer's, to the shared
 * placement.
 */
#include "opponent/classic_board.h"

#include "classic/setup.h"
#include "opponent/sides.h"

namespace opponent {

void create_chips_dama_bot(engine::World& world) {
  classic::place_classic_chips(world, kDamaPlayer, kDamaComputer);
}

}  // namespace opponent
