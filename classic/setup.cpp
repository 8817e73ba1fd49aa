/*
 * Builds the start of a classic match in two forms: chips as entities in the world, and a bare
 * board::Position. Both forms walk the same rows and columns in the same order. Laying out a match
 * clears the counters first, then sets up the sides and the board, and last calls the given
 * function to put the chips on.
 */
#include "classic/setup.h"

#include "board/board.h"
#include "board/chip.h"
#include "classic/sides.h"
#include "common/globals.h"

namespace classic {
namespace {

constexpr double kBoardX = 161;
constexpr double kBoardY = 25;
constexpr double kSquareSize = 50;

}  // namespace

void set_up_classic_first_side(engine::World& world) {
  board::set_up_side(world, board::kFirstSide, {engine::ParticleShape::sphere, 0x000000});
}

void set_up_classic_second_side(engine::World& world) {
  board::set_up_side(world, board::kSecondSide, {engine::ParticleShape::explosion, 0xFFFFFF});
}

void place_classic_chips(engine::World& world, const board::Side& first,
                         const board::Side& second) {
  for (int row = 1; row <= board::kRows; ++row) {
    if (row > 3 && row < 6) continue;
    for (int column : board::playable_columns(row))
      board::place_chip(world, row <= 3 ? first : second, board::square(world, column, row));
  }
}

board::Position opening() {
  board::Position p;
  p.game = board::Game::classic;
  for (int row = 1; row <= board::kRows; ++row) {
    // Has to skip the same rows as place_classic_chips, or the position and the chips on screen
    // would start out different.
    if (row > 3 && row < 6) continue;
    for (int column : board::playable_columns(row))
      board::add_chip(p, row <= 3 ? board::kFirstSide : board::kSecondSide, column, row);
  }
  return p;
}

void create_chips_dama(engine::World& world) { place_classic_chips(world, kBlack, kWhite); }

void lay_out_classic_match(engine::World& world, void (*place_chips)(engine::World&)) {
  common::Globals& g = common::globals(world);
  g.p1_chips_lost = g.p2_chips_lost = 0;
  g.moves = 0;
  g.capture_shown = g.capture_compulsory = 0;
  set_up_classic_second_side(world);
  set_up_classic_first_side(world);
  // The board comes before the chips, because placing a chip looks its square up in the world.
  board::create_board(world, kBoardX, kBoardY, kSquareSize);
  place_chips(world);
}

void set_up_classic_match(engine::World& world) { lay_out_classic_match(world, create_chips_dama); }

}  // namespace classic
