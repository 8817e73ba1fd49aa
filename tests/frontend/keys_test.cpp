/*
 * Gives keys to the front end and checks the screen, dialogs and globals that follow. Most tests
 * hand a Key straight to frontend::on_key and then run one frame before looking at the result. The
 * tutorial test queues key names on the world instead. Where a key must not fall into the guard
 * period, kAnswerGuardFrames are run first.
 */
#include "frontend/keys.h"

#include "match/single_player.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

using frontend::Key;
using Keys = FrontEnd;

struct KeyCase {
  const char* screen;
  Key key;
  const char* leads_to;
};

// Each key must lead where the button it stands for leads: Enter on rm_home goes where home_play
// does, and Enter on rm_game_board where done does.
const KeyCase kScreenKeys[] = {
    {"rm_home", Key::enter, "rm_menu"},
    {"rm_multi_choice", Key::escape, "rm_menu"},
    {"rm_customize", Key::escape, "rm_multi_choice"},
    {"rm_settings", Key::escape, "rm_menu"},
    {"rm_theme_changer", Key::escape, "rm_settings"},
    {"rm_game_chips", Key::escape, "rm_theme_changer"},
    {"rm_game_board", Key::enter, "rm_theme_changer"},
    {"rm_difficulty", Key::escape, "rm_menu"},
};

TEST_F(Keys, ActLikeAClickOnTheButtonTheyStandFor) {
  for (const KeyCase& c : kScreenKeys) {
    open(c.screen);
    // Empties the record of clicks, so that the count of 1 below belongs to this key alone.
    clicks_heard();
    EXPECT_TRUE(frontend::on_key(*world, c.key)) << c.screen;
    run(1);
    EXPECT_EQ(world->screen(), c.leads_to) << c.screen;
    EXPECT_EQ(clicks_heard(), 1) << c.screen;
  }
}

TEST_F(Keys, ArrowsStepTheTurnTime) {
  open("rm_customize");
  frontend::on_key(*world, Key::left);
  run(1);
  EXPECT_EQ(globals().turn_time, 55);
  // Two steps from 55 with no frame between them: the first reaches 60, the second wraps round to
  // 5.
  frontend::on_key(*world, Key::right);
  frontend::on_key(*world, Key::right);
  run(1);
  EXPECT_EQ(globals().turn_time, 5);
}

TEST_F(Keys, EscapeOnTheMenuOpensAndClosesTheExitConfirmation) {
  open("rm_menu");
  frontend::on_key(*world, Key::escape);
  run(1);
  EXPECT_EQ(world->count(frontend::kConfirmationExit), 1);
  // Lets the guard period pass, so that the second Escape counts as an answer to the dialog.
  run(common::kAnswerGuardFrames);
  frontend::on_key(*world, Key::escape);
  run(1);
  EXPECT_EQ(world->count(frontend::kConfirmationExit), 0);
  // Escape must answer no, not yes: the program goes on, and the menu button missing under the
  // dialog is back.
  EXPECT_FALSE(world->ended());
  EXPECT_EQ(world->count(frontend::kMultiPlayer), 1);
}

TEST_F(Keys, EscapeClosesTheCreditsBeforeLeavingTheSettings) {
  open("rm_settings");
  click("credits");
  frontend::on_key(*world, Key::escape);
  run(1);
  // With no credits open the same key leads to rm_menu, so staying here shows that the credits
  // took it.
  EXPECT_EQ(world->screen(), "rm_settings");
  EXPECT_EQ(world->count(frontend::kCreditsContent), 0);
  EXPECT_NE(world->first(frontend::kBack), nullptr);
}

TEST_F(Keys, EscapeBacksOutOfEachStepOfThePauseDialog) {
  open("rm_game");
  const struct {
    Key key;
    const char* then_shown;
  } steps[] = {
      {Key::escape, "resume_multi"},
      {Key::escape, "pause_multi"},
      {Key::escape, "resume_multi"},
  };
  // Escape opens the dialog, closes it and opens it again, which leaves it open for the surrender
  // below.
  for (const auto& s : steps) {
    frontend::on_key(*world, s.key);
    run(1);
    EXPECT_EQ(world->count(world->type_named(s.then_shown)), 1) << s.then_shown;
  }
  click("surrender");
  run(common::kAnswerGuardFrames);
  // From the confirmation, Escape goes back one step to the pause dialog, not straight to the
  // match.
  frontend::on_key(*world, Key::escape);
  run(1);
  EXPECT_EQ(world->count(match::kResumeMulti), 1);
  EXPECT_EQ(world->count(match::kConfirmationMulti), 0);
  answer("surrender");
  answer("yes_multi");
  run(common::kAnswerGuardFrames);
  frontend::on_key(*world, Key::escape);
  run(1);
  // Once the surrender is confirmed, Escape leaves the match for the menu.
  EXPECT_EQ(world->screen(), "rm_menu");
}

TEST_F(Keys, EscapePausesAndResumesTheMatchAgainstTheComputer) {
  open("rm_game2");
  frontend::on_key(*world, Key::escape);
  run(1);
  EXPECT_EQ(world->count(match::kResumeSingle), 1);
  frontend::on_key(*world, Key::enter);
  run(1);
  EXPECT_EQ(world->count(match::kResumeSingle), 0);
  // The dialog being gone is not enough; the match must also be running again.
  EXPECT_EQ(common::globals(*world).paused, 0);
}

TEST_F(Keys, EscapeClosesTheTopFive) {
  open("rm_menu");
  click("leaderboards");
  frontend::on_key(*world, Key::escape);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");
  // The list opens over the menu without a change of screen, so only this count shows that it
  // closed.
  EXPECT_EQ(world->count(frontend::kScores), 0);
}

// Keys as the window and the scripts queue them, by name, through the tutorial's own bindings.
TEST_F(Keys, PageTheTutorialAndLeaveItWithEscape) {
  const struct {
    const char* screen;
    const char* key;
    const char* leads_to;
  } cases[] = {
      {"rm_tutorial1", "PageDown", "rm_tutorial2"},
      {"rm_tutorial2", "PageUp", "rm_tutorial1"},
      {"rm_tutorial2", "PageDown", "rm_tutorial2_5"},
      {"rm_tutorial7", "PageDown", "rm_tutorial8"},
      {"rm_tutorial8", "PageDown", "rm_tutorial1"},
      {"rm_tutorial1", "PageUp", "rm_tutorial1"},  // no previous on the first lesson
      {"rm_tutorial3", "Escape", "rm_menu"},
      {"rm_tutorial8", "Escape", "rm_menu"},
  };
  // Paging down goes round from the last lesson to the first, but paging up stops at the first.
  for (const auto& c : cases) {
    open(c.screen);
    run(common::kAnswerGuardFrames);
    world->queue_key(c.key);
    run(1);
    EXPECT_EQ(world->screen(), c.leads_to) << c.screen << " " << c.key;
  }
}

TEST_F(Keys, MeanNothingWhereNoButtonStandsForThem) {
  open("rm_home");
  // False reports that the key was not taken; the frame after it shows that nothing was left
  // pending either.
  EXPECT_FALSE(frontend::on_key(*world, Key::escape));
  EXPECT_FALSE(frontend::on_key(*world, Key::left));
  run(1);
  EXPECT_EQ(world->screen(), "rm_home");
  EXPECT_EQ(clicks_heard(), 0);
}

}  // namespace
}  // namespace frontend_test
