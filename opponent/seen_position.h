#pragma once
#include <optional>

#include "board/position.h"
#include "board/side.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace opponent {

// What the board of a match against the computer shows, as the rules core's position at the
// start of the computer's turn: both sides' chips with their numbers and crowns, the signs, the
// scores and the capture counts.
board::Position seen_position(const engine::World& world, board::Game game,
                              const board::Side& player, const board::Side& computer,
                              std::optional<engine::TypeName> signs);

}  // namespace opponent
