#pragma once
#include <string_view>

namespace numbered {

// The controller of the two-player numbered match, whose timers the pieces arm.
inline constexpr std::string_view kController = "game_null";

// The controller's timers.
enum ControllerTimer {
  kTick = 0,
  kFirstSideWinsTimer = 1,
  kSecondSideWinsTimer = 2,
  kDrawTimer = 3,
  kEndTurnButtonTimer = 4,
  kHandOverTimer = 5,
  kFirstBannerTimer = 8,
  kSecondBannerTimer = 9,
  kBannerEndTimer = 10,
};

inline constexpr int kOneSecond = 60;  // frames

}  // namespace numbered
