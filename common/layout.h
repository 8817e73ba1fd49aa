#pragma once
#include "engine/types.h"

namespace common {

inline constexpr double kMidX = engine::kScreenWidth / 2.0;
inline constexpr double kMidY = engine::kScreenHeight / 2.0;

// Drawing depths shared by several layers: greater depths are drawn first.
inline constexpr int kMenuDepth = 0;      // menu buttons, on the backdrop
inline constexpr int kBannerDepth = -20;  // turn banners and end-turn buttons, over the board
// The overlay `white` and everything laid over it: dialogs use this depth and, created after
// the overlay, lie on top of it.
inline constexpr int kOverlayDepth = -100;

// How far buttons grow while held.
inline constexpr double kGrowth = 1.25;
inline constexpr double kSmallGrowth = 1.05;  // the pause buttons and end_game

}  // namespace common
