#pragma once
#include "common/keys.h"
#include "engine/world.h"

namespace tutorial {

// Clicks the lesson button the key stands for (Escape the back arrow, Page Up previous, Page
// Down next); false if the key means nothing on this screen.
bool on_key(engine::World& world, common::Key key);

}  // namespace tutorial
