/*
 * Gathers the registration of all the front end's entity types into one call, each part of the
 * front end adding its own types to the world.
 */
#include "frontend/register.h"

#include "frontend/close_question.h"
#include "frontend/parts.h"

namespace frontend {

void register_types(engine::World& world) {
  register_startup(world);
  register_menus(world);
  register_options(world);
  register_settings(world);
  register_themes(world);
  register_credits(world);
  register_colour_choice(world);
  register_single_player(world);
  register_leaderboard(world);
  register_close_question(world);
}

}  // namespace frontend
