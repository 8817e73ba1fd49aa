// The window draws again only what changed from one frame to the next, and hands only that to
// the display; frame after frame, that must give the very pixels that drawing the whole frame
// afresh gives, on the display too.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/busy_match.h"
#include "tests/window/in_process.h"

// X's headers define names that gtest's use; they come last.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace window_testing {
namespace {

// A round of the busy match: from the fixed board, a plain move each, then a capture each,
// with its burst of sparks.
constexpr int kFramesPerRound = 4 * 64;

class RedrawTest : public InProcessWindowTest {
 protected:
  void SetUp() override {
    InProcessWindowTest::SetUp();
    if (IsSkipped()) return;
    start(5);
    open({});
    if (HasFatalFailure()) return;
    SDL_SetWindowPosition(SDL_GetWindowFromID(1), 0, 0);
    renderer_ = SDL_GetRenderer(SDL_GetWindowFromID(1));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE)) GTEST_SKIP() << "the window draws every frame whole";
  }

  std::vector<std::uint32_t> pixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    return out;
  }

  // True if the display shows what was drawn, over the part of the window on the screen (the
  // window stands at the screen's corner).
  bool display_shows(const std::vector<std::uint32_t>& drawn) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &info) || info.subsystem != SDL_SYSWM_X11)
      return false;
    Display* display = info.info.x11.display;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int seen_w = std::min(w, DisplayWidth(display, DefaultScreen(display)));
    const int seen_h = std::min(h, DisplayHeight(display, DefaultScreen(display)));
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(seen_w),
                              static_cast<unsigned>(seen_h), AllPlanes, ZPixmap);
    if (!image) return false;
    int differing = 0;
    for (int y = 0; y < seen_h; ++y)
      for (int x = 0; x < seen_w; ++x)
        differing += (XGetPixel(image, x, y) & 0xFFFFFF) !=
                     (drawn[static_cast<size_t>(y) * w + x] & 0xFFFFFF);
    XDestroyImage(image);
    return differing == 0;
  }

  // Shows the world's frame as the window draws it, then, if it drew it with all its art made
  // for the window's size (so no art can come in between), the same frame drawn whole, as after
  // the window was uncovered; false if they differ.
  bool frame_matches_whole_frame() {
    if (!window_->present(world_->canvas(), world_->screen()) || !window_->sharp()) return true;
    ++compared_;
    const std::vector<std::uint32_t> drawn = pixels();
    if (!display_shows(drawn)) ++not_on_display_;
    uncover();
    window_->present(world_->canvas(), world_->screen());
    return drawn == pixels();
  }

  // As if the window had been covered and uncovered: the next frame is drawn whole.
  void uncover() {
    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    uncovered.window.windowID = 1;
    SDL_PushEvent(&uncovered);
    window_->poll();
  }

  // Enters a match and plays a round of moves, checking every frame; returns how many frames
  // differed.
  int play_moves() {
    bench::BusyMatch match(*world_);
    int differing = 0;
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      match.step();
      if (!frame_matches_whole_frame()) ++differing;
    }
    return differing;
  }

  SDL_Renderer* renderer_ = nullptr;
  int compared_ = 0;
  int not_on_display_ = 0;  // frames the display showed otherwise than they were drawn
};

TEST_F(RedrawTest, DrawingWhatChangedGivesWhatDrawingTheWholeFrameGives) {
  int differing = 0;
  for (int i = 0; i < 60; ++i) {  // the splash and the way into the home screen
    world_->step();
    if (!frame_matches_whole_frame()) ++differing;
  }
  differing += play_moves();
  EXPECT_EQ(differing, 0) << "at 800 x 480";
  EXPECT_GT(compared_, 50);

  // A larger window, where the art is first stretched, then made afresh picture by picture.
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 1100, 660);
  window_->poll();
  compared_ = 0;
  differing = play_moves();  // while the art is made afresh, then after
  differing += play_moves();
  EXPECT_EQ(differing, 0) << "at 1100 x 660";
  EXPECT_GT(compared_, 150);
  EXPECT_EQ(not_on_display_, 0);
}

// A screen whose art is not made yet keeps the last frame up while the worker makes it, rather
// than the window stopping; then it shows.
TEST_F(RedrawTest, ANewScreenWaitsForItsArtWithTheLastFrameUp) {
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 1600, 960);
  const auto at_new_size = [this] {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == 1600 && h == 960 && window_->sharp();
  };
  for (int i = 0; i < 2000; ++i) {  // the window learns its size as it presents
    window_->poll();
    world_->step();
    window_->present(world_->canvas(), world_->screen());
    if (at_new_size()) break;
    SDL_Delay(2);
  }
  ASSERT_TRUE(at_new_size());
  uncover();
  ASSERT_TRUE(window_->present(world_->canvas(), world_->screen()));
  const std::vector<std::uint32_t> before = pixels();
  world_->queue_goto("rm_settings");
  world_->step();
  EXPECT_FALSE(window_->present(world_->canvas(), world_->screen()));
  EXPECT_EQ(pixels(), before) << "the last frame stays up";
  bool shown = false;
  for (int i = 0; i < 500 && !shown; ++i) {
    SDL_Delay(2);
    shown = window_->present(world_->canvas(), world_->screen());
  }
  EXPECT_TRUE(shown);
  EXPECT_NE(pixels(), before);
  EXPECT_TRUE(window_->sharp());
}

// Beside or above and below the screen, a window of another shape shows the table; the screen
// itself is the very frame the window shows at its opening size.
TEST_F(RedrawTest, AWindowOfAnotherShapeShowsTheTableAroundTheScreen) {
  for (int i = 0; i < 60; ++i) world_->step();  // onto the home screen
  uncover();
  ASSERT_TRUE(window_->present(world_->canvas(), world_->screen()));
  const std::vector<std::uint32_t> opening = pixels();
  struct Shape {
    int w, h, left, top;
  };
  for (const Shape& shape : {Shape{1100, 480, 150, 0}, Shape{800, 700, 0, 110}}) {
    SDL_SetWindowSize(SDL_GetWindowFromID(1), shape.w, shape.h);
    int w = 0, h = 0;
    for (int i = 0; i < 200 && (w != shape.w || h != shape.h); ++i) {
      window_->poll();
      window_->present(world_->canvas(), world_->screen());
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      SDL_Delay(2);
    }
    ASSERT_EQ(w, shape.w);
    ASSERT_EQ(h, shape.h);
    uncover();
    ASSERT_TRUE(window_->present(world_->canvas(), world_->screen()));
    const std::vector<std::uint32_t> shown = pixels();
    int table = 0, bars = 0, screen_differs = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = x - shape.left, sy = y - shape.top;
        const std::uint32_t p = shown[static_cast<size_t>(y) * w + x];
        if (sx < 0 || sy < 0 || sx >= 800 || sy >= 480) {
          ++bars;
          table += p == 0xFF17212Bu;
        } else {
          screen_differs += p != opening[static_cast<size_t>(sy) * 800 + sx];
        }
      }
    EXPECT_EQ(table, bars) << shape.w << " x " << shape.h;
    EXPECT_GT(bars, 0);
    EXPECT_EQ(screen_differs, 0) << shape.w << " x " << shape.h;
  }
}

}  // namespace
}  // namespace window_testing
