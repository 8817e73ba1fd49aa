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

// The sum a capture makes ("2 × 1 = 2", "5 ÷ 3 = 1.67", "2 − 4 = −2"), and the side's score
// it leads to ("Score 133").
std::string capture_sum_text(int sign, int capturing, int captured, engine::Fraction amount);
std::string new_score_text(engine::Fraction new_score);

// Floats the capture's sum and the new score up from above (x, y) in the side's colour, on a
// backing, for about a second.
void show_capture_score(engine::World& world, const board::Side& side, int sign, int capturing,
                        int captured, engine::Fraction amount, engine::Fraction new_score, double x,
                        double y);

// A press on another chip while one is selected: the touch-move rule, said for a moment.
void show_touch_move_note(engine::World& world);

void register_cues(engine::World& world);

}  // namespace numbered
