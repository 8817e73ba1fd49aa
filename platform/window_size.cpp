/*
 * Asks the X server itself for a window's width and height, through handles SDL gives out and an X
 * function looked up at run time; without any one of these the answer is empty.
 */
#include "platform/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using GetGeometry = Status (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*,
                               unsigned*, unsigned*);

// Taken from the X library SDL has loaded for its window, rather than linked for this alone.
GetGeometry x_get_geometry() {
  // Looked up once, on the first call; a null result is kept too.
  static const GetGeometry get = [] {
    void* library = SDL_LoadObject("libX11.so.6");
    return library ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(library, "XGetGeometry"))
                   : nullptr;
  }();
  return get;
}

}  // namespace
#endif

std::optional<WindowSize> granted_size(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before filling in the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const GetGeometry get = x_get_geometry();
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!get || !get(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                   &border, &depth))
    return std::nullopt;
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace platform
