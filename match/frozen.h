#pragma once
#include "engine/type_name.h"
#include "match/hint.h"
#include "match/move_list.h"

namespace match {

// What a pause and the end of a match freeze in every kind of match besides its own pieces: the
// move list, and a hint's markers, whose time stops with the clocks.
inline constexpr engine::TypeName kFrozenInEveryKind[] = {kMoveList, kMoveListPanel, kMoveListUp,
                                                          kMoveListDown, kHintMarker};

}  // namespace match
