// The game's window in this process, large, on a virtual display: walking every screen, its art
// store holds at the window's scale only what the current screen draws, and of the art ahead
// that is not baked, some at one pixel per logical pixel at most.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "baked/start_up_art.h"
#include "tests/window/in_process.h"

namespace window_testing {
namespace {

using Key = platform::ArtStore::PictureKey;

class ArtHeldWindow : public InProcessWindowTest {
 protected:
  // Runs a frame of the world and presents it; the art the frame draws goes into `drawn`.
  void frame(std::set<Key>& drawn) {
    window_->poll();
    world_->step();
    window_->present(world_->canvas(), world_->screen());
    const std::vector<engine::DrawCommand>& commands = world_->canvas().commands();
    for (size_t i = 0; i < commands.size(); ++i)
      if (const auto art = window_->art().art_of(commands, i)) drawn.insert(*art);
    window_->pace();
  }
  bool holds_all_of_the_frame() {
    const std::vector<Key> held = window_->art().held();
    const std::set<Key> holding(held.begin(), held.end());
    const std::vector<engine::DrawCommand>& commands = world_->canvas().commands();
    for (size_t i = 0; i < commands.size(); ++i)
      if (const auto art = window_->art().art_of(commands, i); art && !holding.count(*art))
        return false;
    return true;
  }
};

TEST_F(ArtHeldWindow, WalkingEveryScreenHoldsOnlyTheCurrentScreensArtAndTheArtAhead) {
  start(1);
  std::vector<engine::PictureRef> ahead_pictures;
  for (const char* name : frontend::kArtAhead) ahead_pictures.push_back(world_->picture(name));
  open(baked::kStartUpArt, ahead_pictures);
  std::set<Key> ahead;
  for (const engine::PictureRef picture : ahead_pictures)
    for (int f = 0; f < world_->pictures()[picture].frames; ++f) ahead.emplace(picture, f);

  SDL_SetWindowSize(SDL_GetWindowFromID(1), 2 * engine::kScreenWidth, 2 * engine::kScreenHeight);
  std::set<Key> drawn;
  for (int i = 0; i < 600 && !window_->sharp(); ++i) frame(drawn);
  ASSERT_TRUE(window_->sharp());

  for (const std::string& screen : world_->screen_names()) {
    world_->queue_goto(screen);
    drawn.clear();
    for (int i = 0; i < 300 && (i < 10 || !holds_all_of_the_frame()); ++i) frame(drawn);
    EXPECT_TRUE(holds_all_of_the_frame()) << screen;
    for (const Key& key : window_->art().held())
      EXPECT_TRUE(drawn.count(key)) << screen << " holds picture " << key.first << " frame "
                                    << key.second << " at the window's scale, not drawn on it";
    for (const Key& key : window_->art().held_ahead()) EXPECT_TRUE(ahead.count(key)) << screen;
    EXPECT_LE(window_->art().ahead_scale(), 1) << screen;
  }
}

}  // namespace
}  // namespace window_testing
