/*
 * Declares one registration function per group of front-end types; register_types calls them all,
 * so a new group needs a declaration here and a call there.
 */
#pragma once
#include "engine/world.h"

// The front end's types, registered by job.
namespace frontend {

void register_startup(engine::World& world);
void register_menus(engine::World& world);
void register_options(engine::World& world);
void register_settings(engine::World& world);
void register_themes(engine::World& world);
void register_credits(engine::World& world);
void register_colour_choice(engine::World& world);
void register_single_player(engine::World& world);
void register_leaderboard(engine::World& world);

}  // namespace frontend
