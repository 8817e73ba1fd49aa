#include "board/board.h"

#include "common/globals.h"

namespace board {

void Square::on_press() {
  world().debug("square ", x_id, ",", y_id, " holds ", common::globals(world()).grid[y_id][x_id]);
}

void Square::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
}

void create_board(engine::World& world, double origin_x, double origin_y, double size) {
  common::Globals& g = common::globals(world);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      g.grid[row][column] = kEmpty;
      auto& s =
          world.create_as<Square>(kGrid, origin_x + size * column, origin_y + size * (9 - row));
      s.x_id = column;
      s.y_id = row;
      // Column 2 of row 1 sums to 3, which is odd, so it gets frame 1; column 1 of row 1 gets
      // frame 0.
      s.frame = playable(column, row) ? 1 : 0;
      g.tile[row][column] = s.id();
    }
  }
}

Square& square(engine::World& world, int column, int row) {
  return *world.get_as<Square>(common::globals(world).tile[row][column]);
}

void set_up_side(engine::World& world, int side, SideEffect effect) {
  engine::ParticleKind kind;
  kind.shape = effect.shape;
  kind.color = effect.color;
  kind.size_min = 0.3f;
  kind.size_max = 0.8f;
  kind.speed = 5;
  kind.direction_min = 0;
  kind.direction_max = 359;
  kind.orientation_min = 0;
  kind.orientation_max = 359;
  kind.life_min = 20;
  kind.life_max = 30;
  kind.alpha_start = 0.7f;
  kind.alpha_end = 0.5f;

  common::Globals& g = common::globals(world);
  const int system = world.create_particle_system(kParticleDepth);
  const int particle_kind = world.create_particle_kind(kind);
  if (side == kFirstSide) {
    g.p1_effect_system = system;
    g.p1_particle_kind = particle_kind;
    g.turn = 1;
  } else {
    g.p2_effect_system = system;
    g.p2_particle_kind = particle_kind;
    g.turn = 0;
  }
  g.touch_move = 0;
}

void set_up_numbered_first_side(engine::World& world) {
  set_up_side(world, kFirstSide, {engine::ParticleShape::flare, 0x0000FF});
}

void set_up_numbered_second_side(engine::World& world) {
  set_up_side(world, kSecondSide, {engine::ParticleShape::snowflake, 0xFF0000});
}

}  // namespace board
