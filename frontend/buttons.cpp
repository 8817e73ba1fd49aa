/*
 * Turns button tables into registered entity types and placement tables into live entities. A
 * button's release ends in `act`, which runs the optional action before any screen change.
 */
#include "frontend/buttons.h"

namespace frontend {

void TableButton::act() {
  if (def_.action) def_.action(world());
  if (def_.screen) world().goto_screen(def_.screen);
}

void add_buttons(engine::World& world, std::span<const ButtonDef> buttons, int depth) {
  for (const ButtonDef& def : buttons) world.add_type<TableButton>(def.name, def.name, depth, def);
}

void add_picture(engine::World& world, const char* name, int depth) {
  world.add_type<engine::Entity>(name, name, depth);
}

void place(engine::World& world, std::span<const engine::Placement> entities) {
  for (const engine::Placement& p : entities) world.create(p.type, p.x, p.y);
}

void unplace(engine::World& world, std::span<const engine::Placement> entities) {
  // Goes by type, so entities of these types created elsewhere are removed too.
  for (const engine::Placement& p : entities) world.destroy_all(p.type);
}

}  // namespace frontend
