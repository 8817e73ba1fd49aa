#pragma once
#include <optional>

#include "board/position.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace match {

inline constexpr engine::TypeName kHint{"hint"};
// Frame 0 rings the chip to move, frame 1 the square it goes to.
inline constexpr engine::TypeName kHintMarker{"hint_marker"};

// How long the markers of a hint stand.
inline constexpr int kHintFrames = 180;

// The first step of the turn the looking-ahead search finds best for the side to move, within a
// small budget; none when that side has no move.
std::optional<board::Move> hint_for(const board::Position& position);

void register_hint(engine::World& world);

}  // namespace match
