// The game's window under measurement, at the display's origin, one run's figures printed as
// one line for the driver:
//   window_bench busy W H SECONDS [LANGUAGE]
//                                  a busy match at W x H (in LANGUAGE, else English): frames
//                                  run and presented, wall time, the game's CPU time and the
//                                  X server's, the threads, and the pixels drawn again a
//                                  presented frame
//   window_bench resize W H        a drag from 800 x 480 in a match to W x H: the time from
//                                  the drag's end until the art is sharp, the longest frame,
//                                  and the longest after the drag's end (the art made afresh)
//   window_bench walk W H          every screen in turn at W x H, each shown for a while: the
//                                  memory held after the walk and the threads
//   window_bench expert GAME W H   a match at W x H against Expert in GAME (numbered or
//                                  classic), its player pressing random steps: the longest
//                                  frame while the computer thinks on its worker
// Each says whether the window lay wholly on the screen.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/world.h"
#include "baked/start_up_art.h"
#include "bench/busy_match.h"
#include "bench/expert_match.h"
#include "bench/readings.h"
#include "common/fonts.h"
#include "common/globals.h"
#include "common/language.h"
#include "frontend/register.h"
#include "opponent/bot_control.h"
#include "opponent/numbered_choice.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Frames each screen of the walk is shown: long enough for its art to be made at 4K.
constexpr int kFramesPerScreen = 30;

// The game opens one window; SDL numbers windows from 1.
SDL_Window* game_window() { return SDL_GetWindowFromID(1); }

struct Bench {
  std::unique_ptr<engine::World> world = app::make_world();
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<bench::BusyMatch> match;
  int presented = 0;

  // Only the English start-up art is baked; another language's is rasterised as it opens.
  bool open(const std::string& language = "en") {
    if (!common::use_language(language)) {
      std::fprintf(stderr, "window_bench: no catalogue for '%s'\n", language.c_str());
      return false;
    }
    world->random().fix_seed(1);
    world->start(frontend::kStartScreen);
    std::string error;
    std::vector<engine::PictureRef> ahead;
    for (const char* name : frontend::kArtAhead) ahead.push_back(world->picture(name));
    window = platform::Window::open(world->pictures(), common::kFonts, world->canvas(), ahead,
                                    language == "en" ? baked::kStartUpArt : platform::BakedArt{},
                                    std::nullopt, error);
    if (!window) {
      std::fprintf(stderr, "window_bench: %s\n", error.c_str());
      return false;
    }
    window->present(world->canvas(), world->screen());
    if (!bench::move_to_origin(game_window()))
      std::fprintf(stderr, "window_bench: the window is not wholly on the screen\n");
    match = std::make_unique<bench::BusyMatch>(*world);
    return true;
  }

  // A frame with no input, for screens other than the busy match.
  void idle_frame() {
    window->poll();
    world->step();
    window->present(world->canvas(), world->screen());
    window->pace();
  }

  // Returns the seconds the frame took before it waited for the next.
  double frame() {
    return frame_by([this] { match->step(); });
  }

  template <typename Step>
  double frame_by(Step step) {
    const auto start = Clock::now();
    window->poll();
    step();
    if (window->present(world->canvas(), world->screen())) ++presented;
    const double work = seconds_since(start);
    window->pace();
    return work;
  }

  // Drags the window's corner to W x H, a step a frame, and plays on until its art is sharp
  // at that size.
  bool resize(int w, int h, double& to_sharp, double& longest_frame, double& longest_after) {
    constexpr int kDragFrames = 20;
    int from_w = 0, from_h = 0;
    SDL_GetWindowSize(game_window(), &from_w, &from_h);
    longest_frame = 0;
    for (int i = 1; i <= kDragFrames; ++i) {
      SDL_SetWindowSize(game_window(), from_w + (w - from_w) * i / kDragFrames,
                        from_h + (h - from_h) * i / kDragFrames);
      longest_frame = std::max(longest_frame, frame());
    }
    const auto start = Clock::now();
    longest_after = 0;
    for (;;) {
      longest_after = std::max(longest_after, frame());
      int ow = 0, oh = 0;
      SDL_GetWindowSize(game_window(), &ow, &oh);
      if (ow == w && oh == h && window->sharp()) break;
      if (seconds_since(start) > 30) return false;
    }
    to_sharp = seconds_since(start);
    longest_frame = std::max(longest_frame, longest_after);
    return true;
  }
};

int busy(int w, int h, double seconds, const std::string& language) {
  Bench b;
  if (!b.open(language)) return 1;
  double to_sharp = 0, longest = 0, after = 0;
  if (!b.resize(w, h, to_sharp, longest, after)) return 1;
  for (int i = 0; i < 60; ++i) b.frame();  // past the first whole frames at this size
  b.presented = 0;
  const pid_t server = bench::x_server();
  const std::uint64_t drawn_start = b.window->pixels_drawn();
  const auto start = Clock::now();
  const double cpu_start = bench::cpu_seconds();
  const double server_start = bench::x_server_cpu_seconds(server);
  int run = 0;
  for (; seconds_since(start) < seconds; ++run) b.frame();
  const double server_end = bench::x_server_cpu_seconds(server);
  std::printf(
      "frames %d run %d wall %.4f cpu %.4f xcpu %.4f threads %d drawn %.0f onscreen %d\n",
      b.presented, run, seconds_since(start), bench::cpu_seconds() - cpu_start,
      server_start < 0 || server_end < 0 ? -1.0 : server_end - server_start, bench::thread_count(),
      static_cast<double>(b.window->pixels_drawn() - drawn_start) / std::max(1, b.presented),
      bench::wholly_on_screen(game_window()) ? 1 : 0);
  return 0;
}

int walk(int w, int h) {
  Bench b;
  if (!b.open()) return 1;
  double to_sharp = 0, longest = 0, after = 0;
  if (!b.resize(w, h, to_sharp, longest, after)) return 1;
  const std::vector<std::string> screens = b.world->screen_names();
  for (const std::string& screen : screens) {
    b.world->queue_goto(screen);
    for (int i = 0; i < kFramesPerScreen; ++i) b.idle_frame();
  }
  std::printf("screens %zu rss %ld threads %d onscreen %d\n", screens.size(), bench::resident_kib(),
              bench::thread_count(), bench::wholly_on_screen(game_window()) ? 1 : 0);
  return 0;
}

// The computer's turns the match against Expert runs for: a few, each thought over on its worker.
constexpr int kExpertTurns = 8;

int expert(const std::string& game, int w, int h) {
  const bool numbered = game == "numbered";
  if (!numbered && game != "classic") return 2;
  Bench b;
  if (!b.open()) return 1;
  double to_sharp = 0, longest = 0, after = 0;
  if (!b.resize(w, h, to_sharp, longest, after)) return 1;
  common::Globals& g = common::globals(*b.world);
  g.difficulty = opponent::kExpertLevel;
  g.dama_level = 1;
  g.single_turn_clock = 60;
  b.world->queue_goto(numbered ? "rm_game2" : "rm_dama_game2");
  for (int i = 0; i < kFramesPerScreen; ++i) b.idle_frame();  // its art made at this size
  bench::RandomPresser player(
      *b.world, numbered ? opponent::kNumberedOpponent : opponent::kClassicOpponent, 1);
  longest = 0;
  long frames = 0;
  while (!player.match_over() && player.turns_played() <= kExpertTurns) {
    longest = std::max(longest, b.frame_by([&] {
      player.before_frame();
      b.world->step();
    }));
    ++frames;
  }
  std::printf("longest %.4f frames %ld onscreen %d\n", longest, frames,
              bench::wholly_on_screen(game_window()) ? 1 : 0);
  return 0;
}

int resize(int w, int h) {
  Bench b;
  if (!b.open()) return 1;
  for (int i = 0; i < 60; ++i) b.frame();
  double to_sharp = 0, longest = 0, after = 0;
  if (!b.resize(w, h, to_sharp, longest, after)) return 1;
  std::printf("sharp %.4f longest %.4f after %.4f onscreen %d\n", to_sharp, longest, after,
              bench::wholly_on_screen(game_window()) ? 1 : 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "busy" && (argc == 5 || argc == 6))
    return busy(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]),
                argc == 6 ? argv[5] : "en");
  if (mode == "resize" && argc == 4) return resize(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "walk" && argc == 4) return walk(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "expert" && argc == 5) return expert(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr,
               "usage: window_bench busy W H SECONDS | resize W H | walk W H | expert GAME W H\n");
  return 2;
}
