#pragma once
#include "common/keys.h"
#include "engine/world.h"

namespace frontend {

using common::Key;

// Clicks the on-screen button the key stands for on the current screen, as the mouse would
// on the next frame, so a key changes nothing a click could not. False if the key means
// nothing here.
bool on_key(engine::World& world, Key key);

}  // namespace frontend
