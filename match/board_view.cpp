/*
 * Rebuilds the chips of a match on screen from a position: the old chips go, the grid is emptied,
 * and the position's chips are placed anew. The signs are not rebuilt but only change their frame.
 */
#include "match/board_view.h"

#include <optional>

#include "board/board.h"
#include "board/chip.h"
#include "common/globals.h"
#include "numbered/pieces.h"

namespace match {
namespace {

// The signs stand where they were laid; they take the position's codes.
void show_signs(engine::World& world, engine::TypeName sign, const board::Position& p) {
  const common::Globals& g = common::globals(world);
  for (int row = 1; row <= board::kRows; ++row)
    for (int column : board::playable_columns(row)) {
      const engine::Entity* square = world.get(g.tile[row][column]);
      if (engine::Entity* s = square ? world.find_at(sign, square->x, square->y) : nullptr)
        s->frame = p.sign[board::square_at(column, row)];
    }
}

}  // namespace

// Frozen chips are taken off too: they are found once their side is active again.
void show_position(engine::World& world, const MatchKind& kind, const board::Position& p) {
  std::optional<engine::TypeName> sign;
  for (const board::Side* side : {kind.first, kind.second}) {
    world.activate(side->chip_type);
    for (engine::Entity* e : world.list(side->chip_type)) {
      auto& chip = static_cast<board::Chip&>(*e);
      // The sign type is known only through a numbered chip, so it has to be picked up before the
      // chips go. If none is found, the signs keep their frames.
      if (const auto* numbered = dynamic_cast<const numbered::NumberedChip*>(&chip))
        sign = numbered->numbered_board().sign;
      chip.remove_quietly();
    }
  }
  common::Globals& g = common::globals(world);
  for (auto& row : g.grid) row.fill(board::kEmpty);
  // Placement follows the list's order; entries without a square are passed over.
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& c = p.chips[static_cast<size_t>(i)];
    if (c.square == board::kNoSquare) continue;
    const board::Side& side = c.side == kind.first->code ? *kind.first : *kind.second;
    board::Chip& chip = board::place_chip(
        world, side, board::square(world, board::column_of(c.square), board::row_of(c.square)));
    // The frame is the chip's number, so it is set once place_chip has made the chip.
    if (p.game == board::Game::numbered) chip.frame = c.number;
    if (c.crowned) chip.crown();
  }
  if (sign) show_signs(world, *sign, p);
}

}  // namespace match
