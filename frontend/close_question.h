#pragma once
#include "engine/world.h"

namespace frontend {

// Closing the window during a match: the match stands frozen under "Quit the game?", whose Yes
// ends the program and whose No gives the match back where it stood. False, asking nothing,
// off a match.
bool ask_before_closing(engine::World& world);

void register_close_question(engine::World& world);

}  // namespace frontend
