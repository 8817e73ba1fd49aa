#pragma once
#include "engine/world.h"

namespace frontend {

// The start-up screen's name.
inline constexpr const char* kStartScreen = "rm_start";

// Registers the front end's entity types with the world.
void register_types(engine::World& world);

// Adds every screen of the game, with its backdrops and entities.
void add_screens(engine::World& world);

}  // namespace frontend
