#pragma once
#include "engine/world.h"

namespace frontend {

// The start-up screen's name.
inline constexpr const char* kStartScreen = "rm_start";

// What a player sees first after the splash, in the default theme: a match's art and the home
// screen's. The window rasterises it while the splash shows.
inline constexpr const char* kArtAhead[] = {
    "sidebar_1",  "board_1",     "grid",    "operator", "blue_chip_1", "red_chip_1",
    "side_label", "pause_multi", "bg_home", "logo",     "home_play"};

// Registers the front end's entity types with the world.
void register_types(engine::World& world);

// Adds every screen of the game, with its backdrops and entities.
void add_screens(engine::World& world);

}  // namespace frontend
