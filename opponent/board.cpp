/*
 * Sets up the match against the computer by giving its own sign type and sides to the shared
 * numbered set-up.
 */
#include "opponent/board.h"

#include "common/globals.h"
#include "numbered/setup.h"
#include "opponent/numbered_choice.h"
#include "opponent/sides.h"

namespace opponent {

const numbered::NumberedBoard kSinglePlayerBoard{kOperatorBot};

void create_chips_bot(engine::World& world) {
  // One flag serves both draws: layout and numbers are random together or both fixed.
  const bool random = difficulty(common::globals(world).difficulty).random_board;
  numbered::place_numbered_board(world, {kOperatorBot, &kPlayer, &kComputer, random, random});
}

}  // namespace opponent
