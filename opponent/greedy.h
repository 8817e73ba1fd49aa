#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/random.h"

namespace opponent {

// One destination of a computer chip.
struct Move {
  int column = 0, row = 0;
  bool capture = false;
  int sign = 0;  // the landing square's operator code, in games that have signs
};

// One chip's destinations, in the order its lights are made.
using ChipMoves = std::vector<Move>;

// The chosen chip, by its place in the computer's chip list, and its chosen destination.
struct Choice {
  std::size_t chip = 0;
  std::size_t move = 0;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// Picks one of a chip's captures, given in their order; returns its place among them.
using CapturePick = std::function<std::size_t(std::span<const Move> captures)>;

// A random order of 0 to n - 1: each place draws uniformly from the whole range and redraws
// until it hits a number not yet taken.
std::vector<std::size_t> random_order(std::size_t n, engine::Random& random);

// The one-move greedy player. The first chip in list order that can capture does so, with the
// capture `pick` prefers; otherwise the first chip in a random order that has a plain move
// makes one of them, drawn uniformly. Nothing when no chip can move. The random order is drawn
// every turn, a capture or not, so a seeded run repeats its draws exactly.
std::optional<Choice> greedy_choice(std::span<const ChipMoves> chips, const CapturePick& pick,
                                    engine::Random& random);

// The capture `pick` prefers among a chip's destinations (plain ones are passed over);
// nothing when it has no capture.
std::optional<std::size_t> pick_capture(std::span<const Move> moves, const CapturePick& pick);

}  // namespace opponent
