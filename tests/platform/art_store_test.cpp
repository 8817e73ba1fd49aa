/*
 * Checks how platform::ArtStore makes, keeps, swaps and drops textures, using real SDL textures on
 * a software renderer. A test hands it a frame of draw commands through advance(), which answers
 * true when the view has taken a new scale or the art must be drawn afresh, and then looks at what
 * picture(), text() or held() give. Art for an aimed scale comes from a worker thread, so the
 * tests either poll advance() or hold the worker still to fix the order of events. The last test
 * builds stores of its own to compare baked art with rasterised art.
 */
#include "platform/art_store.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "app/world.h"
#include "baked/start_up_art.h"
#include "common/fonts.h"
#include "common/language.h"

namespace {

// The store on SDL's software renderer over a plain surface: no display needed.
class ArtStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    // The empty BakedFrames and FirstArt mean that each picture a test asks for has to be
    // rasterised, none being supplied ready made.
    store_ = std::make_unique<platform::ArtStore>(renderer_, pictures(), common::kFonts,
                                                  platform::ArtStore::BakedFrames{}, *worker_,
                                                  platform::ArtStore::FirstArt{});
  }
  void TearDown() override {
    worker_.reset();
    // The store works with this renderer's textures and the renderer draws into the surface, so
    // they are let go in that order: store, renderer, surface.
    store_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  const engine::PictureTable& pictures() const { return world_->pictures(); }
  // A PictureKey is the picture's reference in the table and a frame of it; the tests read the
  // reference back as `.first` to look up the logical size.
  platform::ArtStore::PictureKey key(const char* name, int frame = 0) const {
    return {pictures().by_name(name), frame};
  }
  // The kind is taken from the picture table, so that art_of() can tell backdrops from sprites as
  // it would in a real frame. Fields other than kind and picture keep their defaults.
  engine::DrawCommand command(const char* name) const {
    engine::DrawCommand c;
    c.kind = pictures()[pictures().by_name(name)].kind == engine::PictureKind::backdrop
                 ? engine::DrawCommand::Kind::backdrop
                 : engine::DrawCommand::Kind::sprite;
    c.picture = pictures().by_name(name);
    return c;
  }
  // The width in the texture's own pixels, not logical ones, which is how the tests see the scale
  // a picture was made at. For a null texture the query fails and w stays 0, so a missing picture
  // shows up as a wrong width.
  static int width(SDL_Texture* t) {
    int w = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
  }
  // Advances until the view takes the aimed scale, for at most ten seconds.
  bool advance_until_switched(const std::vector<engine::DrawCommand>& frame) {
    // The steady clock does not jump when the system's time is set, so the limit holds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      // Calling advance() again is part of the work and not just a question: a frame with large
      // art is asked for over several calls, and finished art takes over only inside one.
      if (store_->advance(frame, "match")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Declared first and so destroyed last: pictures() refers into the world, and the store is built
  // on that table.
  std::unique_ptr<engine::World> world_ = app::make_world();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Held by pointer so that TearDown can end it at a chosen moment, before the store and the
  // renderer go.
  std::unique_ptr<platform::RasterWorker> worker_ = std::make_unique<platform::RasterWorker>();
  std::unique_ptr<platform::ArtStore> store_;
};

TEST_F(ArtStoreTest, ANewScaleTakesOverOnlyOnceEveryPictureOfTheFrameIsReady) {
  const std::vector<engine::DrawCommand> frame = {command("board_1"), command("blue_chip_1")};
  const int chip_width = pictures()[key("blue_chip_1").first].width;
  EXPECT_EQ(width(store_->picture(key("blue_chip_1"))), chip_width);
  // Taken at scale 1 to compare with below. A picture must double exactly, as its size is in the
  // table; a text is only required to grow.
  const int text_width = width(store_->text(engine::Font::font0, "12:00", 0xFFFFFF));

  // Aiming only names the wanted scale. The view stays at 1, and picture() goes on giving art of
  // that scale, until an advance() returns true.
  store_->aim(2);
  EXPECT_FALSE(store_->advance(frame, "match")) << "the frame's art has only been asked for";
  EXPECT_EQ(store_->view_scale(), 1);
  EXPECT_EQ(width(store_->picture(key("blue_chip_1"))), chip_width) << "no mixing before";
  ASSERT_TRUE(advance_until_switched(frame));
  EXPECT_EQ(store_->view_scale(), 2);
  EXPECT_EQ(width(store_->picture(key("blue_chip_1"))), 2 * chip_width);
  EXPECT_EQ(width(store_->picture(key("board_1"))), 2 * engine::kScreenWidth);
  EXPECT_GT(width(store_->text(engine::Font::font0, "12:00", 0xFFFFFF)), text_width);
  // A picture first drawn now is made at once, at the view's scale.
  EXPECT_EQ(width(store_->picture(key("red_chip_1", 3))),
            2 * pictures()[key("red_chip_1").first].width);
}

// Another language's words are other art: a change of language lets go of every picture
// held, says the frame is to be drawn afresh, and each is made again as it is drawn.
TEST_F(ArtStoreTest, AChangeOfLanguageMakesTheArtAgain) {
  const std::vector<engine::DrawCommand> frame = {command("yes"), command("blue_chip_1")};
  // Pictures are held from the moment they are asked for, so these two calls are what make the
  // count below 2.
  store_->picture(key("yes"));
  store_->picture(key("blue_chip_1"));
  // No scale has been aimed at and the language is unchanged, so there is nothing to report yet.
  EXPECT_FALSE(store_->advance(frame, "settings"));
  ASSERT_EQ(store_->held().size(), 2u);
  ASSERT_TRUE(common::use_language("de"));
  // Here true does not mean a new scale: the view is still at 1, but all textures held carried the
  // old language and are gone.
  EXPECT_TRUE(store_->advance(frame, "settings")) << "the frame is drawn afresh";
  EXPECT_TRUE(store_->held().empty());
  EXPECT_FALSE(store_->advance(frame, "settings")) << "once only";
  EXPECT_TRUE(store_->picture(key("yes")));
  // Only the picture asked for since the change is back; the chip, though in the frame, is not
  // held until it is drawn.
  EXPECT_EQ(store_->held().size(), 1u);
  // The language is shared by the whole process, so English is put back for the tests that follow.
  common::use_language("en");
}

TEST_F(ArtStoreTest, AimingBackBeforeTheSwitchKeepsTheViewAndFreesWhatWasBeingMade) {
  const std::vector<engine::DrawCommand> frame = {command("board_1"), command("sidebar_1")};
  store_->picture(key("board_1"));
  store_->aim(3);
  EXPECT_FALSE(store_->advance(frame, "match"));  // asks the worker for the frame at 3
  store_->aim(1);
  // The worker may finish the art for scale 3 during these calls. It arrives for a scale no longer
  // wanted, so none of them may report a switch.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(store_->advance(frame, "match"));
  EXPECT_EQ(store_->view_scale(), 1);
  EXPECT_EQ(width(store_->picture(key("board_1"))), engine::kScreenWidth);
}

TEST_F(ArtStoreTest, OnlyOpaqueArtIsCopiedWithoutBlending) {
  const struct {
    const char* picture;
    SDL_BlendMode mode;
  } cases[] = {{"sidebar_1", SDL_BLENDMODE_NONE},
               {"board_1", SDL_BLENDMODE_BLEND},
               {"blue_chip_1", SDL_BLENDMODE_BLEND},
               {"grid", SDL_BLENDMODE_NONE}};
  // The two passes reach a texture by different ways: at 1.0, the scale the store starts with,
  // picture() makes it on the spot, while at 1.5 it comes from the worker before the switch.
  for (double scale : {1.0, 1.5}) {
    if (scale != 1) {
      store_->aim(scale);
      std::vector<engine::DrawCommand> frame;
      for (const auto& c : cases) frame.push_back(command(c.picture));
      ASSERT_TRUE(advance_until_switched(frame));
    }
    for (const auto& c : cases) {
      // Starting from an invalid mode keeps a failed query from passing for SDL_BLENDMODE_NONE,
      // whose value is 0.
      SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
      SDL_GetTextureBlendMode(store_->picture(key(c.picture)), &mode);
      EXPECT_EQ(mode, c.mode) << c.picture << " at " << scale;
    }
  }
}

// The store over pixels of RGB888, as a window's often are, holding opaque art in it.
class WindowFormatArtStoreTest : public ArtStoreTest {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    // The last argument is the format for opaque art, which the base fixture leaves at its
    // default; the empty vector before it is the art ahead. TearDown is inherited, so the same
    // members have to be filled.
    store_ = std::make_unique<platform::ArtStore>(
        renderer_, pictures(), common::kFonts, platform::ArtStore::BakedFrames{}, *worker_,
        platform::ArtStore::FirstArt{}, std::vector<platform::ArtStore::PictureKey>{},
        SDL_PIXELFORMAT_RGB888);
  }
  // True if what is under the texture shows through it: drawn over two grounds, it differs.
  bool see_through(SDL_Texture* texture) {
    std::vector<std::uint32_t> over[2];
    for (int i = 0; i < 2; ++i) {
      // Red ground first, then blue. A half-transparent pixel keeps some red the first time and
      // some blue the second, so the two readings differ; an opaque one hides both grounds and
      // reads the same.
      SDL_SetRenderDrawColor(renderer_, i == 0 ? 255 : 0, 0, i == 0 ? 0 : 255, 255);
      SDL_RenderClear(renderer_);
      // With no rectangles given, the whole texture is stretched over the whole 64 x 64 target, so
      // see-through parts anywhere in it count, whatever its size.
      SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
      over[i].resize(64 * 64);
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, over[i].data(), 64 * 4);
    }
    return over[0] != over[1];
  }
};

// Made at once and on the worker alike.
TEST_F(WindowFormatArtStoreTest, OpaqueArtTakesThePixelsFormatAndSeeThroughArtKeepsItsAlpha) {
  const struct {
    const char* picture;
    std::uint32_t format;
    bool see_through;
  } cases[] = {{"sidebar_1", SDL_PIXELFORMAT_RGB888, false},
               {"board_1", SDL_PIXELFORMAT_ARGB8888, true},
               {"blue_chip_1", SDL_PIXELFORMAT_ARGB8888, true},
               {"grid", SDL_PIXELFORMAT_RGB888, false}};
  for (double scale : {1.0, 1.5}) {
    if (scale != 1) {
      store_->aim(scale);
      std::vector<engine::DrawCommand> frame;
      for (const auto& c : cases) frame.push_back(command(c.picture));
      ASSERT_TRUE(advance_until_switched(frame));
    }
    for (const auto& c : cases) {
      SDL_Texture* texture = store_->picture(key(c.picture));
      std::uint32_t format = 0;
      SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
      // The format and the drawn result are checked apart: a texture may have an alpha channel and
      // still hide what is under it, so neither check stands in for the other.
      EXPECT_EQ(format, c.format) << c.picture << " at " << scale;
      EXPECT_EQ(see_through(texture), c.see_through) << c.picture << " at " << scale;
    }
  }
}

TEST_F(ArtStoreTest, TheBackdropsAFrameStartsWithAreOnePicture) {
  const std::vector<engine::DrawCommand> frame = {command("sidebar_1"), command("board_1"),
                                                  command("blue_chip_1")};
  // art_of() gives the key of the picture to draw for a command, or nothing if an earlier
  // command's picture already covers it. Here commands 0 and 1 are a run of backdrops drawn as
  // one, and command 2 is a sprite with its own key.
  const auto composed = store_->art_of(frame, 0);
  ASSERT_TRUE(composed);
  EXPECT_NE(*composed, key("sidebar_1"));
  EXPECT_FALSE(store_->art_of(frame, 1)) << "drawn as part of the first";
  EXPECT_EQ(store_->art_of(frame, 2), key("blue_chip_1"));
  EXPECT_EQ(store_->art_of(frame, 0), composed) << "the same run, the same picture";
  // The key stands for the whole run, so changing one layer has to give another key; otherwise the
  // old sidebar would go on being drawn.
  const std::vector<engine::DrawCommand> other = {command("sidebar_2"), command("board_1")};
  EXPECT_NE(store_->art_of(other, 0), composed);
  // A run of one needs no composing, so the backdrop keeps its own key and can share the texture
  // made for it.
  const std::vector<engine::DrawCommand> alone = {command("board_1"), command("blue_chip_1")};
  EXPECT_EQ(store_->art_of(alone, 0), key("board_1"));

  SDL_Texture* whole = store_->picture(*composed);
  EXPECT_EQ(width(whole), engine::kScreenWidth);
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  SDL_GetTextureBlendMode(whole, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_NONE) << "an opaque sidebar under the board: opaque";
}

// While a new scale's art is on the worker, a picture the view lacks is not waited for behind it:
// the frame goes without it, and has it once librsvg is free.
TEST_F(ArtStoreTest, WhileANewScaleIsMadeAPictureTheViewLacksDoesNotWaitForTheWorker) {
  const std::vector<engine::DrawCommand> frame = {command("board_1")};
  store_->picture(key("board_1"));
  // Aiming and advancing once leaves the new scale pending, which is the state in which picture()
  // must not wait.
  store_->aim(2);
  store_->advance(frame, "match");
  const engine::Picture& board = pictures()[key("board_1").first];
  // Eight times the logical size: the 800 x 480 board becomes 6400 x 3840, about 24.6 million
  // pixels, enough work to keep librsvg busy while the checks below run.
  const platform::PixelSize huge = platform::raster_size(board, 8);
  std::vector<std::uint32_t> pixels(static_cast<size_t>(huge.width) * huge.height);
  // The task uses these locals by reference. That holds because `pixels` is declared before
  // `busy`: the future of std::async waits for its task when destroyed, before the buffer goes.
  auto busy = std::async(std::launch::async, [&] {
    platform::rasterize_into(board, 0, 8, pixels.data(), huge.width * 4);
  });
  const engine::Picture& chip = pictures()[key("blue_chip_1").first];
  const platform::PixelSize small = platform::raster_size(chip, 1);
  std::vector<std::uint32_t> probe(static_cast<size_t>(small.width) * small.height);
  // A probe that succeeds means librsvg was still free, so the loop tries again with a wiped
  // buffer. It ends when a probe is refused, so librsvg is in use, or when the big job is over.
  while (busy.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
         platform::rasterize_into_if_free(chip, 1, 1, probe.data(), small.width * 4))
    std::fill(probe.begin(), probe.end(), 0u);
  // If the big job has already ended, the null expected next would prove nothing, so the test
  // stops here.
  ASSERT_NE(busy.wait_for(std::chrono::seconds(0)), std::future_status::ready)
      << "librsvg was never seen busy";
  EXPECT_EQ(store_->picture(key("red_chip_1", 5)), nullptr);
  // Waits for the big job to end, after which the same request can be met.
  busy.get();
  EXPECT_NE(store_->picture(key("red_chip_1", 5)), nullptr);
}

// A texture is cleared as it is made, so a new scale's art is asked for a few textures a
// frame: a large window's backdrop on its own, small pictures together.
TEST_F(ArtStoreTest, ALargeBackdropOfANewScaleIsAskedForInAFrameOfItsOwn) {
  // Aims at the scale and advances once with the worker held, lets it finish all it was given,
  // then advances again: true if that switches, so all was asked for in the first advance.
  const auto all_asked_at_once = [this](const std::vector<engine::DrawCommand>& frame,
                                        double scale) {
    store_->aim(scale);
    // The gate keeps the worker inside its first job, so nothing asked for by the next advance()
    // can be finished during that call.
    std::promise<void> gate;
    auto held = worker_->submit([opened = gate.get_future()]() mutable {
      opened.wait();
      return 0;
    });
    store_->advance(frame, "match");
    gate.set_value();
    // This empty job is queued behind all that advance() asked for, so once it is done, so are
    // they.
    worker_->submit([] { return 0; }).wait();  // the queue runs in order
    // All art asked for is ready by now, so false can only mean that some of the frame had not
    // been asked for yet.
    return store_->advance(frame, "match");
  };
  struct Case {
    const char* what;
    std::vector<engine::DrawCommand> frame;
    double scale;
    bool at_once;
  };
  // At scale 4 the board alone is 3200 x 1920 x 4 bytes, over 24 million, so the chip after it has
  // to wait for a later frame. The chips at scale 2 are small enough to go together.
  const Case cases[] = {
      {"a 3200 x 1920 backdrop, then a chip",
       {command("board_1"), command("blue_chip_1")},
       4,
       false},
      {"two chips", {command("blue_chip_1"), command("red_chip_1")}, 2, true},
  };
  for (const Case& c : cases) {
    const bool at_once = all_asked_at_once(c.frame, c.scale);
    EXPECT_EQ(at_once, c.at_once) << c.what;
    // The cases share one store, so a switch still under way is finished before the next case aims
    // elsewhere.
    if (!at_once) {
      EXPECT_TRUE(advance_until_switched(c.frame)) << c.what;
    }
    EXPECT_EQ(store_->view_scale(), c.scale) << c.what;
  }
}

// A screen's art is let go when the next begins, but the art ahead is kept: at the view's scale
// while that is at most one pixel per logical pixel, beside the view at that scale above it.
TEST_F(ArtStoreTest, ANewScreenLetsGoOfTheLastOnesArtButKeepsTheArtAhead) {
  using Keys = std::set<platform::ArtStore::PictureKey>;
  // Compared as sets, since the order in which the store lists its keys does not matter here.
  const auto held = [this] {
    const auto keys = store_->held();
    return Keys(keys.begin(), keys.end());
  };
  const auto held_ahead = [this] {
    const auto keys = store_->held_ahead();
    return Keys(keys.begin(), keys.end());
  };
  // Replaces the fixture's store with one that has red_chip_1 as its art ahead, which is given
  // only on construction.
  store_ = std::make_unique<platform::ArtStore>(
      renderer_, pictures(), common::kFonts, platform::ArtStore::BakedFrames{}, *worker_,
      platform::ArtStore::FirstArt{}, std::vector{key("red_chip_1")});
  const std::vector<engine::DrawCommand> first = {command("board_1"), command("blue_chip_1")};
  store_->advance(first, "first");
  for (const char* name : {"board_1", "blue_chip_1", "red_chip_1"}) store_->picture(key(name));
  EXPECT_EQ(held(), (Keys{key("board_1"), key("blue_chip_1"), key("red_chip_1")}));

  const std::vector<engine::DrawCommand> second = {command("sidebar_2")};
  // The second argument names the screen; a name other than the last one is what makes the store
  // drop the earlier screen's art.
  store_->advance(second, "second");
  store_->picture(key("sidebar_2"));
  EXPECT_EQ(held(), (Keys{key("sidebar_2"), key("red_chip_1")}));

  store_->aim(2);
  ASSERT_TRUE(advance_until_switched(second));
  // The view is now at 2 while the chip ahead stays at 1, so it is listed by held_ahead() and no
  // longer by held().
  EXPECT_EQ(held(), Keys{key("sidebar_2")});
  EXPECT_EQ(held_ahead(), Keys{key("red_chip_1")});
  EXPECT_EQ(store_->ahead_scale(), 1);
  store_->advance(first, "first again");
  EXPECT_EQ(held_ahead(), Keys{key("red_chip_1")}) << "a new screen keeps the art ahead";

  store_->aim(1);
  ASSERT_TRUE(advance_until_switched(first));
  EXPECT_TRUE(held().count(key("red_chip_1"))) << "back at its scale, it joins the view";
  EXPECT_TRUE(held_ahead().empty());
}

// Texts come and go (clocks, scores, the move log); one drawn every frame keeps its texture.
TEST_F(ArtStoreTest, ATextDrawnEveryFrameIsKeptWhileOthersAreLetGo) {
  SDL_Texture* kept = store_->text(engine::Font::font0, "kept", 0xFFFFFF);
  // Each round draws one new text, "0" to "199", beside the kept one, so old texts have to be let
  // go while the kept texture must stay the very same pointer.
  for (int frame = 0; frame < 200; ++frame) {
    store_->advance({}, "match");
    EXPECT_EQ(store_->text(engine::Font::font0, "kept", 0xFFFFFF), kept) << "frame " << frame;
    store_->text(engine::Font::font0, std::to_string(frame), 0xFFFFFF);
  }
}

// Baked layers laid over each other at start-up give what rasterising the run gives.
TEST(ArtStoreBaked, ABakedRunComposesAsItsRasterisedRunDoes) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  platform::ArtStore::BakedFrames baked;
  for (int i = 0; i < baked::kStartUpArt.count; ++i) {
    const platform::BakedFrame& f = baked::kStartUpArt.frames[i];
    // The map points into the baked table, which is static and so outlives both stores.
    baked.emplace(platform::ArtStore::PictureKey{pictures.by_name(f.picture), f.frame}, &f);
  }
  std::vector<engine::DrawCommand> frame(2);
  for (size_t i = 0; i < 2; ++i) {
    frame[i].kind = engine::DrawCommand::Kind::backdrop;
    frame[i].picture = pictures.by_name(i == 0 ? "sidebar_1" : "board_1");
  }
  // Without a baked board both runs would rasterise it, and the comparison below would say little.
  ASSERT_TRUE(baked.count({frame[1].picture, 0})) << "the match's board is baked";
  const auto drawn = [&](platform::ArtStore::BakedFrames frames) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, engine::kScreenWidth, engine::kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    platform::RasterWorker worker;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(engine::kScreenWidth) *
                                      engine::kScreenHeight);
    {
      // The inner block ends the store before its renderer is destroyed.
      platform::ArtStore store(renderer, pictures, common::kFonts, std::move(frames), worker, {});
      // The surface is as large as the screen and the store is at scale 1, so the copy is one
      // pixel to one and no scaling blurs the comparison.
      SDL_RenderCopy(renderer, store.picture(*store.art_of(frame, 0)), nullptr, nullptr);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           engine::kScreenWidth * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
  };
  // An empty map leaves the second store nothing baked, so it rasterises both layers.
  const std::vector<std::uint32_t> from_baked = drawn(baked), rasterised = drawn({});
  int worst = 0;
  for (size_t p = 0; p < from_baked.size(); ++p)
    for (int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(static_cast<int>((from_baked[p] >> shift) & 0xFF) -
                                       static_cast<int>((rasterised[p] >> shift) & 0xFF)));
  // Layers rounded to eight bits before they are blended can land a step or two off. A channel of
  // 0x80 against 0x82 passes, and against 0x83 it fails.
  EXPECT_LE(worst, 2);
}

}  // namespace
