/*
 * Turns a difficulty level into a preference between landing signs and runs the shared greedy
 * choice with it.
 */
#include "opponent/numbered_choice.h"

namespace opponent {

std::size_t preferred_capture(std::span<const Move> captures, SignPreference preference) {
  for (std::size_t i = 0; i < captures.size(); ++i)
    if (captures[i].sign == preference.first) return i;
  // Runs backwards to find the last match. Preferring × then +, captures on +, −, + give place 2,
  // while +, ×, + stop in the loop above at place 1.
  for (std::size_t i = captures.size(); i-- > 0;)
    if (captures[i].sign == preference.last) return i;
  return 0;
}

const Difficulty& difficulty(int level) {
  for (const Difficulty& d : kDifficulties)
    if (d.level == level) return d;
  return kDifficulties[1];
}

namespace {

CapturePick preferring(SignPreference preference) {
  // Captures the preference by value, since the returned function outlives this parameter.
  return [preference](std::span<const Move> captures) {
    return preferred_capture(captures, preference);
  };
}

}  // namespace

std::optional<Choice> choose_turn_move(std::span<const ChipMoves> chips, int level,
                                       engine::Random& random) {
  return greedy_choice(chips, preferring(difficulty(level).preference), random);
}

std::optional<std::size_t> choose_continuation(std::span<const Move> moves) {
  return pick_capture(moves, preferring(kContinuationPreference));
}

}  // namespace opponent
