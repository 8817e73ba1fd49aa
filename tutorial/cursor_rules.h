#pragma once
#include "board/cursor.h"

namespace tutorial {

// The board cursor in a lesson: it starts on the learner's chip and names the chip under it,
// with the lights that stand for the learner's.
extern const board::CursorRules kLessonCursor;

}  // namespace tutorial
