// Clicks made as a player makes them, a press and its release a frame apart, in the frames where
// the match changes under the pointer.
#include "match/dialogs.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "tests/numbered/fixture.h"

namespace {

using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

constexpr double kPauseX = 770, kPauseY = 28;

class QuickClicks : public numbered_test::Match {
 protected:
  QuickClicks() { enter_match(); }

  engine::Entity& controller() { return *world->first(match::kGameNull); }

  // Player 1's chip 7 on (3,2) selected, its capture of player 2's last chip open on (5,4),
  // the square under where the play-again button comes up.
  void last_capture_open() {
    clear_chips();
    place(kBlue, {3, 2}, 7);
    place(kRed, {4, 3}, 2);
    g().p2_chips_lost = 11;
    press({3, 2});
    ASSERT_NE(light_at(numbered::kBlueLight, {5, 4}), nullptr);
  }

  void expect_result_up(int frame) {
    run(30);
    EXPECT_EQ(world->screen(), "rm_game");
    const engine::Entity* result = world->first(match::kResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->frame, frame);
    EXPECT_EQ(world->count(match::kPlayAgainMulti), 1);
    EXPECT_EQ(world->count(match::kResumeMulti), 0);
  }
};

TEST_F(QuickClicks, AMatchEndingCaptureClickedNormallyLeavesTheResultUp) {
  last_capture_open();
  click(x_of({5, 4}), y_of({5, 4}));
  expect_result_up(match::kFirstSideWins);
  EXPECT_EQ(g().p2_chips_lost, 12);
}

// The press is refused (the clock has run out) and its release lands where the play-again
// button has just come up.
TEST_F(QuickClicks, AClickInTheFrameTheTurnClockRunsOutLeavesTheResultUp) {
  press({4, 3});
  ASSERT_NE(light_at(numbered::kBlueLight, {5, 4}), nullptr);
  g().turn_clock = 1;
  run(controller().timer(match::kTick) - 1);
  click(x_of({5, 4}), y_of({5, 4}));
  expect_result_up(match::kSecondSideWins);
  EXPECT_TRUE(g().blue_history.empty());
}

// A release of the pause button in the frame the match is decided would hold the result behind
// the pause menu, whose surrender could then override it.
TEST_F(QuickClicks, APauseInTheFrameTheMatchIsDecidedDoesNothing) {
  struct Case {
    const char* decided_by;
    int result_frame;
  };
  for (const Case& c : {Case{"the turn clock", match::kSecondSideWins},
                        Case{"the last capture", match::kFirstSideWins}}) {
    SCOPED_TRACE(c.decided_by);
    enter_match();
    const bool by_clock = c.result_frame == match::kSecondSideWins;
    if (by_clock) {
      g().turn_clock = 1;
      run(controller().timer(match::kTick) - 2);
    } else {
      last_capture_open();
    }
    world->queue_press(kPauseX, kPauseY);
    run(1);
    if (!by_clock) world->queue_press(x_of({5, 4}), y_of({5, 4}));
    world->queue_release(kPauseX, kPauseY);
    run(1);
    EXPECT_EQ(g().paused, 1);
    EXPECT_EQ(world->count(match::kResumeMulti), 0);
    expect_result_up(c.result_frame);
  }
}

}  // namespace

namespace {

// Player 1 has captured with chip 7 from (4,3) to (6,5), with another capture open, and ends
// the turn with the button; player 2 answers with its chip on (1,8) while the banner is due.
class AnswerAfterEndTurn : public QuickClicks {
 protected:
  void SetUp() override {
    clear_chips();
    place(kBlue, {4, 3}, 7);
    place(kRed, {5, 4}, 2);
    place(kRed, {7, 6}, 5);
    place(kRed, {1, 8}, 4);
    press({4, 3});
    press({6, 5});
    run(1);
    click(560, 385);  // end turn
    ASSERT_EQ(g().turn, kRed.turn);
  }
};

// The answer is played late, so that its chip still slides when the banner's end clears the
// flag again; a second chip pressed then must show nothing, and no light of player 2 may
// outlive the turn.
TEST_F(AnswerAfterEndTurn, CannotSelectASecondChipAndLeavesNoLightIntoTheOtherSidesTurn) {
  while (controller().timer(match::kBannerEndTimer) != 14) run(1);
  press({1, 8});
  press({2, 7});
  numbered::NumberedChip* answer = chip_at(numbered::kRedChip, {1, 8});
  ASSERT_NE(answer, nullptr);
  while (g().touch_move == 1) run(1);
  ASSERT_TRUE(answer->sliding());
  press({7, 6});
  EXPECT_TRUE(lights(numbered::kRedLight).empty());
  EXPECT_EQ(g().p2_mover_number, 4);
  settle();
  run(2);
  ASSERT_EQ(g().turn, kBlue.turn);
  EXPECT_TRUE(lights(numbered::kRedLight).empty());
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  press({8, 5});  // where player 2's second chip would have gone
  EXPECT_EQ(g().grid[6][7], kRed.code);
  EXPECT_EQ(g().no_of_moves, 2);
}

}  // namespace

namespace {

// Chip 7 captures from (2,1) over (3,2) to (4,3), and at once on over (3,4) to (2,5): a turn in
// its path the slide must show.
TEST_F(QuickClicks, AQuickCaptureSeriesPassesOverEachJumpedSquare) {
  clear_chips();
  place(kBlue, {2, 1}, 7);
  place(kRed, {3, 2}, 2);
  place(kRed, {3, 4}, 3);
  place(kRed, {8, 7}, 1);
  press({2, 1});
  press({4, 3});
  numbered::NumberedChip& chip = *chip_at(numbered::kBlueChip, {2, 1});
  press({2, 5});
  ASSERT_EQ(g().p2_chips_lost, 2);
  bool over_first_landing = false;
  int hand_overs = 0;
  for (int i = 0; i < 200 && (chip.sliding() || chip.timer(0) > 0); ++i) {
    run(1);
    over_first_landing = over_first_landing || (chip.x == x_of({4, 3}) && chip.y == y_of({4, 3}));
    // On the way out and back the chip stays within the columns of the two jumps.
    EXPECT_GE(chip.x, x_of({2, 1}));
    EXPECT_LE(chip.x, x_of({4, 3}));
    hand_overs += controller().timer(match::kHandOverTimer) == 1;
  }
  EXPECT_TRUE(over_first_landing);
  EXPECT_EQ(chip.x, x_of({2, 5}));
  EXPECT_EQ(chip.y, y_of({2, 5}));
  EXPECT_EQ(hand_overs, 1);
  run(2);
  EXPECT_EQ(g().turn, kRed.turn);
}

}  // namespace
