#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/world.h"
#include "common/fonts.h"
#include "frontend/register.h"
#include "platform/raster.h"
#include "platform/window.h"
#include "tests/window/fixture.h"

namespace window_testing {

// The game's window in this process, on a virtual display of its own, over a world started on
// its start-up screen.
class InProcessWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    display_ = std::make_unique<VirtualDisplay>();
    setenv("DISPLAY", display_->name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  void TearDown() override {
    window_.reset();
    // A job left drawing must end before the display it draws for, and before the process.
    platform::RasterWorker::finish_left();
    display_.reset();
    WindowTest::TearDown();
  }

  void start(std::uint64_t seed) {
    world_->random().fix_seed(seed);
    world_->start(frontend::kStartScreen);
  }
  void open(const platform::BakedArt& baked, const std::vector<engine::PictureRef>& ahead = {}) {
    std::string error;
    window_ = platform::Window::open(world_->pictures(), common::kFonts, world_->canvas(), ahead,
                                     baked, std::nullopt, error);
    ASSERT_TRUE(window_) << error;
  }

  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<engine::World> world_ = app::make_world();
  std::unique_ptr<platform::Window> window_;
};

}  // namespace window_testing
