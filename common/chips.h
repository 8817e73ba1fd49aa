#pragma once

namespace common {

// Each side's chips at the start; the side that takes the other's last has won.
inline constexpr int kChipsPerSide = 12;

}  // namespace common
