#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/world.h"
#include "board/lights.h"
#include "board/match_hooks.h"
#include "common/globals.h"
#include "common/note.h"
#include "common/table_button.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "frontend/register.h"
#include "match/dialogs.h"

namespace testing_support {

// The whole game, started as a player starts it, driven frame by frame.
class GameWorld : public ::testing::Test {
 protected:
  GameWorld() : world(app::make_world()) {
    world->random().fix_seed(7);
    world->start(frontend::kStartScreen);
  }

  // Enters a screen during the next frame; for a match screen, that frame is the match's first.
  void enter(std::string_view screen) {
    world->queue_goto(std::string(screen));
    run(1);
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step();
  }

  // The lights of `chip` as if it had just captured, as a man or as a crowned chip: the further
  // captures the rules core offers it.
  void show_further_captures(const board::Chip& chip, bool as_crowned) {
    board::Position p = board::match(*world)->board_position();
    p.series_chip =
        static_cast<std::uint8_t>(p.chip_on[board::square_at(chip.x_id, chip.y_id)] - 1);
    p.series_as_crowned = as_crowned;
    p.to_move = static_cast<std::uint8_t>(chip.side());
    board::show_further_captures(*world, chip.rules(), chip, p);
  }

  common::Globals& g() { return common::globals(*world); }

  void click(double x, double y) {
    world->queue_press(x, y);
    run(1);
    world->queue_release(x, y);
    run(1);
  }

  // Runs a frame at a time until the predicate holds, at most `limit` frames; the frames it took.
  template <class Predicate>
  int run_until(Predicate done, int limit = 3000) {
    for (int frames = 0; frames < limit; ++frames) {
      if (done()) return frames;
      run(1);
    }
    ADD_FAILURE() << "never happened";
    return limit;
  }

  // Clicks the shown button of a type once it has stood long enough to take presses, as
  // answers and result buttons want.
  void click_on(engine::TypeName type) {
    run(common::kAnswerGuardFrames);
    engine::Entity* e = world->first(type);
    ASSERT_NE(e, nullptr) << type.name();
    click(e->x, e->y);
  }

  // Waits until no chip of these types slides or is about to.
  void settle(std::initializer_list<engine::TypeName> chip_types) {
    for (int i = 0; i < 400; ++i) {
      bool moving = false;
      for (engine::TypeName type : chip_types)
        world->each(type,
                    [&](engine::Entity& e) { moving = moving || e.sliding() || e.timer(0) > 0; });
      if (!moving) return;
      run(1);
    }
    FAIL() << "chips never settled";
  }

  // The text drawn in the last frame with its top at (x, y), or "" if none.
  std::string text_at(double x, double y) const {
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::text && c.x == x && c.y == y) return c.text;
    return "";
  }

  // A pause pressed on the computer's turn says why it did nothing, for a second.
  void expect_refusal_said() {
    const auto* note =
        static_cast<const common::FloatingText*>(world->first(match::kPauseRefusedNote));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "You can pause on your turn");
    run(60);
    EXPECT_EQ(world->count(match::kPauseRefusedNote), 0);
  }

  // How often a sound has started since the last call.
  int sounds(std::string_view name) {
    int n = 0;
    for (const engine::SoundStarted& s : world->take_sounds_started()) n += s.sound == name;
    return n;
  }

  std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
