/*
 * Checks the keyboard focus ring on running worlds: the order Tab visits a screen's buttons, Enter
 * and Space standing in for a click, and who gets the keys under a dialog, on a fresh screen or on
 * a board. Tests queue keys by name and step the world, then read either the ring entity's dumped
 * fields or the list from common::focus_order(). One table of expected orders serves both the
 * order test and the test that compares key presses with clicks. A test that presses a button by
 * key first lets common::kFocusGuardFrames pass, since a new screen's buttons ignore Enter until
 * then.
 */
#include "common/focus.h"

#include <nlohmann/json.hpp>

#include "match/kept_match.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

// The defaults are also the answer when the world has no ring at all: nothing focused, nothing
// shown.
struct FocusState {
  engine::EntityId focused = engine::kNoEntity;
  bool shown = false;
};

class FocusTest : public FrontEnd {
 protected:
  // Opens the screen and lets its buttons take presses.
  void settle(std::string_view screen) {
    // open() asserts the screen, but a failed ASSERT returns from open() alone, so the guard
    // frames still run on whatever screen is up.
    open(screen);
    run(common::kFocusGuardFrames);
  }
  void key(const char* name, int frames = 1) {
    world->queue_key(name);
    run(frames);
  }
  // Reads the ring through the fields it dumps, so the test needs no access to its concrete type.
  // A null "focused" becomes kNoEntity, and "shown" is dumped as a number, hence the comparison
  // with 1.
  FocusState focus() const {
    nlohmann::json fields;
    engine::Fields out(fields);
    const engine::Entity* ring = world->first(common::kFocusRing);
    if (!ring) return {};
    ring->fields(out);
    return {
        fields["focused"].is_null() ? engine::kNoEntity : fields["focused"].get<engine::EntityId>(),
        fields["shown"] == 1};
  }
  // Empty when the ring is hidden, focuses nothing, or focuses an entity the world no longer has.
  // Comparing the result with a button's name therefore also checks that the ring is visible.
  std::string focused_type() const {
    const FocusState f = focus();
    const engine::Entity* e = world->get(f.focused);
    return f.shown && e ? e->type_name() : "";
  }
  // Asks for the order directly, without pressing a key, so calling it leaves the ring where it
  // is.
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (const engine::Entity* e : common::focus_order(*world)) names.push_back(e->type_name());
    return names;
  }
  // What a press changes that a player sees or keeps: the screen, the globals, what is on it.
  nlohmann::json outcome() const {
    nlohmann::json out;
    world->globals()->dump(out["globals"]);
    out["screen"] = world->screen();
    out["ended"] = world->ended();
    // The ring is left out because it differs between a key press and a click by design. The names
    // stay in the world's entity order, so two outcomes are equal only if the same things stand in
    // the same order.
    for (const engine::Entity* e : world->all_entities())
      if (e->active() && e->type_name() != common::kFocusRing.name())
        out["shown"].push_back(e->type_name());
    return out;
  }
};

struct OrderCase {
  const char* screen;
  std::vector<std::string> order;
};

// Lists are compared whole, so a button added to one of these screens has to be added here at its
// place in the order. The menu has no continue_match here because no match is kept in these runs.
const OrderCase kOrders[] = {
    {"rm_customize", {"back_customize", "decre", "incre", "chip_next", "ope_next", "start"}},
    {"rm_dama_game1", {"pause_multi_dama", "undo", "redo", "hint", "move_list"}},
    {"rm_dama_game2", {"pause_single_dama", "undo", "redo", "hint", "move_list"}},
    {"rm_dama_game_chips_choice_multi",
     {"back_dama_multi", "dama_chip_choice1_multi", "dama_chip_choice2_multi"}},
    {"rm_dama_game_chips_choice_single",
     {"back_dama_single", "dama_chip_choice1_single", "dama_chip_choice2_single"}},
    {"rm_difficulty",
     {"back", "easy", "medium", "hard", "expert", "classic_dama_single", "classic_dama_expert"}},
    {"rm_game", {"pause_multi", "move_list", "undo", "redo", "hint"}},
    {"rm_game2", {"pause_single", "move_list", "undo", "redo", "hint"}},
    {"rm_game_background", {"back_themechanger", "sidebar_decre", "sidebar_incre", "done"}},
    {"rm_game_board", {"back_themechanger", "board_decre", "board_incre", "done"}},
    {"rm_game_chips",
     {"back_themechanger", "chip1_decre", "chip1_incre", "chip2_decre", "chip2_incre", "done"}},
    {"rm_home", {"home_play"}},
    {"rm_menu", {"singleplayer", "multiplayer", "settings", "leaderboards", "tuts", "end_game"}},
    {"rm_multi_choice", {"back", "classic", "customize", "classic_dama_multi"}},
    {"rm_settings", {"back", "snd", "music", "remember", "language", "theme_changer", "credits"}},
    {"rm_theme_changer",
     {"back_settings", "game_chip", "game_board", "game_background", "clear_contrast"}},
    {"rm_tutorial1", {"back_demo", "changer_tuts1", "next_tuts1"}},
    {"rm_tutorial2", {"back_demo", "changer_tuts1", "previous_tuts2", "next_tuts2"}},
    {"rm_tutorial2_5", {"back_demo", "changer_tuts1", "next_2_5"}},
    {"rm_tutorial3", {"back_demo", "changer_tuts1", "next_tuts3"}},
    {"rm_tutorial4", {"back_demo", "changer_tuts1", "next_tuts4"}},
    {"rm_tutorial5", {"back_demo", "changer_tuts1", "next_tuts5"}},
    {"rm_tutorial6", {"back_demo", "next_tuts6"}},
    {"rm_tutorial7", {"back_demo", "next_tuts7"}},
    {"rm_tutorial8", {"back_demo", "startover_tuts8"}},
};

TEST_F(FocusTest, MovesOverEachScreensButtonsInReadingOrder) {
  for (const OrderCase& c : kOrders) {
    settle(c.screen);
    EXPECT_EQ(order(), c.order) << c.screen;
    // Tab goes round them all and back to the first; Shift+Tab goes back.
    for (const std::string& type : c.order) {
      key("Tab");
      EXPECT_EQ(focused_type(), type) << c.screen;
    }
    // After as many Tabs as there are buttons the ring is on the last one, so this one wraps to
    // the first and Shift+Tab wraps back to the last. On rm_home, with its single button, both
    // land on home_play.
    key("Tab");
    EXPECT_EQ(focused_type(), c.order.front()) << c.screen;
    key("shift+Tab");
    EXPECT_EQ(focused_type(), c.order.back()) << c.screen;
  }
}

// Over a match, a pause menu's buttons alone are reached, the export beside its heading first.
TEST_F(FocusTest, APauseMenuIsReachedFromItsExportDown) {
  const OrderCase kMenus[] = {
      {"rm_game", {"export_game", "resume_multi", "surrender", "restart_multi", "mainmenu_multi"}},
      {"rm_dama_game1",
       {"export_game", "resume_multi_dama", "surrender_dama", "restart_multi_dama",
        "mainmenu_multi_dama"}},
      {"rm_game2", {"export_game", "resume_single", "restart", "quit"}},
      {"rm_dama_game2", {"export_game", "resume_single_dama", "restart_dama", "quit_dama"}},
  };
  for (const OrderCase& c : kMenus) {
    settle(c.screen);
    // Escape opens the pause menu, and the frames that follow let its buttons get past their
    // guard.
    key("Escape", common::kFocusGuardFrames);
    EXPECT_EQ(order(), c.order) << c.screen;
  }
}

// Enter and Space on the n-th button of the focus order do what a click on it does.
TEST_F(FocusTest, EnterOnEachFocusedButtonDoesWhatItsClickDoes) {
  for (const OrderCase& c : kOrders) {
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      // Alternates by position: on the menu, singleplayer (0) is pressed with Return and
      // multiplayer (1) with Space.
      const char* press = i % 2 ? "Space" : "Return";
      settle(c.screen);
      key("Tab");  // the ring takes an entity id in both runs
      common::hide_focus(*world);
      click(c.order[i]);
      // With the step of the release that makes three frames, as many as key(press, 3) runs from
      // its key press, so both outcomes are taken equally long after the action.
      run(2);
      const nlohmann::json clicked = outcome();

      // The click has already changed globals and perhaps the screen; a new world gives the key
      // press the same starting point.
      world = app::make_world();
      settle(c.screen);
      // The first Tab lands on button 0, so reaching button i takes i + 1 of them: three for
      // button 2.
      for (std::size_t tab = 0; tab <= i; ++tab) key("Tab");
      ASSERT_EQ(focused_type(), c.order[i]) << c.screen;
      key(press, 3);
      EXPECT_EQ(outcome(), clicked) << c.screen << " " << c.order[i] << " by " << press;
      world = app::make_world();
    }
  }
}

TEST_F(FocusTest, WhileADialogIsUpKeysReachOnlyTheDialog) {
  settle("rm_menu");
  key("Tab");
  key("Escape");  // asks to quit
  ASSERT_EQ(world->count(frontend::kConfirmationExit), 1);
  const std::vector<std::string> dialog = order();
  ASSERT_FALSE(dialog.empty());
  // The menu's own button must be missing from the order, or keys could still reach the screen
  // under the dialog.
  EXPECT_EQ(std::find(dialog.begin(), dialog.end(), frontend::kMultiPlayer.name()), dialog.end());
  for (int i = 0; i < 5; ++i) {
    key("Tab");
    // A hidden ring gives an empty name, which is not in the list, so this also fails if the ring
    // disappears.
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), focused_type()), dialog.end());
  }
  for (int i = 0; i < 5; ++i) key("Right");
  EXPECT_NE(std::find(dialog.begin(), dialog.end(), focused_type()), dialog.end());
  EXPECT_EQ(world->screen(), "rm_menu");
}

TEST_F(FocusTest, ANewScreensButtonsIgnoreEnterAtFirst) {
  // open() and not settle(): the guard has to be still running when Return is pressed.
  open("rm_menu");
  key("Tab");
  const std::string first = focused_type();
  ASSERT_FALSE(first.empty());
  key("Return");
  EXPECT_EQ(world->screen(), "rm_menu");
  // The ring is still on the menu's first button, so once the guard is over the same key must
  // leave the screen.
  run(common::kFocusGuardFrames);
  key("Return");
  EXPECT_NE(world->screen(), "rm_menu");
}

TEST_F(FocusTest, ArrowsStillStepTheTurnTimeOnTheOptions) {
  settle("rm_customize");
  key("Tab");
  const std::string focused = focused_type();
  key("Left");
  EXPECT_EQ(globals().turn_time, 55);
  // Left belongs to the turn time on this screen, so the ring must stay where Tab put it.
  EXPECT_EQ(focused_type(), focused);
}

// There they move the board cursor instead, and the ring gives way to it until the next Tab.
TEST_F(FocusTest, OnABoardTheArrowsDoNotMoveIt) {
  settle("rm_game");
  key("Tab");
  const FocusState before = focus();
  ASSERT_TRUE(before.shown);
  key("Right");
  EXPECT_FALSE(focus().shown);
  // Hiding keeps the focused button, so the next Tab only brings the ring back on it instead of
  // moving on to the one after.
  EXPECT_EQ(focus().focused, before.focused);
  key("Tab");
  EXPECT_TRUE(focus().shown);
  EXPECT_EQ(focus().focused, before.focused);
}

// Continue, shown while a match is kept, takes its place in the menu's order.
TEST_F(FocusTest, ContinueJoinsTheMenusOrderWhileAMatchIsKept) {
  open("rm_game");
  run(2);
  const std::optional<match::KeptMatch> kept = match::keep_of(*world);
  ASSERT_TRUE(kept);
  common::globals(*world).remember = 1;
  common::globals(*world).kept_match = match::kept_match_text(*kept);
  world->queue_goto("rm_menu");
  // One frame carries out the goto, and the guard is then counted on the menu itself.
  run(1 + common::kFocusGuardFrames);
  EXPECT_EQ(order(),
            (std::vector<std::string>{"singleplayer", "multiplayer", "settings", "leaderboards",
                                      "tuts", "continue_match", "end_game"}));
}

}  // namespace
}  // namespace frontend_test
