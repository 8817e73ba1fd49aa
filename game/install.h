#pragma once
#include <memory>

#include "engine/world.h"

namespace game {

// The start-up screen's name.
inline constexpr const char* kStartScreen = "rm_start";

// A world holding the whole game: pictures, every entity type, every screen and the globals.
// It has not been started yet.
std::unique_ptr<engine::World> make_world();

}  // namespace game
