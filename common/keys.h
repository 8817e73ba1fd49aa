#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/type_name.h"
#include "engine/world.h"

namespace common {

// The keys the game understands; any other known key means nothing yet. Undo, redo and hint are
// the letters read with their modifiers: Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y; H.
// The mouse wheel's turns come as keys too: they stand for the buttons that scroll.
enum class Key {
  escape,
  enter,
  left,
  right,
  up,
  down,
  tab,
  space,
  page_up,
  page_down,
  undo,
  redo,
  hint,
  home,
  end,
  wheel_up,
  wheel_down,
  other
};

struct KeyPress {
  Key key = Key::other;
  bool shift = false, ctrl = false, alt = false;
};

// Reads a key's name as the window gives it, modifiers first ("ctrl+z", "shift+Tab"), in any
// case; nothing for a name the game does not know.
std::optional<KeyPress> read_key(std::string_view name);
// The one spelling of a known key's name, as `read_key` reads it and a recording writes it.
std::optional<std::string> key_name(std::string_view name);

struct KeyBinding {
  Key key;
  engine::TypeName button;
};

// Clicks the first of the bindings' buttons for the key that is shown and active, as the mouse
// would, so a key changes nothing a click could not. False if none is.
bool press_bound(engine::World& world, Key key, std::span<const KeyBinding> bindings);

}  // namespace common
