/*
 * Turns rows of button and placement tables into types registered with the world and entities
 * created from them.
 */
#include "common/table_button.h"

namespace common {

void TableButton::act() {
  // Either pointer may be null; with both null, the release does nothing beyond its click.
  if (def_.action) def_.action(world());
  if (def_.screen) world().goto_screen(def_.screen);
}

void add_buttons(engine::World& world, std::span<const ButtonDef> buttons, int depth) {
  for (const ButtonDef& def : buttons)
    world.add_type<TableButton>(def.type, def.type.name(), depth, def);
}

void add_picture(engine::World& world, engine::TypeName type, int depth) {
  world.add_type<engine::Entity>(type, type.name(), depth);
}

void place(engine::World& world, std::span<const engine::Placement> entities) {
  for (const engine::Placement& p : entities) world.create(p.type, p.x, p.y);
}

// Works by type, so entities of a listed type go even if something other than place created them.
void unplace(engine::World& world, std::span<const engine::Placement> entities) {
  for (const engine::Placement& p : entities) world.destroy_all(p.type);
}

}  // namespace common
