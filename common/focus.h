#pragma once
#include <vector>

#include "common/keys.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace common {

// The keyboard focus: a ring around one of the screen's buttons, made by the first key that
// moves it on each screen and hidden by a mouse move.
inline constexpr engine::TypeName kFocusRing{"focus_ring"};
inline constexpr engine::TypeName kFocusCorner{"focus_corner"};

// A button the focus has just reached on a new screen or dialog ignores Enter and Space this
// long, as its presses are ignored.
inline constexpr int kFocusGuardFrames = 12;

void register_focus(engine::World& world);

// The buttons the focus moves over, in reading order: rows from the top, each from the left.
// Only active buttons take part, so while a dialog is up only its own do.
std::vector<const engine::Entity*> focus_order(const engine::World& world);

// Tab and Shift+Tab (and the arrows, where `arrows_move` is set) move the focus; Enter and Space
// press the focused button while the focus is shown. False if the key was not the focus's.
bool focus_key(engine::World& world, const KeyPress& press, bool arrows_move);

// A mouse move hides the focus until the next key that moves it.
void hide_focus(engine::World& world);

}  // namespace common
