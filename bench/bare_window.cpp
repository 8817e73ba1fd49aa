// The yardstick: a bare SDL2 program on the renderer the game picks on this machine, its window
// at the display's origin.
//   bare_window main              returns at once: what reaching main and leaving costs
//   bare_window                   opens an 800 x 480 window, shows one frame, says "shown"
//                                 and ends
//   bare_window loop W H SECONDS  presents one full-window texture a frame, 60 times a second
//   bare_window patch W H SIDE SECONDS  changes one SIDE x SIDE patch a frame and presents
//   bare_window drag W H          drags the corner of an 800 x 480 window to W x H, a step a
//                                 frame as the game's benchmark does, stretching one texture
//                                 over it, and prints the longest frame
// The loops print their presented frames, wall time, their own CPU time and the X server's.
// Built twice: once with SDL2 alone, once also loading the libraries the game links.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/readings.h"
#include "platform/renderer.h"

#ifdef BARE_WITH_GAME_LIBRARIES
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace {

SDL_Texture* noise_texture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  return texture;
}

// Runs `draw` then a present 60 times a second for `seconds`.
void loop(SDL_Renderer* renderer, double seconds, const std::function<void(int)>& draw) {
  const Uint64 frequency = SDL_GetPerformanceFrequency(), period = frequency / 60;
  const pid_t server = bench::x_server();
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = bench::cpu_seconds();
  const double server_start = bench::x_server_cpu_seconds(server);
  Uint64 next = SDL_GetPerformanceCounter();
  int frames = 0;
  double wall = 0;
  while ((wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) <
         seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    draw(frames);
    SDL_RenderPresent(renderer);
    ++frames;
    next += period;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
  }
  const double server_end = bench::x_server_cpu_seconds(server);
  std::printf("frames %d wall %.4f cpu %.4f xcpu %.4f threads %d\n", frames, wall,
              bench::cpu_seconds() - cpu_start,
              server_start < 0 || server_end < 0 ? -1.0 : server_end - server_start,
              bench::thread_count());
}

void drag(SDL_Window* window, SDL_Renderer* renderer, int w, int h) {
  constexpr int kDragFrames = 20;
  SDL_Texture* texture = noise_texture(renderer, 800, 480);
  double longest = 0;
  for (int i = 1; i <= kDragFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetWindowSize(window, 800 + (w - 800) * i / kDragFrames, 480 + (h - 480) * i / kDragFrames);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    longest = std::max(
        longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    SDL_Delay(16);
  }
  std::printf("longest %.4f onscreen %d\n", longest, bench::wholly_on_screen(window) ? 1 : 0);
  SDL_DestroyTexture(texture);
}

#ifdef BARE_WITH_GAME_LIBRARIES
// Calls into each library, so each is loaded as it is for the game.
void load_game_libraries() {
  const bool loaded = TTF_Linked_Version() && cairo_version() > 0 && rsvg_error_quark() != 0;
  if (!loaded) std::exit(1);
}
#else
void load_game_libraries() {}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "main") return 0;
  load_game_libraries();
  const bool looping = argc == 5 && mode == "loop", patching = argc == 6 && mode == "patch";
  const bool dragging = argc == 4 && mode == "drag";
  const int w = looping || patching ? std::atoi(argv[2]) : 800;
  const int h = looping || patching ? std::atoi(argv[3]) : 480;
  platform::prefer_software_rendering_without_a_graphics_device();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, w, h, dragging ? SDL_WINDOW_RESIZABLE : 0);
  if (!window) return 1;
  SDL_Renderer* renderer = platform::create_renderer(window);
  if (!renderer) return 1;
  if (looping || patching) {
    const bool on_screen = bench::move_to_origin(window);
    const int side = patching ? std::atoi(argv[4]) : 0;
    SDL_Texture* texture = noise_texture(renderer, patching ? side : w, patching ? side : h);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    loop(renderer, std::atof(argv[patching ? 5 : 4]), [&](int frame) {
      if (!patching) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        return;
      }
      const SDL_Rect at{frame * 37 % std::max(1, w - side), frame * 23 % std::max(1, h - side),
                        side, side};
      SDL_RenderCopy(renderer, texture, nullptr, &at);
    });
    std::printf("onscreen %d\n", on_screen && bench::wholly_on_screen(window) ? 1 : 0);
    SDL_DestroyTexture(texture);
  } else if (dragging) {
    bench::move_to_origin(window);
    drag(window, renderer, std::atoi(argv[2]), std::atoi(argv[3]));
  } else {
    SDL_SetRenderDrawColor(renderer, 23, 33, 43, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("shown 1\n");
    std::fflush(stdout);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
