#pragma once
#include <algorithm>
#include <array>
#include <optional>

#include "engine/number.h"

namespace match {

// The five best winning scores of the run, best first.
using TopFive = std::array<engine::Fraction, 5>;

// Where a score enters: below every entry it does not beat, so a tie goes below the older
// score; nowhere when it beats none of them.
inline std::optional<std::size_t> entry_place(const TopFive& list, engine::Fraction score) {
  const auto place = std::find_if(list.begin(), list.end(),
                                  [&](const engine::Fraction& entry) { return score > entry; });
  if (place == list.end()) return std::nullopt;
  return static_cast<std::size_t>(place - list.begin());
}

// Puts `value` at `place`, moving the entries below it down and the last one out.
template <class T>
void insert_entry(std::array<T, 5>& list, std::size_t place, T value) {
  std::move_backward(list.begin() + static_cast<std::ptrdiff_t>(place), list.end() - 1, list.end());
  list[place] = std::move(value);
}

inline TopFive with_entry(TopFive list, engine::Fraction score) {
  if (const std::optional<std::size_t> place = entry_place(list, score))
    insert_entry(list, *place, score);
  return list;
}

}  // namespace match
