// The window draws again only what changed from one frame to the next; frame after frame, that
// must give the very pixels that drawing the whole frame afresh gives.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/world.h"
#include "frontend/register.h"
#include "platform/window.h"
#include "tests/window/fixture.h"

namespace window_testing {
namespace {

struct Move {
  double from_x, from_y, to_x, to_y;
};

// From the fixed board: a plain move each, then a capture each, with its burst of sparks.
constexpr std::array<Move, 4> kMoves{{
    {235, 325, 285, 275},
    {185, 175, 235, 225},
    {285, 275, 185, 175},
    {135, 125, 235, 225},
}};
constexpr int kFramesPerMove = 64;

class RedrawTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    display_ = std::make_unique<VirtualDisplay>();
    setenv("DISPLAY", display_->name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    world_->random().fix_seed(5);
    world_->start(frontend::kStartScreen);
    std::string error;
    window_ = platform::Window::open(world_->pictures(), world_->canvas(), {}, {}, error);
    ASSERT_TRUE(window_) << error;
    renderer_ = SDL_GetRenderer(SDL_GetWindowFromID(1));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE)) GTEST_SKIP() << "the window draws every frame whole";
  }
  void TearDown() override {
    window_.reset();
    display_.reset();
    WindowTest::TearDown();
  }

  std::vector<std::uint32_t> pixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    return out;
  }

  // Shows the world's frame as the window draws it, then, if its art is all made for the window's
  // size (so no art can come in between), the same frame drawn whole, as after the window was
  // uncovered; false if they differ.
  bool frame_matches_whole_frame() {
    window_->present(world_->canvas());
    if (!window_->sharp()) return true;
    ++compared_;
    const std::vector<std::uint32_t> drawn = pixels();
    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    uncovered.window.windowID = 1;
    SDL_PushEvent(&uncovered);
    window_->poll();
    window_->present(world_->canvas());
    return drawn == pixels();
  }

  // Plays the moves, checking every frame; returns how many frames differed.
  int play_moves() {
    int differing = 0;
    for (const Move& m : kMoves)
      for (int at = 0; at < kFramesPerMove; ++at) {
        const double x = at < 2 ? m.from_x : m.to_x, y = at < 2 ? m.from_y : m.to_y;
        if (at == 0 || at == 2) world_->queue_press(x, y);
        if (at == 1 || at == 3) world_->queue_release(x, y);
        world_->step();
        if (!frame_matches_whole_frame()) ++differing;
      }
    return differing;
  }

  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<engine::World> world_ = app::make_world();
  std::unique_ptr<platform::Window> window_;
  SDL_Renderer* renderer_ = nullptr;
  int compared_ = 0;
};

TEST_F(RedrawTest, DrawingWhatChangedGivesWhatDrawingTheWholeFrameGives) {
  int differing = 0;
  for (int i = 0; i < 60; ++i) {  // the splash and the way into the home screen
    world_->step();
    if (!frame_matches_whole_frame()) ++differing;
  }
  world_->queue_goto("rm_game");
  world_->step();
  differing += play_moves();
  EXPECT_EQ(differing, 0) << "at 800 x 480";
  EXPECT_GT(compared_, 250);

  // A larger window, where the art is first stretched, then made afresh picture by picture.
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 1100, 660);
  window_->poll();
  world_->queue_goto("rm_game");
  world_->step();
  compared_ = 0;
  differing = play_moves();  // while the art is made afresh, then after
  world_->queue_goto("rm_game");
  world_->step();
  differing += play_moves();
  EXPECT_EQ(differing, 0) << "at 1100 x 660";
  EXPECT_GT(compared_, 300);
}

}  // namespace
}  // namespace window_testing
