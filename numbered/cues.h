#pragma once
#include <string>

#include "board/side.h"
#include "engine/number.h"
#include "engine/type_name.h"
#include "engine/world.h"

// Short-lived words over the board that tell a player what just happened.
namespace numbered {

inline constexpr engine::TypeName kCaptureScore{"capture_score"};
inline constexpr engine::TypeName kTouchMoveNote{"touch_move_note"};

// What a capture added, as it floats up from the landing square: the signed amount for + and −
// ("+9", "−1"), the amount and the new score for × and ÷ ("×24 → 26").
std::string capture_score_text(int sign, engine::Fraction amount, engine::Fraction new_score);

// Floats the capture's figure up from (x, y) in the side's colour, for about a second.
void show_capture_score(engine::World& world, const board::Side& side, int sign,
                        engine::Fraction amount, engine::Fraction new_score, double x, double y);

// A press on another chip while one is selected: the touch-move rule, said for a moment.
void show_touch_move_note(engine::World& world);

void register_cues(engine::World& world);

}  // namespace numbered
