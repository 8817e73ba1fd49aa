#pragma once
#include <string>
#include <string_view>

#include "engine/world.h"

namespace frontend {

// The kept settings (the switches, the themes, the match options and levels) and the top five,
// while Remember is on. Each reader takes a whole file or nothing: a refused one changes no
// global and says why in `error`.
bool read_settings(engine::World& world, std::string_view text, std::string& error);
bool read_top_five(engine::World& world, std::string_view text, std::string& error);
std::string settings_text(const engine::World& world);
std::string top_five_text(const engine::World& world);

// At start-up, after the defaults: the kept settings, and the top five when they say Remember
// is on. A bad file is one line and its defaults.
void load_kept(engine::World& world);

// At the end of a frame: writes what changed while Remember is on.
void keep_changes(engine::World& world);

// Deletes every kept file.
void forget_kept(engine::World& world);

}  // namespace frontend
