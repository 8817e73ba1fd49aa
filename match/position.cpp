/*
 * Reads a match's entities and globals into the rules core's plain board::Position, and compares a
 * position held elsewhere with a fresh reading. Nothing in the world is changed by either. Chips
 * enter the position as the first side's list and then the second's, so an index in it depends on
 * that order, and the comparison goes by square instead.
 */
#include "match/position.h"

#include "board/board.h"
#include "board/chip.h"
#include "common/globals.h"
#include "numbered/pieces.h"

namespace match {
namespace {

// The numbered board's signs, by the type its chips find them by.
void read_signs(const engine::World& world, const numbered::NumberedChip& chip,
                board::Position& p) {
  const common::Globals& g = common::globals(world);
  for (int row = 1; row <= board::kRows; ++row)
    for (int column : board::playable_columns(row)) {
      // A sign has no link to its square: it is looked up at the tile's own coordinates, and its
      // frame is the value kept. A square without a tile or sign is left as the position began.
      const engine::Entity* square = world.get(g.tile[row][column]);
      const engine::Entity* sign =
          square ? world.find_at(chip.numbered_board().sign, square->x, square->y) : nullptr;
      if (sign) p.sign[board::square_at(column, row)] = static_cast<std::uint8_t>(sign->frame);
    }
}

}  // namespace

board::Position read_position(const engine::World& world, const MatchKind& kind) {
  const common::Globals& g = common::globals(world);
  board::Position p;
  p.game = kind.first->score ? board::Game::numbered : board::Game::classic;
  // Only a kind's second side can be the computer here; 0 stands for a match between two people.
  p.computer = static_cast<std::uint8_t>(kind.second->computer ? kind.second->code : 0);
  p.to_move = static_cast<std::uint8_t>(side_to_move(kind, g.turn).code);
  for (const board::Side* side : {kind.first, kind.second})
    for (const engine::Entity* e : world.list(side->chip_type)) {
      const auto& chip = static_cast<const board::Chip&>(*e);
      // A board laid out by hand may stack chips; the core keeps the first on a square.
      if (!board::on_board(chip.x_id, chip.y_id) || p.chip_count == board::kMaxChips ||
          board::side_on(p, board::square_at(chip.x_id, chip.y_id)) != 0)
        continue;
      const bool numbered = p.game == board::Game::numbered;
      board::add_chip(p, side->code, chip.x_id, chip.y_id, numbered ? chip.frame : 0,
                      chip.crowned());
      // The sign type is known through a chip, so the signs are read once, with the first chip
      // kept. A board without chips yields no signs.
      if (numbered && p.chip_count == 1)
        read_signs(world, static_cast<const numbered::NumberedChip&>(chip), p);
    }
  for (const board::Side* side : {kind.first, kind.second}) {
    // Side codes count from 1, the arrays from 0: code 2 fills index 1.
    const size_t index = static_cast<size_t>(side->code - 1);
    if (side->score) p.score[index] = g.*side->score;
    if (side->opponent_losses)
      p.captured[index] = static_cast<std::uint8_t>(g.*side->opponent_losses);
  }
  return p;
}

bool board_shows(const engine::World& world, const MatchKind& kind, const board::Position& p) {
  const board::Position seen = read_position(world, kind);
  if (seen.sign != p.sign || seen.score != p.score || seen.captured != p.captured) return false;
  int standing = 0;
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& held = p.chips[static_cast<size_t>(i)];
    // A chip off the board keeps its entry in the held position but has nothing to match on
    // screen.
    if (held.square == board::kNoSquare) continue;
    ++standing;
    const board::ChipState* shown = board::chip_at(seen, held.square);
    if (!shown || shown->side != held.side || shown->number != held.number) return false;
    const bool crowning = held.crowned && board::row_of(held.square) == board::far_row(held.side);
    if (shown->crowned != held.crowned && !crowning) return false;
  }
  // Each standing chip has found its match by now, so equal counts rule out extra chips: 5
  // standing against 6 seen is a mismatch.
  return standing == seen.chip_count;
}

}  // namespace match
