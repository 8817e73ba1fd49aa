#pragma once
#include <optional>

struct SDL_Window;

namespace platform {

struct WindowSize {
  int width, height;
};

// The window as a player left it: its size while not full screen (in the window system's
// units, as SDL_CreateWindow takes them) and whether it is full screen.
struct WindowPlace {
  int width, height;
  bool full_screen;
};

// The size the window system gave the window. SDL takes a full-screen request as granted at
// once, so with no window manager to grant it SDL reports a size the window never had. Empty
// where the window system cannot be asked.
std::optional<WindowSize> granted_size(SDL_Window* window);

}  // namespace platform
