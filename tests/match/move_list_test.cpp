// The whole move list: opened from the sidebar, one line a turn, scrolled, frozen with the match.
#include "match/move_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "match/controller.h"
#include "match/dialogs.h"
#include "match/snapshot.h"
#include "numbered/sides.h"
#include "tests/support/match_world.h"

namespace {

class MoveListTest : public testing_support::GameWorld {
 protected:
  static double x_of(int column) { return 35 + 50 * column; }
  static double y_of(int row) { return 25 + 50 * (9 - row); }
  void play(int from_c, int from_r, int to_c, int to_r) {
    click(x_of(from_c), y_of(from_r));
    click(x_of(to_c), y_of(to_r));
    run_until([&] { return g().touch_move == 0 && !world->first(numbered::kBlueChip)->sliding(); });
    run(60);
  }
  match::MoveListPanel* panel() {
    return world->first_as<match::MoveListPanel>(match::kMoveListPanel);
  }
  void press(engine::TypeName type) {
    const engine::Entity* e = world->first(type);
    ASSERT_NE(e, nullptr) << type.name();
    click(e->x, e->y);
  }

  // The match on screen set to `turns` random whole turns further on.
  void play_through_snapshot(int turns) {
    match::Snapshot s = *match::take_snapshot(*world);
    std::mt19937 random{static_cast<unsigned>(s.record.steps.size())};
    board::Position& p = s.position;
    for (int turn = 0; turn < turns;) {
      const board::MoveList list = board::moves(p);
      ASSERT_FALSE(list.empty());
      const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
      const int mover = p.to_move;
      board::apply(p, m);
      s.record.steps.push_back(m);
      if (p.to_move != mover) ++turn;
    }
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
  EXPECT_EQ(panel()->lines(), (std::vector<std::string>{"1. 22-19", "2. 12-15"}));
}

TEST_F(MoveListTest, ShowsTheLatestUnlessScrolledBack) {
  enter("rm_game");
  play_through_snapshot(40);
  ASSERT_FALSE(HasFailure());
  press(match::kMoveList);
  ASSERT_EQ(panel()->lines().size(), 40u);
  const int latest_first = 40 - panel()->lines_shown();
  ASSERT_GT(latest_first, 2);
  EXPECT_EQ(panel()->first_shown(), latest_first);
  press(match::kMoveListUp);
  EXPECT_EQ(panel()->first_shown(), latest_first - 1);
  world->queue_key("WheelUp");
  run(2);
  EXPECT_EQ(panel()->first_shown(), latest_first - 2);
  // Scrolled back, it stays where it was as the match goes on.
  play_through_snapshot(1);
  run(1);
  EXPECT_EQ(panel()->first_shown(), latest_first - 2);
  for (int i = 0; i < 5; ++i) world->queue_key("WheelDown");
  run(2);
  EXPECT_EQ(panel()->first_shown(), latest_first + 1) << "no further than the end";
  play_through_snapshot(1);
  run(1);
  EXPECT_EQ(panel()->first_shown(), latest_first + 2) << "at the end it follows the latest";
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
  for (engine::TypeName type : types) EXPECT_EQ(world->count(type), 0);
  run(common::kAnswerGuardFrames);
  press(match::kResumeMulti);
  for (engine::TypeName type : types) EXPECT_EQ(world->count(type), 1);
}

}  // namespace
