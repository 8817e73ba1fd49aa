#pragma once
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

// The `moves` line: every step the side to move may press now, in the order its lights are made,
// as {"moves":[{"from":[c,r],"to":[c,r],"captures":[c,r] or null}, ..., {"end_turn":true}]};
// on a lesson screen the lesson's own lights; empty where nothing can be pressed.
nlohmann::ordered_json moves_json(const engine::World& world);

}  // namespace app
