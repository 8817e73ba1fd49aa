#include "board/chip.h"

#include "board/board.h"
#include "engine/world.h"
#include "game/globals.h"

namespace board {

namespace {
constexpr int kBurstSize = 30;
}

void Chip::assign_square(int column, int row, double target_x, double target_y) {
  x_id = column;
  y_id = row;
  end_x = target_x;
  end_y = target_y;
}

void Chip::on_timer(int index) {
  if (index == 0) slide_to(end_x, end_y, kSlideSpeed);
}

void Chip::on_destroy() {
  game::Globals& g = game::globals(world());
  const bool first = side_ == kFirstSide;
  world().burst(first ? g.s_fx : g.s_fx1, first ? g.chip_fx : g.chip_fx1, x, y, kBurstSize);
  g.grid[y_id][x_id] = kEmpty;
}

void Chip::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
  out.number("end_x", end_x);
  out.number("end_y", end_y);
}

}  // namespace board
