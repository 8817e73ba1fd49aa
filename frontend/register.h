#pragma once
#include "engine/world.h"

namespace frontend {

// The start-up screen's name.
inline constexpr const char* kStartScreen = "rm_start";

// What a player sees first after the splash, in the default theme: the home screen's art and a
// two-player match's, with the marker, lights and sparks its first moves show. The window
// rasterises it while the splash shows.
inline constexpr const char* kArtAhead[] = {"bg_home",
                                            "logo",
                                            "home_play",
                                            "sidebar_1",
                                            "board_1",
                                            "grid",
                                            "operator",
                                            "blue_chip_1",
                                            "red_chip_1",
                                            "side_label",
                                            "pause_multi",
                                            "undo",
                                            "redo",
                                            "hint",
                                            "active_chip",
                                            "blue_light",
                                            "red_light",
                                            "spr_blue_light_eat",
                                            "spr_red_light_eat",
                                            "fx_flare",
                                            "fx_snowflake",
                                            "move_list",
                                            "side_dot"};

// Registers the front end's entity types with the world.
void register_types(engine::World& world);

// Adds every screen of the game, with its backdrops and entities.
void add_screens(engine::World& world);

}  // namespace frontend
