// A double click does only what its first click did: the second click of the pair lands on
// whatever the first one brought up.
#include <set>
#include <utility>

#include "common/button.h"
#include "common/table_button.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

struct Point {
  double x, y;
};

class DoubleClick : public FrontEnd {
 protected:
  // Two clicks at one spot, the second a tenth of a second after the first.
  void double_click(Point at) {
    for (int i = 0; i < 2; ++i) {
      world->queue_press(at.x, at.y);
      run(1);
      world->queue_release(at.x, at.y);
      run(1);
      if (i == 0) run(4);
    }
    run(1);
  }

  Point centre_of(std::string_view type) { return {entity(type).x, entity(type).y}; }

  std::vector<const engine::Entity*> buttons() const {
    std::vector<const engine::Entity*> found;
    for (const engine::Entity* e : world->all_entities())
      if (e->active() && dynamic_cast<const common::Button*>(e)) found.push_back(e);
    return found;
  }

  // The points, four pixels apart, where a press would land on `e`.
  static std::vector<Point> area_of(const engine::Entity& e) {
    std::vector<Point> points;
    for (double x = 0; x <= engine::kScreenWidth; x += 4)
      for (double y = 0; y <= engine::kScreenHeight; y += 4)
        if (e.covers(x, y)) points.push_back({x, y});
    return points;
  }
};

TEST_F(DoubleClick, OnAScreenChangingButtonGoesOneScreenOn) {
  struct Case {
    const char* screen;
    const char* button;
    const char* leads_to;
    int numbered_tutorial = 1;
  };
  for (const Case& c :
       {Case{"rm_home", "home_play", "rm_menu"}, Case{"rm_menu", "multiplayer", "rm_multi_choice"},
        Case{"rm_multi_choice", "back", "rm_menu"},
        Case{"rm_multi_choice", "customize", "rm_customize"},
        Case{"rm_customize", "back_customize", "rm_multi_choice"},
        Case{"rm_tutorial1", "next_tuts1", "rm_tutorial2"},
        // The last lesson's start-over stands where every next stands.
        Case{"rm_tutorial7", "next_tuts7", "rm_tutorial8"},
        Case{"rm_tutorial4", "next_tuts4", "rm_tutorial5", 0}}) {
    SCOPED_TRACE(c.button);
    launch();
    globals().tutorial_numbrel = c.numbered_tutorial;
    world->queue_goto(c.screen);
    run(1);
    run(common::kAnswerGuardFrames);  // a lesson's next ignores presses at first
    double_click(centre_of(c.button));
    EXPECT_EQ(world->screen(), c.leads_to);
  }
}

// Surrender's place and the answer's are fixed and overlap: the answers wait a fifth of a second
// before they take a press.
TEST_F(DoubleClick, OnSurrenderOnlyAsksAndTheAnswerTakesPressesAFifthOfASecondLater) {
  open("rm_game");
  click("pause_multi");
  const Point overlap{400, 240};
  ASSERT_TRUE(entity("surrender").covers(overlap.x, overlap.y));
  double_click(overlap);
  ASSERT_EQ(world->count(match::kYesMulti), 1);
  EXPECT_TRUE(entity("yes_multi").covers(overlap.x, overlap.y));
  EXPECT_EQ(world->count(match::kResult), 0);
  EXPECT_EQ(world->count(match::kConfirmationMulti), 1);
  run(common::kAnswerGuardFrames);
  click("yes_multi");
  EXPECT_EQ(world->count(match::kResult), 1);
}

// A press in the guard is ignored whole: no growing, and its release does nothing either.
TEST_F(DoubleClick, AnAnswerPressedTooEarlyNeitherGrowsNorActs) {
  open("rm_menu");
  click("end_game");
  engine::Entity& no = entity("no");
  world->queue_press(no.x, no.y);
  run(1);
  EXPECT_DOUBLE_EQ(no.scale, 1);
  run(common::kAnswerGuardFrames);
  world->queue_release(no.x, no.y);
  run(1);
  EXPECT_EQ(world->count(frontend::kConfirmationExit), 1);
}

// Every screen a button leads to, walked from home: no button of the new screen that takes
// presses at once lies where the button that led there could have been pressed.
TEST_F(DoubleClick, NoButtonStandsWhereTheButtonThatLedToItsScreenWasPressed) {
  std::vector<std::string> screens{"rm_home"};
  std::set<std::string> seen{"rm_home"};
  for (size_t i = 0; i < screens.size(); ++i) {
    open(screens[i]);
    std::vector<std::string> types;
    for (const engine::Entity* b : buttons()) types.push_back(b->type_name());
    for (const std::string& type : types) {
      SCOPED_TRACE(screens[i] + " " + type);
      open(screens[i]);
      const std::vector<Point> pressed_on = area_of(entity(type));
      click(type);
      if (world->ended() || world->screen() == screens[i]) continue;
      for (const engine::Entity* b : buttons()) {
        if (!static_cast<const common::Button*>(b)->takes_presses()) continue;
        for (const Point& p : pressed_on)
          ASSERT_FALSE(b->covers(p.x, p.y))
              << b->type_name() << " on " << world->screen() << " at " << p.x << "," << p.y;
      }
      if (seen.insert(world->screen()).second) screens.push_back(world->screen());
    }
  }
  EXPECT_GE(seen.size(), 5u);
}

}  // namespace
}  // namespace frontend_test
