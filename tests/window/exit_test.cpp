// The game's window in this process, on a virtual display: closing it does not wait for art
// the worker no longer needs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "baked/start_up_art.h"
#include "platform/raster.h"
#include "tests/window/in_process.h"

namespace window_testing {
namespace {

using Clock = std::chrono::steady_clock;

class ExitWindow : public InProcessWindowTest {
 protected:
  void frame() {
    window_->poll();
    world_->step();
    window_->present(world_->canvas(), world_->screen());
  }
  // True if librsvg is rasterising on another thread just now.
  bool librsvg_busy() {
    const engine::Picture& chip = world_->pictures()[world_->picture("blue_chip_1")];
    const platform::PixelSize size = platform::raster_size(chip, 1);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size.width) * size.height);
    return !platform::rasterize_into_if_free(chip, 0, 1, pixels.data(), size.width * 4);
  }
};

TEST_F(ExitWindow, ClosingWhileTheWorkerRasterisesLargeArtReturnsAtOnce) {
  start(1);
  open(baked::kStartUpArt);
  world_->queue_goto("rm_game");
  frame();
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 3840, 2160);
  bool busy = false;
  for (int i = 0; i < 2000 && !busy; ++i) {
    frame();
    busy = librsvg_busy();
    if (!busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(busy) << "the worker was never seen rasterising";
  const auto start = Clock::now();
  window_.reset();
  const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_LT(took, 20) << "milliseconds to close the window";
}

}  // namespace
}  // namespace window_testing
