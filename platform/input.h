#pragma once
#include <string>
#include <vector>

namespace platform {

struct PointerEvent {
  enum class Kind { press, release, move } kind;
  double x, y;  // logical coordinates
};

// What happened since the last poll.
struct WindowInput {
  std::vector<PointerEvent> pointer;
  // SDL key names after their modifiers, e.g. "Escape", "shift+Tab"; F11 is handled here
  std::vector<std::string> keys;
  bool quit = false;   // told to stop (a signal)
  bool close = false;  // the window's close button
};

}  // namespace platform
