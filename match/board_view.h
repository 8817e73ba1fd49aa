#pragma once
#include "board/position.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

// Sets the board of a match of `kind` to `position`: its chips go without their bursts and come
// back in the position's placement order, with its numbers and crowns, and the numbered signs
// take its codes. The chips come back active.
void show_position(engine::World& world, const MatchKind& kind, const board::Position& position);

}  // namespace match
