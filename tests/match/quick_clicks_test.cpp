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
    g().p2_chip_eaten = 11;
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
  EXPECT_EQ(g().p2_chip_eaten, 12);
}

// The press is refused (the clock has run out) and its release lands where the play-again
// button has just come up.
TEST_F(QuickClicks, AClickInTheFrameTheTurnClockRunsOutLeavesTheResultUp) {
  press({4, 3});
  ASSERT_NE(light_at(numbered::kBlueLight, {5, 4}), nullptr);
  g().time = 1;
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
      g().time = 1;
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
