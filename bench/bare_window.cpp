// The yardstick: a bare SDL2 program on the renderer the game picks on this machine.
//   bare_window                 opens an 800 x 480 window, shows one frame and ends
//   bare_window loop W H SECONDS  presents one full-window texture a frame, 60 times a second,
//                               and prints its presented frames, wall and CPU time
//   bare_window drag W H        drags the corner of an 800 x 480 window to W x H, a step a frame
//                               as the game's benchmark does, stretching one texture over it,
//                               and prints the longest frame
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace {

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

SDL_Texture* noise_texture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  return texture;
}

void loop(SDL_Renderer* renderer, int w, int h, double seconds) {
  SDL_Texture* texture = noise_texture(renderer, w, h);
  const Uint64 frequency = SDL_GetPerformanceFrequency(), period = frequency / 60;
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = cpu_seconds();
  Uint64 next = SDL_GetPerformanceCounter();
  int frames = 0;
  double wall = 0;
  while ((wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) <
         seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++frames;
    next += period;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
  }
  std::printf("frames %d wall %.4f cpu %.4f\n", frames, wall, cpu_seconds() - cpu_start);
  SDL_DestroyTexture(texture);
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
  std::printf("longest %.4f\n", longest);
  SDL_DestroyTexture(texture);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool looping = argc == 5 && mode == "loop", dragging = argc == 4 && mode == "drag";
  const int w = looping ? std::atoi(argv[2]) : 800, h = looping ? std::atoi(argv[3]) : 480;
  platform::prefer_software_rendering_without_a_graphics_device();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, dragging ? SDL_WINDOW_RESIZABLE : 0);
  if (!window) return 1;
  SDL_Renderer* renderer = platform::create_renderer(window);
  if (!renderer) return 1;
  if (looping) {
    loop(renderer, w, h, std::atof(argv[4]));
  } else if (dragging) {
    drag(window, renderer, std::atoi(argv[2]), std::atoi(argv[3]));
  } else {
    SDL_SetRenderDrawColor(renderer, 23, 33, 43, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
