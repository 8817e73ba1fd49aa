#pragma once
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

// The state after the last frame run, as the automation's `dump` prints it. Takes the sounds
// started since the last dump.
nlohmann::ordered_json dump_world(engine::World& world);

}  // namespace app
