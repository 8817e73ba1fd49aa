// The game's window in this process, on a virtual display: at one pixel per logical pixel it
// shows the baked art as it is, at any other scale what the rasteriser makes.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "baked/start_up_art.h"
#include "tests/window/in_process.h"

namespace window_testing {
namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FF;  // no picture of the game is this

class BakedArtWindow : public InProcessWindowTest {
 protected:
  void SetUp() override {
    InProcessWindowTest::SetUp();
    if (!IsSkipped()) start(1);
  }
  // Presents frames until the window's art is sharp at its size.
  void present_until_sharp() {
    for (int i = 0; i < 600; ++i) {
      window_->poll();
      window_->present(world_->canvas(), world_->screen());
      if (window_->sharp()) return;
      window_->pace();
    }
    FAIL() << "the art never got sharp";
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(SDL_GetWindowFromID(1), w, h);
    present_until_sharp();
  }
  // The pixel the window shows at a point of its output.
  std::uint32_t pixel(int x, int y) {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
    std::uint32_t p = 0;
    const SDL_Rect at{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0)
        << SDL_GetError();
    return p;
  }
};

// A splash baked magenta tells baked pixels from rasterised ones. Its pixels are read-only pages
// of a file, as the program's own are, which the window gives back once they are in a texture:
// back at the size it opened at, they are read again.
TEST_F(BakedArtWindow, TakesTheBakedFramesAtOnePixelPerLogicalPixelOnly) {
  const std::vector<std::uint32_t> magenta(
      static_cast<size_t>(engine::kScreenWidth) * engine::kScreenHeight, kMagenta);
  const std::string path = scratch_ + "/splash.pixels";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(magenta.data()),
             static_cast<std::streamsize>(magenta.size() * sizeof(std::uint32_t)));
  const size_t bytes = magenta.size() * sizeof(std::uint32_t);
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  void* pages = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  ASSERT_NE(pages, MAP_FAILED);
  const platform::BakedFrame splash{"bg_splash",
                                    0,
                                    engine::kScreenWidth,
                                    engine::kScreenHeight,
                                    static_cast<const std::uint32_t*>(pages),
                                    true};
  open({&splash, 1});
  present_until_sharp();
  EXPECT_EQ(pixel(2, 2), kMagenta) << "at its opening size";

  resize(1000, 600);
  EXPECT_NE(pixel(2, 2), kMagenta) << "at 1000 x 600";

  resize(engine::kScreenWidth, engine::kScreenHeight);
  EXPECT_EQ(pixel(2, 2), kMagenta) << "back at its opening size";
  window_.reset();
  munmap(pages, bytes);
}

// With the program's own baked art and art ahead, a match's first frame at the size the window
// opens at is drawn at once: no art to wait for.
TEST_F(BakedArtWindow, TheFirstMatchFrameAtTheOpeningSizeIsDrawnAtOnce) {
  std::vector<engine::PictureRef> ahead;
  for (const char* name : frontend::kArtAhead) ahead.push_back(world_->picture(name));
  open(baked::kStartUpArt, ahead);
  ASSERT_TRUE(window_->present(world_->canvas(), world_->screen()));
  world_->queue_goto("rm_game");
  world_->step();
  EXPECT_TRUE(window_->present(world_->canvas(), world_->screen()));
  EXPECT_TRUE(window_->sharp());
}

}  // namespace
}  // namespace window_testing
