#pragma once
#include "engine/world.h"

namespace tutorial {

// Whether the lessons show the numbered game (or classic dama).
bool numbered_tutorial(const engine::World& world);

// Changes to the other tutorial, with its six pictures.
void switch_variant(engine::World& world);

}  // namespace tutorial
