// The whole move list: opened from the sidebar, one line a turn, scrolled, frozen with the match.
#include "match/move_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/fonts.h"
#include "match/controller.h"
#include "match/dialogs.h"
#include "match/snapshot.h"
#include "numbered/sides.h"
#include "platform/raster.h"
#include "tests/support/match_world.h"
#include "tests/support/position_text.h"

namespace {

// Moves reach the match in two ways: play() clicks them on the board as a player would, while
// play_through_snapshot() writes them into a saved match and restores it, which makes long matches
// quick to set up. Either way the tests read the outcome from the panel.
class MoveListTest : public testing_support::GameWorld {
 protected:
  // Columns and rows count from 1. Rows count upwards while screen y grows downwards, so the row
  // is flipped: (4,3) is clicked at x 235, y 325.
  static double x_of(int column) { return 35 + 50 * column; }
  static double y_of(int row) { return 25 + 50 * (9 - row); }
  void play(int from_c, int from_r, int to_c, int to_r) {
    click(x_of(from_c), y_of(from_r));
    click(x_of(to_c), y_of(to_r));
    // The next move can be clicked only once selection is open again and the chip has landed. The
    // wait looks at the first blue chip, so one must be on the board.
    run_until([&] { return g().touch_move == 0 && !world->first(numbered::kBlueChip)->sliding(); });
    run(60);
  }
  match::MoveListPanel* panel() {
    return world->first_as<match::MoveListPanel>(match::kMoveListPanel);
  }
  void press(engine::TypeName type) {
    const engine::Entity* e = world->first(type);
    // A failed ASSERT in a helper leaves the helper but not the test that called it.
    ASSERT_NE(e, nullptr) << type.name();
    click(e->x, e->y);
  }

  // The match on screen set to `turns` random whole turns further on.
  void play_through_snapshot(int turns) {
    match::Snapshot s = *match::take_snapshot(*world);
    // The seed is the number of steps so far, so a run repeats exactly, yet a second call on a
    // longer match draws from another seed.
    std::mt19937 random{static_cast<unsigned>(s.record.steps.size())};
    board::Position& p = s.position;
    for (int turn = 0; turn < turns;) {
      const board::MoveList list = board::moves(p);
      // An empty list would make the modulo below divide by zero.
      ASSERT_FALSE(list.empty());
      const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
      const int mover = p.to_move;
      board::apply(p, m);
      s.record.steps.push_back(m);
      // A series of captures keeps the same side to move, so it adds several steps but counts as
      // one turn, just as it takes one line in the list.
      if (p.to_move != mover) ++turn;
    }
    // Position and record were advanced together, so the restored match has a history that leads
    // to what stands on its board.
    ASSERT_TRUE(match::restore_snapshot(*world, s));
  }
};

TEST_F(MoveListTest, OpensOnTheSidebarWithALineATurn) {
  for (const char* screen : {"rm_game", "rm_game2", "rm_dama_game1", "rm_dama_game2"}) {
    SCOPED_TRACE(screen);
    enter(screen);
    run(1);
    press(match::kMoveList);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->lines().empty());
    EXPECT_EQ(world->count(match::kMoveListUp), 1);
    EXPECT_EQ(world->count(match::kMoveListDown), 1);
    press(match::kMoveList);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(world->count(match::kMoveListUp), 0);
  }
  enter("rm_game");
  play(4, 3, 5, 4);
  play(7, 6, 6, 5);
  press(match::kMoveList);
  // The squares are numbered from the top row, four to a row. Row 3 holds 21 to 24 on columns 2,
  // 4, 6 and 8, so (4,3) is 22, and (5,4) in row 4 is 19.
  EXPECT_EQ(panel()->lines(), (std::vector<std::string>{"1. 22-19", "2. 12-15"}));
}

TEST_F(MoveListTest, ShowsTheLatestUnlessScrolledBack) {
  enter("rm_game");
  play_through_snapshot(40);
  ASSERT_FALSE(HasFailure());
  press(match::kMoveList);
  ASSERT_EQ(panel()->lines().size(), 40u);
  // Rows from the end: a line too wide for the panel takes more than one.
  auto latest_first = [&] { return panel()->rows() - panel()->lines_shown(); };
  const int at_the_end = latest_first();
  ASSERT_GT(at_the_end, 2);
  EXPECT_EQ(panel()->first_shown(), at_the_end);
  press(match::kMoveListUp);
  EXPECT_EQ(panel()->first_shown(), at_the_end - 1);
  world->queue_key("WheelUp");
  run(2);
  EXPECT_EQ(panel()->first_shown(), at_the_end - 2);
  // Scrolled back, it stays where it was as the match goes on.
  play_through_snapshot(1);
  run(1);
  EXPECT_EQ(panel()->first_shown(), at_the_end - 2);
  // More notches than the two scrolled back and the turn added since, so the list has to stop at
  // its end.
  for (int i = 0; i < 5; ++i) world->queue_key("WheelDown");
  run(2);
  EXPECT_EQ(panel()->first_shown(), latest_first()) << "no further than the end";
  play_through_snapshot(1);
  run(1);
  EXPECT_EQ(panel()->first_shown(), latest_first()) << "at the end it follows the latest";
  for (int i = 0; i < 60; ++i) world->queue_key("WheelUp");
  run(2);
  EXPECT_EQ(panel()->first_shown(), 0);
}

// A match set back (as undo sets it) lists only the turns that led there.
TEST_F(MoveListTest, FollowsAMatchSetBack) {
  enter("rm_game");
  const match::Snapshot start = *match::take_snapshot(*world);
  play(4, 3, 5, 4);
  const match::Snapshot after_one = *match::take_snapshot(*world);
  play(7, 6, 6, 5);
  press(match::kMoveList);
  ASSERT_EQ(panel()->lines().size(), 2u);
  // The lines are read without running a frame after the restore, so they must come from the
  // restored record at once.
  ASSERT_TRUE(match::restore_snapshot(*world, after_one));
  EXPECT_EQ(panel()->lines(), std::vector<std::string>{"1. 22-19"});
  ASSERT_TRUE(match::restore_snapshot(*world, start));
  EXPECT_TRUE(panel()->lines().empty());
}

TEST_F(MoveListTest, FrozenWithThePauseAndTheEnd) {
  enter("rm_game");
  run(1);
  press(match::kMoveList);
  press(match::kPauseMulti);
  const engine::TypeName types[] = {match::kMoveList, match::kMoveListPanel, match::kMoveListUp,
                                    match::kMoveListDown};
  // Pausing takes the open list away together with its button and scroll buttons; resuming must
  // bring all four back, the panel still open.
  for (engine::TypeName type : types) EXPECT_EQ(world->count(type), 0);
  run(common::kAnswerGuardFrames);
  press(match::kResumeMulti);
  for (engine::TypeName type : types) EXPECT_EQ(world->count(type), 1);
}

// A series with its points runs wider than the panel: it goes on in the rows under it, every
// row clear of the scroll buttons as the game's own font draws it, and nothing of it is lost.
TEST_F(MoveListTest, ALongSeriesGoesOnInRowsClearOfTheScrollButtons) {
  platform::Rasterizer raster(world->pictures(), common::kFonts);
  for (const char* screen : {"rm_game", "rm_dama_game1"}) {
    SCOPED_TRACE(screen);
    enter(screen);
    run(1);
    match::Snapshot s = *match::take_snapshot(*world);
    // The x on (1,2) jumps (2,3), (4,5) and (6,7), landing on (3,4), (5,6) and (7,8). The piece on
    // (8,5) is left to make the answering step.
    board::Position p = position_text::drawn(
        s.position.game, {"", "     o", "", "   o   o", "", " o", "x", ""}, {7, 3, 2, 9, 5});
    p.sign = s.position.sign;
    // The record starts afresh from the drawn position; the old steps would not lead to it.
    s.record = {p, {}};
    // The first side takes all three in one series, then each side steps once.
    for (int turn = 0; turn < 3; ++turn) {
      const int mover = p.to_move;
      while (p.to_move == mover && p.result == board::Result::running) {
        const board::MoveList list = board::moves(p);
        ASSERT_FALSE(list.empty());
        // A capture is preferred to whatever heads the list, so the first turn runs through all
        // three jumps.
        const auto capture = std::find_if(list.begin(), list.end(),
                                          [](const board::Move& m) { return m.is_capture(); });
        const board::Move m = capture != list.end() ? *capture : list[0];
        board::apply(p, m);
        s.record.steps.push_back(m);
      }
    }
    s.position = p;
    ASSERT_TRUE(match::restore_snapshot(*world, s));
    press(match::kMoveList);
    ASSERT_NE(panel(), nullptr);
    const std::vector<std::string> lines = panel()->lines();
    ASSERT_EQ(lines.size(), 3u);
    double clear_of = 1e9;
    for (engine::TypeName button : {match::kMoveListUp, match::kMoveListDown}) {
      const engine::Entity* e = world->first(button);
      // An entity's x is its centre, so half the picture width gives the left edge; the leftmost
      // edge of the two buttons is the limit for the text.
      clear_of = std::min(clear_of, e->x - world->pictures()[e->picture].width / 2.0);
    }
    run(1);
    std::string drawn;
    int rows = 0;
    for (const engine::DrawCommand& c : world->canvas().commands()) {
      if (c.kind != engine::DrawCommand::Kind::text || c.font != engine::Font::font2_13) continue;
      const int width = raster.render_text(c.font, c.text, c.color).width;
      EXPECT_LE(c.x + static_cast<float>(width), clear_of) << c.text;
      drawn += c.text;
      ++rows;
    }
    // Only the numbered game is held to more than three rows for its three turns, as its lines
    // carry points.
    if (s.position.game == board::Game::numbered) {
      EXPECT_GT(rows, 3) << "the series with its points went on in a second row";
    }
    auto without_spaces = [](std::string t) {
      std::erase(t, ' ');
      return t;
    };
    // Breaking a line into rows may change its spaces, so these are left out; what remains must
    // match in full and in order.
    EXPECT_EQ(without_spaces(drawn), without_spaces(lines[0] + lines[1] + lines[2]));
  }
}

}  // namespace
