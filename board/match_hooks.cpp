/*
 * Keeps the current match controller as an entity id and looks it up anew on each call, so no
 * pointer is held between frames.
 */
#include "board/match_hooks.h"

#include "common/globals.h"

namespace board {

void set_match(engine::World& world, const engine::Entity& controller) {
  common::globals(world).match_controller = controller.id();
}

MatchHooks* match(engine::World& world) {
  engine::Entity* controller = world.get(common::globals(world).match_controller);
  if (!controller || !controller->active()) return nullptr;
  return dynamic_cast<MatchHooks*>(controller);
}

}  // namespace board
