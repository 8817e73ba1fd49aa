#pragma once
#include <functional>

#include "engine/world.h"

namespace frontend {

// Once the start-up is over, `then` runs in place of the way to the home screen: what the
// command line asked for. Only while the start-up screen stands.
void after_start_up(engine::World& world, std::function<void(engine::World&)> then);

}  // namespace frontend
