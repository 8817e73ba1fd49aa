#include <nlohmann/json.hpp>

#include "app/moves.h"
#include "board/cursor.h"
#include "common/focus.h"
#include "match/controller.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

struct Square {
  int column, row;
  bool operator==(const Square&) const = default;
};

class BoardCursorTest : public FrontEnd {
 protected:
  // Opens the screen and lets a match hand the first side its turn.
  void settle(std::string_view screen) {
    open(screen);
    run(60);
  }
  void key(const char* name, int frames = 1) {
    world->queue_key(name);
    run(frames);
  }
  nlohmann::json cursor() const {
    nlohmann::json fields;
    engine::Fields out(fields);
    if (const engine::Entity* c = world->first(board::kBoardCursor)) c->fields(out);
    return fields;
  }
  Square at() const { return {cursor()["x_id"].get<int>(), cursor()["y_id"].get<int>()}; }
  bool shown() const { return cursor().is_object() && cursor()["shown"] == 1; }
  std::string words() const { return cursor().is_object() ? cursor()["words"] : ""; }

  // The arrows from the cursor's square to `to`, one a frame.
  void walk_to(Square to) {
    while (at().column != to.column) key(at().column < to.column ? "Right" : "Left");
    while (at().row != to.row) key(at().row < to.row ? "Up" : "Down");
  }
  // The first step the side to move may press now.
  std::pair<Square, Square> first_step() const {
    const nlohmann::json step = app::moves_json(*world)["moves"].at(0);
    return {{step["from"][0], step["from"][1]}, {step["to"][0], step["to"][1]}};
  }
  void press_square(Square s) {
    const engine::Entity& e = board::square(*world, s.column, s.row);
    world->queue_press(e.x, e.y);
    world->queue_release(e.x, e.y);
  }
  // What a press changes that a player sees or keeps; the keyboard's own marks left out.
  nlohmann::json outcome() const {
    nlohmann::json out;
    world->globals()->dump(out["globals"]);
    out["screen"] = world->screen();
    for (const engine::Entity* e : world->all_entities()) {
      if (!e->active() || e->type() == world->type_id(board::kBoardCursor) ||
          e->type() == world->type_id(common::kFocusRing))
        continue;
      nlohmann::json fields;
      engine::Fields f(fields);
      e->fields(f);
      out["shown"].push_back({e->type_name(), e->x, e->y, e->frame, fields});
    }
    return out;
  }
};

struct BoardCase {
  const char* screen;
  Square start;  // the first chip that can move, or the learner's
};
const BoardCase kBoards[] = {
    {"rm_game", {2, 3}},       {"rm_game2", {2, 3}},       {"rm_dama_game1", {2, 3}},
    {"rm_dama_game2", {2, 3}}, {"rm_tutorial1", {5, 2}},   {"rm_tutorial2", {5, 2}},
    {"rm_tutorial3", {5, 2}},  {"rm_tutorial2_5", {5, 4}},
};

TEST_F(BoardCursorTest, StartsOnAChipThatCanMoveAndNeverLeavesTheBoard) {
  for (const BoardCase& c : kBoards) {
    settle(c.screen);
    EXPECT_FALSE(shown()) << c.screen;
    key("Up");  // the first arrow only shows it
    ASSERT_TRUE(shown()) << c.screen;
    EXPECT_EQ(at(), c.start) << c.screen << " " << at().column << "," << at().row;
    // Into each corner and past it.
    const struct {
      const char* across;
      const char* along;
      Square corner;
    } kCorners[] = {{"Left", "Down", {1, 1}}, {"Right", "Up", {8, 8}}};
    for (const auto& corner : kCorners) {
      for (int i = 0; i < 9; ++i) {
        key(corner.across);
        key(corner.along);
      }
      EXPECT_EQ(at(), corner.corner) << c.screen << " " << at().column << "," << at().row;
    }
    const engine::Entity& square = board::square(*world, at().column, at().row);
    const engine::Entity& cursor_entity = *world->first(board::kBoardCursor);
    EXPECT_EQ(cursor_entity.x, square.x) << c.screen;
    EXPECT_EQ(cursor_entity.y, square.y) << c.screen;
  }
}

TEST_F(BoardCursorTest, StartsOnTheSelectedChipElseOnTheFirstOfTheSideToMoveThatCanMove) {
  settle("rm_game");
  press_square({4, 3});  // chip 7 shows its lights
  run(1);
  key("Up");
  EXPECT_EQ(at(), (Square{4, 3}));
  press_square({5, 4});  // and moves
  run(120);              // the turn has passed to the second side
  app::pointer_in_use(*world);
  key("Up");
  const Square first = first_step().first;
  EXPECT_EQ(board::chip_at(match::current_controller(*world)->position(),
                           board::square_at(first.column, first.row))
                ->side,
            board::kSecondSide);
  EXPECT_EQ(at(), first);
}

// Enter on a chip and then on one of its lights plays the step that presses on those squares
// would, in every kind of match and lesson; the runs are frame for frame alike, and the mouse's
// creates the cursor too, so that entity ids agree.
TEST_F(BoardCursorTest, EnterPressesWhatStandsOnItsSquareAsAPressThereWould) {
  for (const BoardCase& c : kBoards) {
    auto play = [&](bool by_keys) {
      world = app::make_world();
      world->random().fix_seed(5);  // the computer's reply alike in both
      settle(c.screen);
      key("Up");
      const nlohmann::json before = outcome();
      const Square chip = at();
      if (by_keys) {
        key("Return");
      } else {
        press_square(chip);
        run(1);
      }
      EXPECT_FALSE(app::moves_json(*world)["moves"].empty()) << c.screen;
      const Square light = first_step().second;
      if (by_keys) {
        walk_to(light);
        key("Space");
      } else {
        run(std::abs(light.column - chip.column) + std::abs(light.row - chip.row));
        press_square(light);
        run(1);
      }
      run(150);
      EXPECT_NE(outcome(), before) << c.screen;
      return outcome();
    };
    const nlohmann::json by_mouse = play(false);
    EXPECT_EQ(play(true), by_mouse) << c.screen;
  }
}

TEST_F(BoardCursorTest, NamesTheChipUnderItWithItsSteps) {
  const struct {
    const char* screen;
    std::vector<const char*> keys;
    const char* words;
  } kCases[] = {
      // The dark squares are numbered 1 to 32 from row 8 down, each row from the left.
      {"rm_game", {"Up"}, "Player 1's chip 10 on 21: to 18, to 17"},
      {"rm_game", {"Up", "Up", "Up", "Up", "Left"}, "Player 2's chip 6 on 9: to 13"},
      {"rm_game", {"Up", "Up", "Up", "Up", "Up"}, "Player 2's chip 8 on 5"},
      {"rm_game", {"Up", "Up", "Left"}, "square 17"},
      {"rm_game2", {"Up"}, "Your chip 10 on 21: to 18, to 17"},
      {"rm_dama_game1", {"Up"}, "Player 1's chip on 21: to 18, to 17"},
      {"rm_tutorial2", {"Up", "Return"}, "Your chip 2 on 27: to 22, captures 23 to 20"},
      {"rm_tutorial2", {"Up", "Left", "Up"}, "square 22"},
  };
  for (const auto& c : kCases) {
    world = app::make_world();
    settle(c.screen);
    for (const char* k : c.keys) key(k);
    run(1);
    EXPECT_EQ(words(), c.words) << c.screen;
    bool drawn = false;
    for (const engine::DrawCommand& t : texts()) drawn = drawn || words().starts_with(t.text);
    EXPECT_TRUE(drawn) << c.screen;
  }
}

TEST_F(BoardCursorTest, WhileADialogIsUpTheKeysReachOnlyTheDialog) {
  settle("rm_game");
  key("Up");
  const Square before = at();
  key("Escape", 2);  // the pause
  ASSERT_EQ(world->count(match::kWhite), 1);
  for (const char* k : {"Left", "Up", "Right", "Down"}) key(k);
  EXPECT_FALSE(shown());
  EXPECT_EQ(at(), before);
  const engine::Entity* ring = world->first(common::kFocusRing);
  ASSERT_NE(ring, nullptr);
  nlohmann::json fields;
  engine::Fields out(fields);
  ring->fields(out);
  EXPECT_EQ(fields["shown"], 1);
  const engine::Entity* focused = world->get(fields["focused"].get<engine::EntityId>());
  ASSERT_NE(focused, nullptr);
  EXPECT_LT(focused->depth, 0) << focused->type_name();  // one of the dialog's buttons
}

TEST_F(BoardCursorTest, ThePointerOrTheFocusRingHidesItAndAnArrowBringsItBack) {
  settle("rm_game");
  key("Up");
  ASSERT_TRUE(shown());
  app::pointer_in_use(*world);
  EXPECT_FALSE(shown());
  key("Up");
  EXPECT_TRUE(shown());
  key("Tab");
  EXPECT_FALSE(shown());
  key("Return");  // now the focused pause button's
  run(2);
  EXPECT_EQ(world->count(match::kWhite), 1);
}

TEST(CursorWords, BreakBetweenStepsAndEndInAnEllipsisWhenTheyDoNotFit) {
  const struct {
    const char* text;
    int chars, lines;
    std::vector<std::string> out;
  } kCases[] = {
      {"d2", 20, 3, {"d2"}},
      {"chip 7 on 22: to 18, to 17", 20, 3, {"chip 7 on 22: to 18,", "to 17"}},
      {"chip 7 on 22: to 18, captures 18 to 15",
       17,
       3,
       {"chip 7 on 22:", "to 18,", "captures 18 to 15"}},
      {"chip on 22: to 18, to 15, to 11", 12, 2, {"chip on 22:", "to 18,\u2026"}},
      {"abcdefghijkl", 5, 3, {"abcde", "fghij", "kl"}},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(board::word_lines(c.text, c.chars, c.lines), c.out) << c.text;
}

}  // namespace
}  // namespace frontend_test
