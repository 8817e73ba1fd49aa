#pragma once
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

// The state after the last frame run, as the automation's `dump` prints it, with the sounds
// started since the last dump.
nlohmann::ordered_json dump_world(const engine::World& world,
                                  const std::deque<engine::SoundStarted>& sounds);

}  // namespace app
