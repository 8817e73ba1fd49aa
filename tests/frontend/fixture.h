#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/world.h"
#include "board/board.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/table_button.h"
#include "engine/text.h"
#include "engine/world.h"
#include "frontend/names.h"
#include "frontend/register.h"
#include "match/dialogs.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "numbered/sides.h"

namespace frontend_test {

// The whole game, started as at launch; a test clicks its buttons like a player would.
class FrontEnd : public ::testing::Test {
 protected:
  FrontEnd() : world(app::make_world()) {}
  // The language belongs to the process: a test that switches it leaves the next test of the
  // same run in the language it started in.
  ~FrontEnd() override { common::use_language(language_at_start_); }

  void launch() { world->start(frontend::kStartScreen); }
  // Launches and goes to a screen, as the automation's goto does.
  void open(std::string_view screen) {
    launch();
    world->queue_goto(std::string(screen));
    run(1);
    ASSERT_EQ(world->screen(), screen);
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step();
  }

  engine::Entity& entity(std::string_view type) {
    engine::Entity* e = world->first(world->type_named(type));
    if (!e) throw std::runtime_error("no active " + std::string(type));
    return *e;
  }

  // Press, one frame, release, one frame: the automation's click on the entity's centre.
  void click(std::string_view type) {
    const engine::Entity& e = entity(type);
    const double x = e.x, y = e.y;
    world->queue_press(x, y);
    run(1);
    world->queue_release(x, y);
    run(1);
  }

  // A click on a question's answer or a result's button, once it takes presses.
  void answer(std::string_view type) {
    run(common::kAnswerGuardFrames);
    click(type);
  }

  common::Globals& globals() { return common::globals(*world); }

  int clicks_heard() {
    int n = 0;
    for (const engine::SoundStarted& s : world->take_sounds_started()) n += s.sound == "snd_button";
    return n;
  }

  std::vector<engine::DrawCommand> texts() const {
    std::vector<engine::DrawCommand> found;
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::text) found.push_back(c);
    return found;
  }

  std::unique_ptr<engine::World> world;

 private:
  const std::string language_at_start_ = engine::language();
};

}  // namespace frontend_test
