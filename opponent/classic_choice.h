#pragma once
#include <optional>
#include <span>

#include "engine/random.h"
#include "opponent/greedy.h"

namespace opponent {

// `global.dama_level` of the classic computer that looks ahead; 0 is the built-in one.
inline constexpr int kDamaExpertLevel = 1;

// The classic computer's move: the first chip in list order that can capture makes the first
// capture it finds; otherwise a chip in a random order makes one of its plain moves, drawn
// uniformly. Nothing else is weighed.
std::optional<Choice> classic_choice(std::span<const ChipMoves> chips, engine::Random& random);

// After a capture, the first further capture found; nothing when there is none.
std::optional<std::size_t> classic_continuation(std::span<const Move> moves);

}  // namespace opponent
