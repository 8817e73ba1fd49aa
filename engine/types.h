#pragma once
#include <cstdint>

namespace engine {

// 0 is "no entity", as every id field starts out.
using EntityId = std::int64_t;
inline constexpr EntityId kNoEntity = 0;

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 480;
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kTimerCount = 12;

// 0xRRGGBB.
using Rgb = std::uint32_t;

}  // namespace engine
