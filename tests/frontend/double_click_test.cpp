// A double click does only what its first click did: the second click of the pair lands on
// whatever the first one brought up.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "classic/sides.h"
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

  void click_at(Point at) {
    world->queue_press(at.x, at.y);
    run(1);
    world->queue_release(at.x, at.y);
    run(1);
  }

  std::vector<const engine::Entity*> buttons() const {
    std::vector<const engine::Entity*> found;
    for (const engine::Entity* e : world->all_entities())
      if (e->active() && dynamic_cast<const common::Button*>(e)) found.push_back(e);
    return found;
  }

  // Where a press lands on a button at rest.
  struct Box {
    double left, top, right, bottom;
  };
  static Box box_of(const engine::Entity& e) {
    const engine::Picture& p = e.world().pictures()[e.picture];
    return {e.x - p.width / 2, e.y - p.height / 2, e.x + p.width / 2, e.y + p.height / 2};
  }
  static bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // From home, each button clicked once it takes presses.
  void replay(const std::vector<std::string>& path) {
    world = app::make_world();
    open("rm_home");
    for (const std::string& type : path) {
      run(common::kAnswerGuardFrames);
      click(type);
    }
    run(common::kAnswerGuardFrames);
  }

  std::vector<std::string> button_types() const {
    std::vector<std::string> types;
    for (const engine::Entity* b : buttons()) types.push_back(b->type_name());
    return types;
  }

  // The screen and the buttons on it: a dialog or a panel makes a place of its own.
  std::string state() const {
    std::vector<std::string> types = button_types();
    std::sort(types.begin(), types.end());
    std::string key = world->screen();
    for (const std::string& type : types) key += " " + type;
    return key;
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

// Resume stands over a square where player 2 has a chip in both games: the second click of a
// double click on it must not select that chip and commit player 2 to it.
TEST_F(DoubleClick, OnResumeTheChipUnderItIsNotSelected) {
  struct Case {
    const char* screen;
    const char* pause;
    const char* resume;
    engine::TypeName chip;
  };
  for (const Case& c :
       {Case{"rm_game", "pause_multi", "resume_multi", numbered::kRedChip},
        Case{"rm_dama_game1", "pause_multi_dama", "resume_multi_dama", classic::kWhiteChip}}) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    globals().turn = 0;  // player 2 to move
    click(c.pause);
    const Point resume = centre_of(c.resume);
    double_click(resume);
    ASSERT_EQ(world->count(world->type_named(c.resume)), 0);
    ASSERT_NE(world->find_at(c.chip, resume.x, resume.y), nullptr);
    EXPECT_EQ(globals().touch_move, 0);
    EXPECT_EQ(world->count(board::kActiveChip), 0);
    run(common::kAnswerGuardFrames);
    click_at(resume);
    EXPECT_GT(world->count(board::kActiveChip), 0) << "once seen, the chip may be chosen";
  }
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

// Every place the buttons lead to, walked from home by clicks: the screens, and the dialogs and
// panels opened over them. A double click's second press lands where the first one did, so no
// button that takes presses at once may lie where the button that led there stood.
TEST_F(DoubleClick, NoButtonStandsWhereTheButtonThatLedThereStood) {
  std::vector<std::vector<std::string>> paths{{}};  // the buttons clicked from home, in order
  std::set<std::string> seen;
  for (size_t i = 0; i < paths.size(); ++i) {
    replay(paths[i]);
    if (!seen.insert(state()).second) continue;
    const std::string here = state();
    for (const std::string& type : button_types()) {
      SCOPED_TRACE(here + " " + type);
      replay(paths[i]);
      const Box pressed = box_of(entity(type));
      click(type);
      if (world->ended() || state() == here) continue;
      for (const engine::Entity* b : buttons()) {
        // The button itself, still there, opens nothing twice.
        if (b->type_name() == type || !static_cast<const common::Button*>(b)->takes_presses())
          continue;
        EXPECT_FALSE(overlap(box_of(*b), pressed)) << b->type_name() << " on " << world->screen();
      }
      std::vector<std::string> path = paths[i];
      path.push_back(type);
      paths.push_back(path);
    }
  }
  EXPECT_GE(seen.size(), 30u);  // the walk reached the dialogs and the lessons
}

}  // namespace
}  // namespace frontend_test
