/*
 * Gives the greedy player a capture preference that ignores every property of a capture, so list
 * order settles it.
 */
#include "opponent/classic_choice.h"

namespace opponent {
namespace {

// Index 0 is valid just when there is a capture.
std::size_t first_found(std::span<const Move> /*captures*/) { return 0; }

}  // namespace

std::optional<Choice> classic_choice(std::span<const ChipMoves> chips, engine::Random& random) {
  return greedy_choice(chips, first_found, random);
}

std::optional<std::size_t> classic_continuation(std::span<const Move> moves) {
  return pick_capture(moves, first_found);
}

}  // namespace opponent
