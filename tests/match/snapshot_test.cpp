// A match as one value: taken, played on, and set back.
#include "match/snapshot.h"

#include <gtest/gtest.h>

#include "board/chip.h"
#include "common/globals.h"
#include "match/controller.h"
#include "numbered/setup.h"
#include "numbered/sides.h"
#include "tests/support/match_world.h"
#include "tests/support/position_text.h"

namespace {

class SnapshotTest : public testing_support::GameWorld {
 protected:
  void SetUp() override { enter("rm_game"); }

  static double x_of(int column) { return 35 + 50 * column; }
  // Rows count up from the bottom while y grows downwards: row 1 lies at y 425 and row 8 at y 75.
  static double y_of(int row) { return 25 + 50 * (9 - row); }
  void press_square(int column, int row) {
    world->queue_press(x_of(column), y_of(row));
    run(1);
  }
  // Plays one light of the chip on a square and waits for the other side's turn.
  void play(int from_c, int from_r, int to_c, int to_r) {
    press_square(from_c, from_r);
    press_square(to_c, to_r);
    // This watches only the first blue chip, so the 60 frames after it leave time for another
    // chip's slide and for the turn to pass.
    run_until([&] { return g().touch_move == 0 && !world->first(numbered::kBlueChip)->sliding(); });
    run(60);
  }
  const board::Position& core() { return match::current_controller(*world)->position(); }

  // The board's chips, in creation order, as the core's standing chips.
  void expect_board_is(const board::Position& p) {
    std::vector<const board::Chip*> chips;
    for (engine::TypeName type : {numbered::kBlueChip, numbered::kRedChip})
      for (engine::Entity* e : world->list(type)) chips.push_back(static_cast<board::Chip*>(e));
    size_t k = 0;
    for (int i = 0; i < p.chip_count; ++i) {
      const board::ChipState& c = p.chips[static_cast<size_t>(i)];
      if (c.square == board::kNoSquare) continue;
      // Stops before the index runs past the end when the board has fewer chips than the position.
      ASSERT_LT(k, chips.size());
      const board::Chip& chip = *chips[k++];
      EXPECT_EQ(chip.x_id, board::column_of(c.square));
      EXPECT_EQ(chip.y_id, board::row_of(c.square));
      EXPECT_EQ(chip.frame, c.number);
      EXPECT_EQ(chip.crowned(), c.crowned);
      EXPECT_EQ(g().grid[chip.y_id][chip.x_id], c.side);
    }
    // The loop alone would miss chips left over on the board; this catches them.
    EXPECT_EQ(k, chips.size());
  }
};

TEST_F(SnapshotTest, AMatchSetBackIsTheMatchItWas) {
  const std::optional<match::Snapshot> start = match::take_snapshot(*world);
  ASSERT_TRUE(start);
  play(4, 3, 5, 4);
  play(7, 6, 6, 5);
  ASSERT_EQ(g().no_of_moves, 2);
  // The two moves must change the snapshot, or finding it equal to the start after the restore
  // would prove nothing.
  ASSERT_NE(match::take_snapshot(*world), start);
  ASSERT_TRUE(match::restore_snapshot(*world, *start));
  EXPECT_EQ(match::take_snapshot(*world), start);
  expect_board_is(start->position);
  EXPECT_EQ(g().turn, 1);
  EXPECT_TRUE(g().blue_history.empty());
  // It plays on from there.
  press_square(4, 3);
  // Lights come up only if the restored chips answer presses, so this checks more than the stored
  // values.
  EXPECT_EQ(world->count(numbered::kBlueLight), 2);
}

TEST_F(SnapshotTest, AHandMadePositionPlaysByItsRulesAndIsUndone) {
  const match::Snapshot start = *match::take_snapshot(*world);
  // Starting from a real snapshot keeps every field that is not replaced below fit for the running
  // match.
  match::Snapshot made = start;
  // The rows are drawn from row 8 down. The x on (1,2) is player 1's 5; the o on (2,3) is the 3
  // and the one on (2,7) the 9.
  made.position = position_text::drawn(board::Game::numbered,
                                       {"        ", " o      ", "        ", "        ", "        ",
                                        " o      ", "x       ", "        "},
                                       {5, 3, 9});
  made.position.sign = start.position.sign;
  // Sign 0 is plus. Setting it on the landing square fixes the capture's worth at 5 + 3 = 8,
  // whatever sign the match had there.
  made.position.sign[board::square_at(3, 4)] = 0;
  // One line in the log is what makes the restored match count one move played.
  made.log = {"B5 -Move[1,1]To [1,2]"};
  ASSERT_TRUE(match::restore_snapshot(*world, made));
  expect_board_is(made.position);
  EXPECT_EQ(g().no_of_moves, 1);
  // 5 takes 3 landing on row 4, column 3, made a + square.
  play(1, 2, 3, 4);
  EXPECT_EQ(g().p1_score, engine::Fraction(5 + 3));
  EXPECT_EQ(core().score[0], g().p1_score);
  EXPECT_EQ(core().captured[0], 1);
  expect_board_is(core());
  // Restoring now also has to bring back the 3 just taken, along with the score and the count of
  // chips lost.
  ASSERT_TRUE(match::restore_snapshot(*world, made));
  EXPECT_EQ(g().p1_score, engine::Fraction(0));
  EXPECT_EQ(g().p2_chips_lost, 0);
  expect_board_is(made.position);
}

TEST_F(SnapshotTest, OnlyARunningMatchOfItsKindAtATurnsStartIsSet) {
  const match::Snapshot start = *match::take_snapshot(*world);
  match::Snapshot other = start;
  other.position.game = board::Game::classic;
  EXPECT_FALSE(match::restore_snapshot(*world, other));
  match::Snapshot in_series = start;
  // 0 is the index of a chip, not a mark for none, so this position stands in the middle of a
  // capture series.
  in_series.position.series_chip = 0;
  EXPECT_FALSE(match::restore_snapshot(*world, in_series));
  match::Snapshot over = start;
  over.position.result = board::Result::draw;
  EXPECT_FALSE(match::restore_snapshot(*world, over));
  // The three refusals must leave the running match exactly as it was, with nothing half set.
  EXPECT_EQ(match::take_snapshot(*world), start);
  // On the menu no match is running, so there is nothing to take and nowhere to restore to, even
  // for a snapshot that is good in itself.
  world->queue_goto("rm_menu");
  run(1);
  EXPECT_FALSE(match::take_snapshot(*world));
  EXPECT_FALSE(match::restore_snapshot(*world, start));
}

}  // namespace
