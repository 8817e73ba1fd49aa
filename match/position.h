#pragma once
#include "board/position.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

// The rules core's position of a match of `kind` as its board stands: its chips in placement
// order, their numbers and crowns, the signs, the globals' scores and counts, the side to move.
// No series is under way in it.
board::Position read_position(const engine::World& world, const MatchKind& kind);

// Whether the board of a match of `kind` shows `position`: the same chips on the same squares
// with their numbers and crowns (a man still on its way to its far row is crowned by the core
// already), the same signs, scores and counts. It does not once a board has been laid out by
// hand, or a score or count set, since the core last read it.
bool board_shows(const engine::World& world, const MatchKind& kind,
                 const board::Position& position);

}  // namespace match
