#include "frontend/buttons.h"

namespace frontend {

void SpecButton::act() {
  if (spec_.action) spec_.action(world());
  if (spec_.screen) world().goto_screen(spec_.screen);
}

void add_buttons(engine::World& world, std::span<const ButtonSpec> buttons, int depth) {
  for (const ButtonSpec& spec : buttons)
    world.add_type<SpecButton>(spec.name, spec.name, depth, spec);
}

void add_picture(engine::World& world, const char* name, int depth) {
  world.add_type<engine::Entity>(name, name, depth);
}

void place(engine::World& world, std::span<const engine::Placement> entities) {
  for (const engine::Placement& p : entities) world.create(p.type, p.x, p.y);
}

}  // namespace frontend
