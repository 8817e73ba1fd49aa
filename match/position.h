#pragma once
#include "board/position.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

// The rules core's position of a match of `kind` as its board stands: its chips in placement
// order, their numbers and crowns, the signs, the globals' scores and counts, the side to move.
// No series is under way in it.
board::Position read_position(const engine::World& world, const MatchKind& kind);

}  // namespace match
