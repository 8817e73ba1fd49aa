#pragma once
#include "engine/world.h"

namespace tutorial {

// Registers the lessons' entity types with the world.
void register_types(engine::World& world);

// Adds the lesson screens, each with its buttons and its controller.
void add_screens(engine::World& world);

}  // namespace tutorial
