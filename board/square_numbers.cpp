/*
 * Draws the number of each playable square that no chip covers. On each draw, `on_draw` takes the
 * entity of tile (1, 1) as origin and has `taken_squares` mark the squares under chips, going by
 * where the chips are pictured and not by an occupancy table. It then writes the remaining numbers
 * from texts that are built once and kept.
 */
#include "board/square_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/notation.h"
#include "common/globals.h"
#include "engine/canvas.h"

namespace board {
namespace {

constexpr double kSquareSize = 50;
// The number's top left, from the square's centre.
constexpr float kInsetX = -22, kInsetY = -23;

// The dark squares under a chip, by the square nearest to each chip's centre; a chip frozen at
// the end of a match still stands there.
std::array<bool, 64> taken_squares(const engine::World& world, const engine::Entity& corner) {
  const std::vector<engine::TypeId>& chips = common::globals(world).entity_kinds.chips;
  std::array<bool, 64> taken{};
  for (const engine::Entity* e : world.all_entities()) {
    if (std::find(chips.begin(), chips.end(), e->type()) == chips.end()) continue;
    if (!e->active() && !e->pictured_while_inactive) continue;
    // Rounds to the nearest square centre: a chip 110 to the right of the corner tile, with a y 40
    // smaller, gives 2.2 and 0.8, hence column 3, row 2.
    const int column = static_cast<int>(std::lround((e->x - corner.x) / kSquareSize)) + 1;
    const int row = static_cast<int>(std::lround((corner.y - e->y) / kSquareSize)) + 1;
    // A chip outside the board gives a column or row out of range, which must not index `taken`.
    if (on_board(column, row)) taken[square_at(column, row)] = true;
  }
  return taken;
}

const std::array<std::string, 33>& number_texts() {
  // Index 0 stays empty so that a square's number is its index.
  static const std::array<std::string, 33> texts = [] {
    std::array<std::string, 33> t;
    for (int i = 1; i <= 32; ++i) t[static_cast<size_t>(i)] = std::to_string(i);
    return t;
  }();
  return texts;
}

}  // namespace

void SquareNumbers::on_draw(engine::Canvas& canvas) {
  constexpr engine::Rgb kQuiet = 0xB99C7C;
  const common::Globals& g = common::globals(world());
  const engine::Entity* corner = world().get(g.tile[1][1]);
  if (!corner) return;
  const std::array<bool, 64> taken = taken_squares(world(), *corner);
  for (int row = 1; row <= kRows; ++row)
    for (int column : playable_columns(row)) {
      const SquareIndex s = square_at(column, row);
      if (taken[s]) continue;
      const float cx = static_cast<float>(corner->x + kSquareSize * (column - 1));
      const float cy = static_cast<float>(corner->y - kSquareSize * (row - 1));
      canvas.text(engine::Font::font0_13, number_texts()[static_cast<size_t>(square_number(s))],
                  cx + kInsetX, cy + kInsetY, kQuiet, engine::Align::left);
    }
}

}  // namespace board
