/*
 * Renders the frames of one chip first in turn and then on a thread apiece, and expects the same
 * pixels both ways.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "app/world.h"
#include "frontend/register.h"

namespace {

// Chip frames carry text, whose glyph cache is what breaks when two threads render at once.
TEST(Rasterize, ManyThreadsAtOnceGiveWhatOneThreadGives) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  const engine::Picture& chip = pictures[pictures.by_name("blue_chip_1")];
  constexpr double kScale = 1.5;

  // Made before any other thread starts, so these are the images to measure against.
  std::vector<platform::Image> alone;
  for (int frame = 0; frame < chip.frames; ++frame)
    alone.push_back(platform::rasterize(chip, frame, kScale));

  std::vector<std::future<platform::Image>> together;
  // The async policy forces real threads; the default one may put the work off until get() and run
  // it in turn. The frame number is captured by value because the loop changes it.
  for (int frame = 0; frame < chip.frames; ++frame)
    together.push_back(std::async(
        std::launch::async, [&chip, frame] { return platform::rasterize(chip, frame, kScale); }));
  for (int frame = 0; frame < chip.frames; ++frame) {
    const platform::Image image = together[static_cast<size_t>(frame)].get();
    // The chip is 50 wide at scale 1, and 50 x 1.5 = 75.
    EXPECT_EQ(image.width, 75);
    EXPECT_EQ(image.pixels, alone[static_cast<size_t>(frame)].pixels) << "frame " << frame;
  }
}

}  // namespace
