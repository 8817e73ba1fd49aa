/*
 * Implements the greedy choice that both computer players share, leaving the preference among
 * captures to a callback. Captures are tried chip by chip in list order, and the random order
 * matters only when no chip has one.
 */
#include "opponent/greedy.h"

#include <algorithm>

namespace opponent {

std::vector<std::size_t> random_order(std::size_t n, engine::Random& random) {
  std::vector<std::size_t> order;
  order.reserve(n);
  // For n = 3, draws of 2, 2, 0, 1 give the order 2, 0, 1. With n = 0 the loop is skipped, so no
  // draw is made from an empty range.
  while (order.size() < n) {
    const auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(n) - 1));
    if (std::find(order.begin(), order.end(), drawn) == order.end()) order.push_back(drawn);
  }
  return order;
}

std::optional<std::size_t> pick_capture(std::span<const Move> moves, const CapturePick& pick) {
  std::vector<Move> captures;
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!moves[i].capture) continue;
    captures.push_back(moves[i]);
    places.push_back(i);
  }
  if (captures.empty()) return std::nullopt;
  // Turns a place among the captures into a place among all moves: for plain, capture, plain,
  // capture, `places` is 1, 3, so a pick of 1 returns 3.
  return places[pick(captures)];
}

namespace {

std::optional<std::size_t> random_plain_move(std::span<const Move> moves, engine::Random& random) {
  std::vector<std::size_t> plain;
  for (std::size_t i = 0; i < moves.size(); ++i)
    if (!moves[i].capture) plain.push_back(i);
  if (plain.empty()) return std::nullopt;
  return plain[random.range(0, static_cast<int>(plain.size()) - 1)];
}

}  // namespace

std::optional<Choice> greedy_choice(std::span<const ChipMoves> chips, const CapturePick& pick,
                                    engine::Random& random) {
  const std::vector<std::size_t> order = random_order(chips.size(), random);
  for (std::size_t chip = 0; chip < chips.size(); ++chip)
    if (auto move = pick_capture(chips[chip], pick)) return Choice{chip, *move};
  for (std::size_t chip : order)
    if (auto move = random_plain_move(chips[chip], random)) return Choice{chip, *move};
  return std::nullopt;
}

}  // namespace opponent
