#pragma once
#include <algorithm>
#include <array>

#include "engine/number.h"

namespace match {

// The five best winning scores of the run, best first.
using TopFive = std::array<engine::Fraction, 5>;

// Enters a score below every entry it does not beat, so a tie goes below the older score; a
// score that beats none of them enters nowhere.
inline TopFive with_entry(TopFive list, engine::Fraction score) {
  const auto place = std::find_if(list.begin(), list.end(),
                                  [&](const engine::Fraction& entry) { return score > entry; });
  if (place == list.end()) return list;
  std::move_backward(place, list.end() - 1, list.end());
  *place = score;
  return list;
}

}  // namespace match
