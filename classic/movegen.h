#pragma once
#include <array>
#include <string_view>

#include "board/scan.h"
#include "classic/sides.h"

namespace classic {

// The directions a chip's four generators look in, in their order: a man up-right, up-left,
// down-right, down-left; a crowned chip up-right, up-left, down-left, down-right. The first
// capture the computer finds is the first of these that has one.
inline constexpr std::array<board::Step, 4> kManOrder{board::kUpRight, board::kUpLeft,
                                                      board::kDownRight, board::kDownLeft};
inline constexpr std::array<board::Step, 4> kCrownedOrder{board::kUpRight, board::kUpLeft,
                                                          board::kDownLeft, board::kDownRight};

// What one side's generators allow: a man's move generators ahead and behind and its
// continuation, a crowned chip's move generators and continuation.
struct Policies {
  board::Policy man_ahead, man_behind, man_further, crowned_move, crowned_further;
};

// Plain moves only while capture is not compulsory. A capture found at the start of a move
// raises `capture_shown`, the compulsory-capture scan's answer; one found after a capture raises
// `touch_move` and counts in `moves`, which tells the light whether the series goes on.
inline constexpr Policies kCompulsoryCapture{
    .man_ahead = {board::Reach::one, board::Landing::first, board::Plain::unless_compulsory, true,
                  nullptr, &Globals::capture_shown},
    .man_behind = {board::Reach::one, board::Landing::first, board::Plain::never, true, nullptr,
                   &Globals::capture_shown},
    .man_further = {board::Reach::one, board::Landing::first, board::Plain::never, true, nullptr,
                    &Globals::touch_move},
    .crowned_move = {board::Reach::line, board::Landing::all, board::Plain::unless_compulsory,
                     false, nullptr, &Globals::capture_shown},
    .crowned_further = {board::Reach::line, board::Landing::all, board::Plain::never, true, nullptr,
                        &Globals::touch_move},
};

// The names of one side's generators, each four in their directions' order.
struct FamilyNames {
  std::array<std::string_view, 4> man, man_further, crowned, crowned_further;
};

// One side of a classic board: its row, what its generators allow and their names.
struct SideRules {
  const board::Side* side;
  Policies policies;
  FamilyNames names;
};

// Per side: a man's four move generators, its four continuations, then a crowned chip's.
using ClassicGenerators = board::GeneratorTable<32>;
using ClassicCallOrders = std::array<board::CallOrder, 12>;

constexpr ClassicGenerators classic_generators(const SideRules& first, const SideRules& second) {
  ClassicGenerators table{};
  size_t i = 0;
  for (const SideRules* rules : {&first, &second}) {
    const board::Side* side = rules->side;
    const Policies& p = rules->policies;
    const FamilyNames& n = rules->names;
    const auto ahead = [side](board::Step step) { return (step.dr > 0) == (side->far_row > 1); };
    for (size_t d = 0; d < 4; ++d) {
      const board::Step step = kManOrder[d];
      table.rows[i + d] = {n.man[d], side, step, ahead(step) ? p.man_ahead : p.man_behind};
      table.rows[i + 4 + d] = {n.man_further[d], side, step, p.man_further};
      table.rows[i + 8 + d] = {n.crowned[d], side, kCrownedOrder[d], p.crowned_move};
      table.rows[i + 12 + d] = {n.crowned_further[d], side, kCrownedOrder[d], p.crowned_further};
    }
    i += 16;
  }
  return table;
}

// Selection and the hand-over check run a chip's move generators; a capture its continuation.
constexpr ClassicCallOrders classic_call_orders(const ClassicGenerators& table) {
  ClassicCallOrders orders{};
  size_t k = 0;
  for (size_t first = 0; first < table.rows.size(); first += 4) {
    const size_t family = first % 16 / 4;  // man, man's continuation, crowned, its continuation
    const std::array<const board::Generator*, 4> members{
        &table.rows[first], &table.rows[first + 1], &table.rows[first + 2], &table.rows[first + 3]};
    const board::Side* side = table.rows[first].side;
    const bool crowned = family >= 2;
    if (family % 2 == 1) {
      orders[k++] = {board::Situation::continuation, side, crowned, members};
      continue;
    }
    orders[k++] = {board::Situation::selection, side, crowned, members};
    orders[k++] = {board::Situation::handover, side, crowned, members};
  }
  return orders;
}

}  // namespace classic
