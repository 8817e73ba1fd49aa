#pragma once
#include <SDL.h>
#include <unistd.h>

namespace platform {

// The renderer the window uses on this machine, shared with the benchmarks' bare program so
// both are measured on the same one. Without a graphics device, OpenGL would be emulated on
// the processor, at a far greater cost in time and memory than SDL's own software renderer
// drawing straight to the window.

inline bool has_graphics_device() { return access("/dev/dri", F_OK) == 0; }

// Before SDL's video starts.
inline void prefer_software_rendering_without_a_graphics_device() {
  if (!has_graphics_device()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

inline SDL_Renderer* create_renderer(SDL_Window* window) {
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !has_graphics_device())
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace platform
