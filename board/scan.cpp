#include "board/scan.h"

#include "board/board.h"
#include "board/light.h"

namespace board {

bool offers_plain(const Policy& policy, int capture_compulsory) {
  switch (policy.plain) {
    case Plain::always:
      return true;
    case Plain::unless_compulsory:
      return capture_compulsory == 0;
    case Plain::never:
      return false;
  }
  return false;
}

bool has_capture_type(const Side& side) { return !(side.capture_light_type == side.light_type); }

int count_lights(const engine::World& world, const Side& side) {
  return world.count(side.light_type) +
         (has_capture_type(side) ? world.count(side.capture_light_type) : 0);
}

void remove_lights(engine::World& world, const Side& side) {
  world.destroy_all(side.light_type);
  if (has_capture_type(side)) world.destroy_all(side.capture_light_type);
  world.destroy_all(kActiveChip);
}

namespace {

// The chip the tables put on a square. After an end-turn press the other side may answer while
// the capturing chip still slides there, away from the square's position.
const engine::Entity* chip_on(const engine::World& world, engine::TypeName type, int column,
                              int row) {
  const engine::Entity* found = nullptr;
  world.each(type, [&](const engine::Entity& e) {
    const auto& chip = static_cast<const Chip&>(e);
    if (!found && chip.x_id == column && chip.y_id == row) found = &e;
  });
  return found;
}

Light& show_light(engine::World& world, const Generator& generator, engine::TypeName type,
                  PictureSource picture, int from_column, int from_row, engine::EntityId chip,
                  const Destination& to) {
  const Square& origin = square(world, from_column, from_row);
  world.create(kActiveChip, origin.x, origin.y);
  const Square& target = square(world, to.column, to.row);
  auto& light = world.create_as<Light>(type, target.x, target.y);
  if (const engine::PictureRef ref = resolve(world, picture); ref != engine::kNoPicture)
    light.picture = ref;
  light.x_id = to.column;
  light.y_id = to.row;
  light.parent_id = chip;
  if (generator.policy.raised_by_light)
    common::globals(world).*generator.policy.raised_by_light = 1;
  return light;
}

}  // namespace

engine::PictureRef resolve(const engine::World& world, PictureSource source) {
  if (source.id) return world.pictures().sprite_by_id(common::globals(world).*source.id);
  if (!source.name.empty()) return world.picture(source.name);
  return engine::kNoPicture;
}

void Light::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
  out.entity("parent_id", parent_id);
  out.number("is_eat", is_capture);
  out.entity("eat_id", captured_id);
}

void scan(engine::World& world, const Generator& generator, int column, int row,
          engine::EntityId chip) {
  common::Globals& g = common::globals(world);
  const Side& side = *generator.side;
  const Policy& policy = generator.policy;
  const bool plain = offers_plain(policy, g.capture_compulsory);
  for (const Destination& d :
       walk(g.grid, side.code, column, row, generator.step, policy.reach, policy.landing)) {
    if (!d.capture) {
      if (plain)
        show_light(world, generator, side.light_type, side.light_picture, column, row, chip, d);
      continue;
    }
    const PictureSource picture =
        side.capture_light_picture.name.empty() && !side.capture_light_picture.id
            ? side.light_picture
            : side.capture_light_picture;
    Light& light =
        show_light(world, generator, side.capture_light_type, picture, column, row, chip, d);
    light.is_capture = 1;
    const engine::Entity* victim =
        chip_on(world, side.opposing_chip_type, d.jumped_column, d.jumped_row);
    light.captured_id = victim ? victim->id() : engine::kNoEntity;
    light.on_capture_found();
    if (policy.counts_captures) ++g.moves;
    if (policy.raised_by_capture) g.*policy.raised_by_capture = 1;
  }
}

void run_generators(engine::World& world, std::span<const CallOrder> orders, Situation situation,
                    const Chip& chip) {
  for (const CallOrder& order : orders) {
    if (order.situation != situation || order.side != &chip.rules() ||
        order.crowned != chip.crowned())
      continue;
    for (const Generator* g : order.routines) scan(world, *g, chip.x_id, chip.y_id, chip.id());
    return;
  }
}

}  // namespace board
