#pragma once
#include "engine/world.h"

namespace opponent {

// Places the player's twelve men on rows 1 to 3 and the computer's on rows 6 to 8.
void create_chips_dama_bot(engine::World& world);

}  // namespace opponent
