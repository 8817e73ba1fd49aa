#include "board/chip.h"

#include "board/board.h"
#include "board/contrast.h"
#include "board/match_hooks.h"
#include "common/globals.h"
#include "common/table_button.h"
#include "engine/world.h"

namespace board {

namespace {
constexpr int kBurstSize = 30;
}

void Chip::assign_square(int column, int row, double target_x, double target_y) {
  // Sent from A to B and then on to C before arriving, the chip has B in path_ and C as its end.
  // No timer is started here.
  if (sliding() || timer(0) > 0) path_.push_back({end_x, end_y});
  x_id = column;
  y_id = row;
  end_x = target_x;
  end_y = target_y;
}

Chip& place_chip(engine::World& world, const Side& side, const Square& at) {
  common::Globals& g = common::globals(world);
  auto& chip = world.create_as<Chip>(side.chip_type, at.x, at.y);
  chip.picture = resolve(world, side.man_picture);
  chip.x_id = at.x_id;
  chip.y_id = at.y_id;
  g.grid[at.y_id][at.x_id] = side.code;
  g.chip = chip.id();
  return chip;
}

bool just_given_back(const engine::Entity& piece) {
  return piece.world().frame() - piece.activated_in_frame() < common::kAnswerGuardFrames;
}

void move_to_light(engine::World& world, Chip& chip, const Light& light) {
  if (MatchHooks* m = match(world)) m->play(light.move);
  common::Globals& g = common::globals(world);
  world.destroy_all(kLastMove);
  if (const engine::Entity* from = world.get(g.tile[chip.y_id][chip.x_id]))
    world.create(kLastMove, from->x, from->y);
  world.create(kLastMove, light.x, light.y);
  g.grid[light.y_id][light.x_id] = chip.side();
  g.grid[chip.y_id][chip.x_id] = kEmpty;
  chip.assign_square(light.x_id, light.y_id, light.x, light.y);
  world.destroy_all(kActiveChip);
}

engine::PictureRef resolve(const engine::World& world, PictureSource source) {
  if (source.id) return world.pictures().sprite_by_id(common::globals(world).*source.id);
  if (!source.name.empty()) return world.picture(source.name);
  return engine::kNoPicture;
}

void Chip::crown() {
  is_dama = 1;
  picture = resolve(world(), rules_->crown_picture);
}

// A numbered chip's frame is its number; a classic chip has one frame, 0.
void Chip::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  draw_chip_marks(canvas, *this, frame, side() == kSecondSide);
}

void Chip::on_timer(int index) {
  if (index == 0) slide_on();
}

void Chip::slide_on() {
  if (path_.empty()) return slide_to(end_x, end_y, kSlideSpeed);
  const Point next = path_.front();
  path_.erase(path_.begin());
  slide_to(next.x, next.y, kSlideSpeed);
}

void Chip::on_arrive() {
  if (x != end_x || y != end_y) return slide_on();
  arrived();
}

void burst(engine::World& world, int side, double x, double y) {
  const common::Globals& g = common::globals(world);
  const bool first = side == kFirstSide;
  world.burst(first ? g.p1_effect_system : g.p2_effect_system,
              first ? g.p1_particle_kind : g.p2_particle_kind, x, y, kBurstSize);
}

void Chip::remove_quietly() {
  quiet_ = true;
  world().destroy(*this);
}

void Chip::on_destroy() {
  if (!quiet_) burst(world(), side(), x, y);
  common::globals(world()).grid[y_id][x_id] = kEmpty;
}

void Chip::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
  out.number("end_x", end_x);
  out.number("end_y", end_y);
  out.number(rules_->crown_field, is_dama);
}

}  // namespace board
