/*
 * Turns the entities of a live match into a rules-core position for the search. Both sides' chips
 * are first copied into one plain list, which is sorted by square and only then added to the
 * position. Signs, scores and capture counts are filled in afterwards from the world and its
 * globals.
 */
#include "opponent/seen_position.h"

#include <algorithm>
#include <vector>

#include "board/chip.h"
#include "common/globals.h"
#include "numbered/pieces.h"

namespace opponent {
namespace {

struct SeenChip {
  int side, column, row, number;
  bool crowned;
};

void look_at(const engine::World& world, board::Game game, const board::Side& side,
             std::vector<SeenChip>& out) {
  for (const engine::Entity* e : world.list(side.chip_type)) {
    const auto& chip = static_cast<const board::Chip&>(*e);
    // The downcast is made in the numbered game alone; chips of another game carry 0.
    const int number = game == board::Game::numbered
                           ? static_cast<const numbered::NumberedChip&>(chip).number()
                           : 0;
    out.push_back({side.code, chip.x_id, chip.y_id, number, chip.crowned()});
  }
}

}  // namespace

board::Position seen_position(const engine::World& world, board::Game game,
                              const board::Side& player, const board::Side& computer,
                              std::optional<engine::TypeName> signs) {
  const common::Globals& g = common::globals(world);
  board::Position p;
  p.game = game;
  p.computer = static_cast<std::uint8_t>(computer.code);
  p.to_move = static_cast<std::uint8_t>(computer.code);
  // In the order a match places them: row by row from row 1, each from left to right.
  std::vector<SeenChip> chips;
  look_at(world, game, player, chips);
  look_at(world, game, computer, chips);
  // The chips were gathered side by side, so sorting mixes the two sides: a chip at row 1, column
  // 5 goes in before one at row 2, column 3.
  std::sort(chips.begin(), chips.end(), [](const SeenChip& a, const SeenChip& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  for (const SeenChip& c : chips) board::add_chip(p, c.side, c.column, c.row, c.number, c.crowned);
  // Signs are looked up at each tile's own coordinates; a missing tile or sign leaves that
  // square's entry untouched.
  if (signs)
    for (int row = 1; row <= board::kRows; ++row)
      for (int column = 1; column <= board::kColumns; ++column)
        if (const engine::Entity* square = world.get(g.tile[row][column]))
          if (const engine::Entity* sign = world.find_at(*signs, square->x, square->y))
            p.sign[board::square_at(column, row)] = static_cast<std::uint8_t>(sign->frame);
  // Scores go in straight, but the counts below are crossed: if p2 has lost 3 chips, the first
  // entry is 3.
  p.score = {g.p1_score, g.p2_score};
  // Each count is of the chips a side has lost.
  p.captured = {static_cast<std::uint8_t>(g.p2_chips_lost),
                static_cast<std::uint8_t>(g.p1_chips_lost)};
  return p;
}

}  // namespace opponent
