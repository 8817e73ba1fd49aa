#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/world.h"
#include "baked/start_up_art.h"
#include "frontend/register.h"
#include "platform/raster.h"

namespace {

using Frame = std::pair<std::string, int>;  // a picture's name and a frame of it

class BakedArt : public testing::Test {
 protected:
  std::set<Frame> baked() const {
    std::set<Frame> frames;
    for (int i = 0; i < baked::kStartUpArt.count; ++i)
      frames.emplace(baked::kStartUpArt.frames[i].picture, baked::kStartUpArt.frames[i].frame);
    return frames;
  }
  const std::unique_ptr<engine::World> world_ = app::make_world();
};

// What the window would make of each frame today: a bake left stale by a changed picture, or
// made another way, shows here.
TEST_F(BakedArt, EveryFrameIsWhatTheWindowRasterisesAtOnePixelPerLogicalPixel) {
  ASSERT_GT(baked::kStartUpArt.count, 0);
  for (int i = 0; i < baked::kStartUpArt.count; ++i) {
    const platform::BakedFrame& f = baked::kStartUpArt.frames[i];
    SCOPED_TRACE(std::string(f.picture) + " frame " + std::to_string(f.frame));
    const engine::PictureRef ref = world_->picture(f.picture);
    ASSERT_NE(ref, engine::kNoPicture);
    const engine::Picture& picture = world_->pictures()[ref];
    ASSERT_LT(f.frame, picture.frames);
    platform::Image expected = platform::rasterize(picture, f.frame, 1);
    platform::unpremultiply(expected);
    ASSERT_EQ(f.width, expected.width);
    ASSERT_EQ(f.height, expected.height);
    EXPECT_EQ(f.opaque, expected.opaque);
    const std::vector<std::uint32_t> pixels(f.pixels, f.pixels + expected.pixels.size());
    EXPECT_EQ(pixels, expected.pixels);
  }
  EXPECT_EQ(baked().size(), static_cast<size_t>(baked::kStartUpArt.count)) << "a frame twice";
}

// The start-up screen as it opens, and every frame of the art ahead: a picture added to either
// and not baked would be rasterised while the player waits.
TEST_F(BakedArt, HoldsTheStartUpScreenAndTheArtAhead) {
  const std::set<Frame> frames = baked();
  world_->start(frontend::kStartScreen);
  int drawn = 0;
  for (const engine::DrawCommand& c : world_->canvas().commands()) {
    if (c.kind == engine::DrawCommand::Kind::text) continue;
    ++drawn;
    EXPECT_TRUE(frames.count({world_->pictures()[c.picture].name, c.frame}))
        << world_->pictures()[c.picture].name << " frame " << c.frame << " of the start-up screen";
  }
  EXPECT_GT(drawn, 0);
  for (const char* name : frontend::kArtAhead) {
    const engine::PictureRef ref = world_->picture(name);
    ASSERT_NE(ref, engine::kNoPicture) << name;
    for (int frame = 0; frame < world_->pictures()[ref].frames; ++frame)
      EXPECT_TRUE(frames.count({name, frame})) << name << " frame " << frame << " of the art ahead";
  }
}

}  // namespace
