#pragma once
#include "board/cursor.h"

namespace match {

// The board cursor in a match: it starts on the chip whose lights stand, else on the first chip
// of the side to move that can move, and names the chip under it with its moves.
extern const board::CursorRules kMatchCursor;

}  // namespace match
