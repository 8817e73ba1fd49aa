#pragma once
#include "engine/world.h"

namespace match {

// Result frames of the `result` picture, shared by every match.
inline constexpr int kFirstSideWins = 0;
inline constexpr int kSecondSideWins = 1;
inline constexpr int kPlayerWins = 2;
inline constexpr int kComputerWins = 3;
inline constexpr int kDraw = 4;

// Drawing depth of the overlay `white` and of everything laid over it: dialogs must use this
// depth (or a smaller one) and be created after the overlay to appear on top of it.
inline constexpr int kOverlayDepth = -100;

// The results of a two-player numbered match, laid on an overlay that is already there:
// `result` with the given frame, the winner's score line (`p1_score` for frame 0, `p2_score`
// for frame 1, none for a draw) and the buttons `playagain_multi` and `backmenu_multi`.
// The surrender dialog calls it over the pause's overlay.
void show_results(engine::World& world, int result_frame);

// Registers `white`, `result`, `p1_score`, `p2_score`, `playagain_multi` and `backmenu_multi`.
void register_results(engine::World& world);

}  // namespace match
