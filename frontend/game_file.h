#pragma once
#include <ostream>
#include <string>

#include "engine/world.h"

namespace frontend {

// The game file named on the command line: once the start-up is over its first game is
// reviewed on its match's screen. A file that cannot be read is one line on `err`, and the
// start-up leads to the main menu.
void open_game_file(engine::World& world, const std::string& path, std::ostream& err);

}  // namespace frontend
