#pragma once
#include "engine/world.h"

namespace classic {

// Registers this subsystem's entity types with the world.
void register_types(engine::World& world);

}  // namespace classic
