#pragma once
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kNullDama{"null_dama"};

// The two-player classic match on `rm_dama_game1`: the shared flow with the turn passing when
// its banner ends, after the compulsory-capture scan, and the capture counts drawn.
extern const MatchKind kTwoPlayerClassic;

void register_classic_match(engine::World& world);

}  // namespace match
