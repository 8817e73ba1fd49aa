#pragma once
#include <memory>

#include "engine/world.h"

namespace app {

// A world holding the whole game: pictures, every entity type, every screen and the globals.
// It has not been started yet; it starts on `frontend::kStartScreen`.
std::unique_ptr<engine::World> make_world();

// The mouse or a touch is in use: the keyboard's focus ring and board cursor hide until the
// next key that moves them.
void pointer_in_use(engine::World& world);

}  // namespace app
