/*
 * Checks how the front end's buttons answer the pointer and where they lead. Tables drive the
 * broad checks, with a row for each button's target or its size while held; the other tests cover
 * layout, options carried into a match and the dialog that asks before quitting. Each test opens a
 * screen by name, sends presses, moves and releases, and reads the screen, entities, globals or
 * sounds after a frame has run. A button acts on the release, so a press alone may change only its
 * size.
 */
#include <regex>
#include <string>

#include "assets/embedded.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

// One step in the graph of screens: clicking button on screen must end on leads_to.
struct Edge {
  const char* screen;
  const char* button;
  const char* leads_to;
};

// Each row is opened from its own screen, so no row depends on the one before having arrived.
const Edge kGraph[] = {
    {"rm_home", "home_play", "rm_menu"},
    {"rm_menu", "multiplayer", "rm_multi_choice"},
    {"rm_multi_choice", "back", "rm_menu"},
    {"rm_multi_choice", "customize", "rm_customize"},
    {"rm_customize", "back_customize", "rm_multi_choice"},
    {"rm_customize", "start", "rm_game"},
    {"rm_multi_choice", "classic", "rm_game"},
    {"rm_multi_choice", "classic_dama_multi", "rm_dama_game_chips_choice_multi"},
    {"rm_dama_game_chips_choice_multi", "back_dama_multi", "rm_multi_choice"},
    {"rm_menu", "settings", "rm_settings"},
    {"rm_settings", "back", "rm_menu"},
    {"rm_settings", "theme_changer", "rm_theme_changer"},
    {"rm_theme_changer", "back_settings", "rm_settings"},
    {"rm_theme_changer", "game_chip", "rm_game_chips"},
    {"rm_theme_changer", "game_board", "rm_game_board"},
    {"rm_theme_changer", "game_background", "rm_game_background"},
    {"rm_game_chips", "back_themechanger", "rm_theme_changer"},
    {"rm_game_board", "done", "rm_theme_changer"},
    {"rm_game_background", "back_themechanger", "rm_theme_changer"},
    {"rm_menu", "tuts", "rm_tutorial1"},
    {"rm_tutorial3", "back_demo", "rm_menu"},
    {"rm_tutorial8", "startover_tuts8", "rm_tutorial1"},
};

using Navigation = FrontEnd;

TEST_F(Navigation, EachButtonLeadsToItsScreenWithOneClick) {
  for (const Edge& e : kGraph) {
    SCOPED_TRACE(e.button);
    open(e.screen);
    run(common::kAnswerGuardFrames);  // the tutorial's buttons ignore presses at first
    // Drops sounds left from opening the screen, so that the count below covers this click alone.
    world->take_sounds_started();
    click(e.button);
    EXPECT_EQ(world->screen(), e.leads_to);
    EXPECT_EQ(clicks_heard(), 1);
  }
}

// The home screen's row of chips runs beside the Play button, not behind it.
TEST_F(Navigation, NoChipOfTheHomeScreenIsHiddenByPlay) {
  open("rm_home");
  const engine::Entity& play = entity("home_play");
  const engine::Picture& picture = world->pictures()[play.picture];
  // An entity's x and y are the centre of its picture, so half the size on either side gives the
  // box of Play.
  const double left = play.x - picture.width / 2.0, right = play.x + picture.width / 2.0;
  const double top = play.y - picture.height / 2.0, bottom = play.y + picture.height / 2.0;

  // The places are read from the drawing itself, so the check follows the chips when the art moves
  // them.
  const std::string svg(assets::file("svg/bg_home.svg"));
  // Each chip of the row: its top left corner; it is 45 pixels across.
  const std::regex chip(R"(translate\(([0-9.]+) ([0-9.]+)\) scale\(0\.9\))");
  constexpr double kChip = 45;
  int chips = 0;
  for (std::sregex_iterator m(svg.begin(), svg.end(), chip), end; m != end; ++m, ++chips) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    // Boxes overlap only when they do so on both axes, and touching edges are allowed. A chip at x
    // 100 reaches to 145, which is clear of a Play button whose left edge is at 145.
    EXPECT_FALSE(x < right && left < x + kChip && y < bottom && top < y + kChip)
        << "chip at " << x << ", " << y;
  }
  // If the pattern matched nothing, the loop would pass without having looked at a single chip.
  EXPECT_GT(chips, 0);
}

TEST_F(Navigation, TheMenuOffersAllSixButtons) {
  open("rm_menu");
  for (engine::TypeName present :
       {frontend::kSinglePlayer, frontend::kMultiPlayer, frontend::kSettings, frontend::kTuts,
        frontend::kLeaderboards, frontend::kEndGame})
    EXPECT_NE(world->first(present), nullptr) << present.name();
}

// The scale a button must have while it is held down; its scale at rest is 1.
struct Growth {
  const char* screen;
  const char* button;
  double scale;
};

const Growth kGrowths[] = {
    {"rm_home", "home_play", 1.25},
    {"rm_menu", "multiplayer", 1.25},
    {"rm_menu", "end_game", 1.05},
    {"rm_multi_choice", "customize", 1.25},
    {"rm_customize", "incre", 1.25},
    {"rm_customize", "decre", 1.25},
    {"rm_game", "pause_multi", 1.05},
    {"rm_settings", "snd", 1.25},
    {"rm_settings", "credits", 1.25},
    {"rm_game_chips", "chip2_decre", 1.25},
    {"rm_menu", "tuts", 1.25},
    {"rm_menu", "singleplayer", 1.25},
    {"rm_difficulty", "easy", 1.5},
    {"rm_difficulty", "hard", 1.5},
    {"rm_game2", "pause_single", 1.05},
    {"rm_tutorial2", "next_tuts2", 1.25},
    {"rm_tutorial1", "changer_tuts1", 1.05},
};

TEST_F(Navigation, ButtonsGrowWhileHeldAndActOnlyOnRelease) {
  for (const Growth& g : kGrowths) {
    SCOPED_TRACE(g.button);
    open(g.screen);
    run(common::kAnswerGuardFrames);  // past the lesson buttons' guard
    const engine::Entity& button = entity(g.button);
    // The release may change the screen and destroy the button, after which the reference must not
    // be used. The id can still be looked up and gives null if the entity is gone.
    const engine::EntityId id = button.id();
    const double x = button.x, y = button.y;
    world->queue_press(x, y);
    run(1);
    EXPECT_DOUBLE_EQ(button.scale, g.scale);
    // The press alone must not act, so the screen is checked before the release is sent.
    EXPECT_EQ(world->screen(), g.screen);
    world->queue_release(x, y);
    run(1);
    // A button that changed screen is gone; one that stayed is back to normal size.
    if (const engine::Entity* stayed = world->get(id)) {
      EXPECT_DOUBLE_EQ(stayed->scale, 1);
    }
  }
}

TEST_F(Navigation, PressingAndMovingOffDoesNothing) {
  open("rm_customize");
  engine::Entity& incre = entity("incre");
  world->take_sounds_started();
  world->queue_press(incre.x, incre.y);
  // Press and move fall in the same frame, so by its end the button must have let go and shrunk
  // back to 1.
  world->queue_move(incre.x + 100, incre.y);
  run(1);
  EXPECT_DOUBLE_EQ(incre.scale, 1);
  world->queue_release(incre.x + 100, incre.y);
  run(1);
  // 60 is the start-up value: the release came 100 pixels to the side and must not step the time.
  EXPECT_EQ(globals().turn_time, 60);
  EXPECT_EQ(clicks_heard(), 0);
}

TEST_F(Navigation, ReleasingOverAButtonActsEvenWhenThePressBeganElsewhere) {
  open("rm_customize");
  const engine::Entity& incre = entity("incre");
  world->queue_press(100, 100);
  run(1);
  // Only the release lands on incre. One step up from 60 wraps to 5, and it sounds as an ordinary
  // click.
  world->queue_move(incre.x, incre.y);
  world->queue_release(incre.x, incre.y);
  run(1);
  EXPECT_EQ(globals().turn_time, 5);
  EXPECT_EQ(clicks_heard(), 1);
}

TEST_F(Navigation, StandardMatchFixesBothLayoutsAndKeepsTheChosenTurnTime) {
  open("rm_customize");
  // Six steps of 5 down from 60 give 30, a value that differs from the default and so shows that
  // it was kept.
  for (int i = 0; i < 6; ++i) click("decre");
  // Both layouts go from 1 to 2 here, so the 1s checked below can only come from classic setting
  // them back.
  click("chip_next");
  click("ope_next");
  click("back_customize");
  click("classic");
  ASSERT_EQ(world->screen(), "rm_game");
  EXPECT_EQ(globals().turn_time, 30);
  // The match takes its clock from the chosen turn time when it opens.
  EXPECT_EQ(globals().turn_clock, 30);
  EXPECT_EQ(globals().chip_mode, 1);
  EXPECT_EQ(globals().operator_mode, 1);
}

TEST_F(Navigation, StartOpensAMatchWithTheChosenOptions) {
  open("rm_customize");
  click("incre");
  click("chip_next");
  click("ope_next");
  click("start");
  ASSERT_EQ(world->screen(), "rm_game");
  // The time wraps from 60 to 5 and reaches the clock. Unlike classic, start leaves both layouts
  // at the chosen 2.
  EXPECT_EQ(globals().turn_clock, 5);
  EXPECT_EQ(globals().chip_mode, 2);
  EXPECT_EQ(globals().operator_mode, 2);
}

using ExitConfirmation = FrontEnd;

TEST_F(ExitConfirmation, FreezesTheMenuUnderItsDialog) {
  open("rm_menu");
  click("end_game");
  // The menu's buttons cannot be found while the dialog is open, so they cannot be pressed through
  // it.
  EXPECT_EQ(world->count(frontend::kMultiPlayer), 0);
  EXPECT_EQ(world->count(frontend::kSettings), 0);
  EXPECT_EQ(world->count(frontend::kTuts), 0);
  // The parts share the centre line x 400, and the question, yes and no stand 50 pixels apart:
  // 175, 225, 275.
  const struct {
    const char* type;
    double y;
  } dialog[] = {{"white", 240}, {"confirmation_exit", 175}, {"yes", 225}, {"no", 275}};
  for (const auto& d : dialog) {
    // This is an assertion that stops the test, because the lines below look up the same type and
    // need it to exist.
    ASSERT_EQ(world->count(world->type_named(d.type)), 1) << d.type;
    EXPECT_EQ(entity(d.type).x, 400) << d.type;
    EXPECT_EQ(entity(d.type).y, d.y) << d.type;
  }
  EXPECT_DOUBLE_EQ(entity("white").alpha, 0.8);
}

TEST_F(ExitConfirmation, OpensOnceHoweverOftenQuitIsPressed) {
  open("rm_menu");
  click("end_game");
  // The second click comes with the dialog already open and must not put another set of its parts
  // on top.
  click("end_game");
  EXPECT_EQ(world->count(match::kWhite), 1);
  EXPECT_EQ(world->count(frontend::kYes), 1);
}

TEST_F(ExitConfirmation, NoClosesItAndTheMenuWorksAgain) {
  open("rm_menu");
  click("end_game");
  answer("no");
  for (const char* gone : {"white", "confirmation_exit", "yes", "no"})
    EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
  EXPECT_EQ(world->count(frontend::kSettings), 1);
  EXPECT_EQ(world->count(frontend::kTuts), 1);
  // Counting the buttons does not show that they react; a click that changes the screen does.
  click("multiplayer");
  EXPECT_EQ(world->screen(), "rm_multi_choice");
}

TEST_F(ExitConfirmation, YesEndsTheProgramWithoutAClick) {
  open("rm_menu");
  click("end_game");
  // Drops the click made by end_game, so that the 0 below speaks of yes alone.
  clicks_heard();
  answer("yes");
  EXPECT_TRUE(world->ended());
  EXPECT_EQ(clicks_heard(), 0);
}

}  // namespace
}  // namespace frontend_test
