/*
 * Drives the pause, surrender and result dialogs of a match by clicking their buttons in a running
 * world, then checks entities, globals and drawn text. The fixture starts a match with a chip
 * selected, so the tests have lights and a marker to see frozen. Each dialog step replaces the
 * entities of the one before, so the helpers check what is gone as well as what is shown. The
 * paused global stays 1 from the pause click through the question to the result, and goes back to
 * 0 on resume, restart or play again.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

// The freeze test checks this list both ways: a listed type must be inactive during a pause, and
// an unlisted one must stay active. A type added to the match that freezes has to be added here
// too.
const char* const kFrozen[] = {"blue_chip",    "red_chip",     "pause_multi", "game_null",
                               "player_turn2", "player_turn1", "active_chip", "blue_light",
                               "red_light",    "undo",         "redo",        "hint",
                               "move_list"};

// Taking a string_view makes std::find compare text; two const char* would be compared by address.
bool frozen(std::string_view type) {
  return std::find(std::begin(kFrozen), std::end(kFrozen), type) != std::end(kFrozen);
}

// A two-player numbered match a few seconds in, with player 1's front chip selected so that
// its lights and marker are on the board.
class Dialogs : public FrontEnd {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test goes on without lights and a
  // marker on the board.
  void SetUp() override {
    open("rm_game");
    run(150);
    select_front_blue_chip();
    ASSERT_GT(world->count(numbered::kBlueLight), 0);
    ASSERT_GT(world->count(board::kActiveChip), 0);
  }

  void select_front_blue_chip() {
    const std::vector<engine::Entity*> chips = world->list(numbered::kBlueChip);
    // Front means the smallest y; when several chips share it, min_element returns the first in
    // list order. The list must not be empty, since the result is dereferenced at once.
    const engine::Entity* front =
        *std::min_element(chips.begin(), chips.end(), [](auto* a, auto* b) { return a->y < b->y; });
    world->queue_press(front->x, front->y);
    world->queue_release(front->x, front->y);
    run(1);
  }

  // The match clock, the turn clock and the frames left until the controller's next tick.
  struct Clocks {
    // The controller ticks every 60 frames, so frames_to_tick exposes a drift too short to change
    // the other three.
    int minute, second, turn_clock, frames_to_tick;
    bool operator==(const Clocks&) const = default;
  };
  Clocks clocks() {
    return {globals().minute, globals().second, globals().turn_clock, controller().timer(0)};
  }
  // During a pause this entity is inactive but still listed by all_entities, so the clocks can be
  // read then. A missing one throws, because ASSERT macros can't be used in a function that
  // returns a value. After a surrender the controller is gone and this would throw.
  const engine::Entity& controller() {
    for (const engine::Entity* e : world->all_entities())
      if (e->type_name() == "game_null") return *e;
    throw std::runtime_error("no game_null");
  }

  // Whether the entity of this type at this position is shown and active.
  void expect_shown(const char* type, double x, double y) {
    // Exactly one, so a leftover duplicate fails too. ASSERT leaves only this helper, before the
    // lookups below; the calling test carries on.
    ASSERT_EQ(world->count(world->type_named(type)), 1) << type;
    EXPECT_EQ(entity(type).x, x) << type;
    EXPECT_EQ(entity(type).y, y) << type;
  }
  void expect_pause_menu() {
    expect_shown("resume_multi", 400, 175);
    expect_shown("surrender", 400, 250);
    for (const char* gone : {"confirmation_multi", "yes_multi", "no_multi"})
      EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
  }
  // The answers at y 225 and 275 lie on either side of 250, where the surrender button stood, so
  // the two dialogs occupy much the same place on the screen.
  void expect_confirmation() {
    expect_shown("confirmation_multi", 400, 175);
    expect_shown("yes_multi", 400, 225);
    expect_shown("no_multi", 400, 275);
    for (const char* gone : {"resume_multi", "surrender"})
      EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
  }
};

TEST_F(Dialogs, PauseFreezesExactlyTheMatchTypesUnderTheOverlay) {
  click("pause_multi");
  EXPECT_EQ(globals().paused, 1);
  expect_shown("white", 400, 240);
  expect_pause_menu();
  int frozen_seen = 0;
  for (const engine::Entity* e : world->all_entities()) {
    EXPECT_EQ(e->active(), !frozen(e->type_name())) << e->type_name();
    frozen_seen += frozen(e->type_name());
  }
  // The chips alone make 24, 12 a side, so more than 24 means that something besides chips was
  // frozen as well.
  EXPECT_GT(frozen_seen, 24);
}

TEST_F(Dialogs, PauseStopsBothClocksAndResumeContinuesFromThem) {
  click("pause_multi");
  const Clocks shown = clocks();
  // Ten ticks' worth of frames, enough to show either clock if it were still running.
  run(600);
  EXPECT_EQ(clocks(), shown);
  click("resume_multi");
  EXPECT_EQ(globals().paused, 0);
  for (const char* gone : {"white", "resume_multi", "surrender"})
    EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
  EXPECT_EQ(world->count(numbered::kBlueChip), 12);
  EXPECT_GT(world->count(numbered::kBlueLight), 0);
  // The comparison includes frames_to_tick, so the resume click itself must not use up any of the
  // match's time.
  EXPECT_EQ(clocks(), shown);
  // Any 60 frames in a row hold exactly one tick, wherever the pause fell between two ticks.
  run(60);
  EXPECT_EQ(globals().turn_clock, shown.turn_clock - 1);
  // Compared in seconds so that a minute's borrow works: 5:00 to 4:59 is 300 to 299.
  EXPECT_EQ(globals().minute * 60 + globals().second, shown.minute * 60 + shown.second - 1);
}

TEST_F(Dialogs, SurrenderAsksFirstAndNoReturnsToThePauseMenu) {
  click("pause_multi");
  click("surrender");
  expect_confirmation();
  answer("no_multi");
  expect_pause_menu();
  click("surrender");  // the menu brought back where the answers stood waits as they did
  // The plain click came too soon after the menu returned and was ignored; the same button pressed
  // through answer() opens the question.
  EXPECT_EQ(world->count(match::kConfirmationMulti), 0);
  answer("surrender");
  expect_confirmation();
  answer("no_multi");
  answer("resume_multi");
  EXPECT_EQ(globals().paused, 0);
  EXPECT_EQ(world->count(match::kWhite), 0);
  EXPECT_EQ(world->count(numbered::kRedChip), 12);
}

TEST_F(Dialogs, EveryStepOfTheDialogClicksOnce) {
  // Reading the count also clears it, so this drops the clicks made during set-up.
  clicks_heard();
  // The order matters: each button is on the screen only because of the one clicked before it.
  for (const char* button : {"pause_multi", "resume_multi", "pause_multi", "surrender", "no_multi",
                             "surrender", "yes_multi"}) {
    // Wait out the guard on newly shown buttons, or the click would be swallowed and none heard.
    run(common::kAnswerGuardFrames);
    click(button);
    EXPECT_EQ(clicks_heard(), 1) << button;
  }
}

TEST_F(Dialogs, TheQuestionGrowsWhileHeldAndDoesNothing) {
  click("pause_multi");
  click("surrender");
  engine::Entity& question = entity("confirmation_multi");
  clicks_heard();
  world->queue_press(question.x, question.y);
  run(1);
  // The growth lasts only while the press is held, so it is checked between press and release.
  EXPECT_DOUBLE_EQ(question.scale, 1.25);
  world->queue_release(question.x, question.y);
  run(1);
  EXPECT_DOUBLE_EQ(question.scale, 1);
  EXPECT_EQ(clicks_heard(), 0);
  expect_confirmation();
}

// A turn of 1 is player 1 and 0 is player 2. The score_line must match a drawn text in full, while
// other_line is only the beginning of a text that must not appear.
struct SurrenderCase {
  int turn;
  int result_frame;
  const char* score_line;
  const char* other_line;
};

// The side to move surrenders, whatever the scores: player 1 leads here on points.
const SurrenderCase kSurrenders[] = {
    {1, 1, "Player 2 Score : 7.50", "Player 1 Score : "},
    {0, 0, "Player 1 Score : 20", "Player 2 Score : "},
};

TEST_F(Dialogs, YesShowsTheResultForTheSideThatDidNotSurrender) {
  for (const SurrenderCase& c : kSurrenders) {
    SCOPED_TRACE(c.turn);
    open("rm_game");
    globals().turn = c.turn;
    globals().p1_score = 20;
    // A half shows how fractions are printed: 15/2 is drawn as 7.50, while a whole 20 has no
    // decimals.
    globals().p2_score = engine::Fraction(15, 2);
    click("pause_multi");
    click("surrender");
    answer("yes_multi");
    expect_shown("result", 400, 160);
    EXPECT_EQ(entity("result").frame, c.result_frame);
    expect_shown("playagain_multi", 280, 290);
    expect_shown("backmenu_multi", 520, 290);
    EXPECT_EQ(world->count(match::kWhite), 1);
    for (const char* gone : {"confirmation_multi", "yes_multi", "no_multi"})
      EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
    // The match stays paused under the result although its controller has been removed.
    EXPECT_EQ(globals().paused, 1);
    EXPECT_EQ(world->count(match::kGameNull), 0);
    int score_lines = 0;
    for (const engine::DrawCommand& t : texts()) {
      // With a start position of 0, rfind can match only at the beginning, so npos means that the
      // text doesn't start with the other side's line.
      EXPECT_EQ(t.text.rfind(c.other_line, 0), std::string::npos) << t.text;
      if (t.text != c.score_line) continue;
      ++score_lines;
      EXPECT_EQ(t.x, 400);
      EXPECT_EQ(t.y, 200);
      EXPECT_EQ(t.font, engine::Font::font3);
      EXPECT_EQ(t.color, 0xFFFFFFu);
    }
    EXPECT_EQ(score_lines, 1);
  }
}

TEST_F(Dialogs, AfterSurrenderPlayAgainStartsAFreshMatch) {
  // A score other than 0, so that the reset by the new match can be seen.
  globals().p1_score = 9;
  click("pause_multi");
  click("surrender");
  answer("yes_multi");
  answer("playagain_multi");
  EXPECT_EQ(world->screen(), "rm_game");
  EXPECT_EQ(globals().paused, 0);
  EXPECT_EQ(globals().p1_score, 0);
  EXPECT_EQ(world->count(match::kWhite), 0);
  EXPECT_EQ(world->count(numbered::kBlueChip), 12);
  EXPECT_EQ(world->count(match::kPauseMulti), 1);
}

TEST_F(Dialogs, AfterSurrenderBackToMenuLeavesTheMatch) {
  click("pause_multi");
  click("surrender");
  answer("yes_multi");
  answer("backmenu_multi");
  EXPECT_EQ(world->screen(), "rm_menu");
  EXPECT_EQ(world->count(match::kWhite), 0);
}

// Every pause menu stands on one panel that holds its heading and all its buttons.
TEST_F(FrontEnd, EveryPauseMenuSitsOnAPanelHoldingTheHeadingAndEveryButton) {
  struct Case {
    const char* screen;
    const char* pause;
    // The resume button has to come first, since the test closes the menu by clicking the front
    // entry.
    std::vector<const char*> menu;
  };
  const Case cases[] = {
      {"rm_game", "pause_multi", {"resume_multi", "surrender", "restart_multi", "mainmenu_multi"}},
      {"rm_dama_game1",
       "pause_multi_dama",
       {"resume_multi_dama", "surrender_dama", "restart_multi_dama", "mainmenu_multi_dama"}},
      {"rm_game2", "pause_single", {"resume_single", "restart", "quit"}},
      {"rm_dama_game2", "pause_single_dama", {"resume_single_dama", "restart_dama", "quit_dama"}},
  };
  // Left, top, right and bottom of the picture centred on the entity, leaving scale out: 100 by 40
  // at (400, 175) gives 350, 155, 450, 195.
  const auto box = [this](const engine::Entity& e) {
    const engine::Picture& p = world->pictures()[e.picture];
    return std::array<double, 4>{e.x - p.width / 2.0, e.y - p.height / 2.0, e.x + p.width / 2.0,
                                 e.y + p.height / 2.0};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    run(120);
    click(c.pause);
    std::vector<const engine::Entity*> panels;
    // Both panel types are gathered, so the size check also fails if a menu shows two panels at
    // once.
    for (engine::TypeName type : {match::kPausePanel4, match::kPausePanel3})
      world->each(type, [&](const engine::Entity& e) { panels.push_back(&e); });
    ASSERT_EQ(panels.size(), 1u);
    const auto panel = box(*panels.front());
    std::vector<const char*> held = c.menu;
    held.push_back("pause_heading");
    for (const char* type : held) {
      const auto inner = box(entity(type));
      EXPECT_TRUE(panel[0] <= inner[0] && panel[1] <= inner[1] && inner[2] <= panel[2] &&
                  inner[3] <= panel[3])
          << type;
    }
    click(c.menu.front());
    EXPECT_EQ(world->count(match::kPausePanel4) + world->count(match::kPausePanel3), 0);
  }
}

}  // namespace
}  // namespace frontend_test

namespace frontend_test {
namespace {

// The pause menu has its heading, gone with the menu; the question names the side that would
// give up.
// Two players have a way out besides surrender: a restart with the same options or colours,
// and the main menu after a question.
TEST_F(Dialogs, TheTwoPlayerMenusRestartAndLeaveForTheMainMenu) {
  struct Case {
    const char* screen;
    const char* pause;
    const char* restart;
    const char* main_menu;
    const char* question;
    const char* no;
    const char* yes;
  };
  for (const Case& c :
       {Case{"rm_game", "pause_multi", "restart_multi", "mainmenu_multi", "confirmation_quit_multi",
             "no_quit_multi", "yes_quit_multi"},
        Case{"rm_dama_game1", "pause_multi_dama", "restart_multi_dama", "mainmenu_multi_dama",
             "confirmation_quit_multi_dama", "no_quit_multi_dama", "yes_quit_multi_dama"}}) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    // The options must survive the restart, while the turn, set to 0 below, must go back to 1.
    globals().turn_time = 30;
    globals().chip_color1 = 0;  // the second colours
    globals().turn = 0;         // player 2 to move, as after a first move
    click(c.pause);
    EXPECT_EQ(entity(c.restart).y, 325);
    EXPECT_EQ(entity(c.main_menu).y, 400);
    answer(c.restart);
    EXPECT_EQ(world->screen(), c.screen);
    EXPECT_EQ(globals().paused, 0);
    EXPECT_EQ(globals().turn, 1) << "a fresh match";
    EXPECT_EQ(world->count(match::kWhite), 0);
    EXPECT_EQ(globals().turn_time, 30);
    EXPECT_EQ(globals().chip_color1, 0);

    // The restart has closed the first menu, so the way out is tried from a new pause: no brings
    // the menu back, and yes leaves.
    click(c.pause);
    answer(c.main_menu);
    EXPECT_EQ(world->count(world->type_named(c.question)), 1);
    answer(c.no);
    EXPECT_EQ(world->count(world->type_named(c.question)), 0);
    answer(c.main_menu);
    answer(c.yes);
    EXPECT_EQ(world->screen(), "rm_menu");
  }
}

TEST_F(Dialogs, ThePauseMenuIsHeadedAndTheQuestionNamesTheSideToMove) {
  for (int turn : {1, 0}) {
    SCOPED_TRACE(turn);
    open("rm_game");
    globals().turn = turn;
    click("pause_multi");
    EXPECT_EQ(world->count(match::kPauseHeading), 1);
    click("surrender");
    EXPECT_EQ(world->count(match::kPauseHeading), 0);
    // Frame 0 goes with player 1 and frame 1 with player 2. The result uses the same numbering for
    // the other side, so a turn of 1 gives frame 0 here and frame 1 there.
    EXPECT_EQ(entity("confirmation_multi").frame, turn == 1 ? 0 : 1);
    answer("no_multi");
    EXPECT_EQ(world->count(match::kPauseHeading), 1);
    answer("resume_multi");
    EXPECT_EQ(world->count(match::kPauseHeading), 0);
  }
}

}  // namespace
}  // namespace frontend_test
