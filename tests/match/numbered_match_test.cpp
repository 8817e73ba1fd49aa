/*
 * Drives a numbered match frame by frame and checks its clocks, the hand-over between sides, the
 * end-turn button, the result overlay and the move log. Sixty frames make a second, and the
 * controller entity keeps countdown timers that the tests read, or set, to land on an exact frame.
 * Within a frame the timers run before the presses, which decides what a late press can still do.
 * Many tests write scores, clocks or the side to move straight into the shared game state to reach
 * an edge case without playing up to it. The derived fixtures add positions with a capture still
 * open, and a match lost on time.
 */
#include "match/numbered_match.h"

#include "app/moves.h"
#include "common/table_button.h"
#include "match/results.h"
#include "tests/numbered/fixture.h"

namespace {

using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

class GameNullTest : public numbered_test::Match {
 protected:
  // Each test starts in a fresh match; loops over cases call enter_match() again so that nothing
  // carries over from the case before.
  GameNullTest() { enter_match(); }

  engine::Entity& controller() {
    for (const engine::Entity* e : world->all_entities())
      if (e->type_name() == "game_null") return const_cast<engine::Entity&>(*e);
    // The controller goes when the result comes up, so asking for it after the end of a match
    // throws instead of handing out a bad reference.
    throw std::runtime_error("no controller");
  }

  // Runs up to and including the frame of the next one-second tick.
  void next_tick() { run(controller().timer(0)); }

  // Both clocks are read as the text drawn at their place on the screen, which is empty once the
  // match no longer draws them.
  std::string clock() const { return text_at(660, 11); }
  std::string turn_clock() const { return text_at(649, 390); }

  const engine::Entity* result() { return world->first(match::kResult); }

  // A plain move of the first side from (8,1) to (7,2), run up to the frame its chip arrives.
  long move_and_arrive(numbered::NumberedChip& chip) {
    press({8, 1});
    press({7, 2});
    run(1);
    while (chip.sliding()) run(1);
    // The arrival frame is the point from which the hand-over and its banner are counted.
    return world->frame();
  }
};

TEST_F(GameNullTest, TheFirstFrameShowsTheFullClocksAndTheNextOneSecondLess) {
  EXPECT_EQ(clock(), "20:00");
  EXPECT_EQ(turn_clock(), "60");
  EXPECT_EQ(text_at(560, 415), "0");
  EXPECT_EQ(text_at(735, 415), "0");
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(g().touch_move, 0);
  EXPECT_EQ(g().paused, 0);
  EXPECT_EQ(world->count(board::kGrid), 64);
  EXPECT_EQ(world->count(numbered::kOperator), 32);
  EXPECT_EQ(world->count(numbered::kBlueChip) + world->count(numbered::kRedChip), 24);
  EXPECT_EQ(world->backdrop(0), world->pictures().backdrop_by_id(g().sidebar_picture));
  EXPECT_EQ(world->backdrop(1), world->pictures().backdrop_by_id(g().board_picture));
  EXPECT_EQ(world->count(match::kPlayerTurn1), 0);
  // The first tick is due one frame after entry; from then on one comes every 60 frames, so 59
  // more leave the clock as it is and the 60th moves it.
  run(1);
  EXPECT_EQ(clock(), "19:59");
  EXPECT_EQ(turn_clock(), "59");
  run(59);
  EXPECT_EQ(clock(), "19:59");
  run(1);
  EXPECT_EQ(clock(), "19:58");
}

TEST_F(GameNullTest, TheMatchClockCountsDownAcrossMinutes) {
  struct Case {
    int minute, second;
    const char* next;
  };
  // The cases cover the borrow from the minutes (10:00 to 09:59), the last second, and the leading
  // zeros.
  for (const Case& c : {Case{10, 0, "09:59"}, Case{0, 1, "00:00"}, Case{9, 5, "09:04"}}) {
    g().minute = c.minute;
    g().second = c.second;
    next_tick();
    EXPECT_EQ(clock(), c.next);
  }
}

TEST_F(GameNullTest, AtZeroTheMatchEndsOneSecondLaterAndEqualScoresGoToTheSecondSide) {
  struct Case {
    int p1, p2, frame;
  };
  for (const Case& c : {Case{3, 3, 1}, Case{4, 3, 0}, Case{2, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2);
    enter_match();
    g().minute = 0;
    g().second = 1;
    next_tick();
    EXPECT_EQ(clock(), "00:00");
    // Showing 00:00 does not end the match. The scores are set in that last second, and the next
    // tick compares them: 3 to 3 gives frame 1, the second side's win.
    g().p1_score = c.p1;
    g().p2_score = c.p2;
    next_tick();
    EXPECT_EQ(g().paused, 1);
    EXPECT_EQ(result(), nullptr);
    // The tick stops the match, and the overlay follows one frame later.
    run(1);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->frame, c.frame);
    EXPECT_EQ(g().minute, 0);
    EXPECT_EQ(g().second, 0);
  }
}

TEST_F(GameNullTest, TheSideWhoseTurnClockRunsOutLosesWhateverTheScore) {
  struct Case {
    int turn, frame;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    enter_match();
    g().turn = c.turn;
    // The score is rigged so that the side out of time is ahead: 50 for the first side on its own
    // turn, -50 on the other's. A decision by score would give the opposite result.
    g().p1_score = c.turn == 1 ? 50 : -50;
    g().turn_clock = 1;
    next_tick();
    // Unlike the match clock, the turn clock ends the match on the very tick that brings it to
    // zero.
    EXPECT_EQ(g().turn_clock, 0);
    run(1);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->frame, c.frame);
  }
}

// The tick runs before the frame's presses: a press in the frame the turn clock runs out comes
// after the end of the match, on a light or on a chip.
TEST_F(GameNullTest, NothingIsPlayedInTheFrameTheTurnClockRunsOut) {
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    enter_match();
    if (selected) press({4, 3});
    const At pressed = selected ? At{5, 4} : At{4, 3};
    g().turn_clock = 1;
    // Stops one frame short of the tick, so that the queued press falls in the same frame as the
    // tick.
    run(controller().timer(0) - 1);
    world->queue_press(x_of(pressed), y_of(pressed));
    run(1);
    EXPECT_EQ(g().paused, 1);
    EXPECT_TRUE(g().blue_history.empty());
    // The grid is indexed row first, so this is the chip on (4,3), which has not left its square.
    EXPECT_EQ(g().grid[3][4], 1);
    // With the chip chosen beforehand, its number 7 and its two lights stay as they were; without,
    // the press must not choose it.
    EXPECT_EQ(g().p1_mover_number, selected ? 7 : 0);
    EXPECT_EQ(world->count(numbered::kBlueLight), selected ? 2 : 0);
    run(1);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->frame, match::kSecondSideWins);
  }
}

TEST_F(GameNullTest, TheHandOverRunsAFrameAfterArrivalAndTheBannerAFrameLaterForThirtyFrames) {
  clear_chips();
  auto& mover = place(kBlue, {8, 1}, 3);
  place(kRed, {1, 8}, 5);
  const long arrival = move_and_arrive(mover);
  EXPECT_EQ(controller().timer(5), 1);
  EXPECT_EQ(g().turn, 1);
  run(1);  // the check
  EXPECT_EQ(g().turn, 0);
  // Selection stays closed from the check until the banner ends, although the turn has already
  // changed.
  EXPECT_EQ(g().touch_move, 1);
  EXPECT_EQ(world->count(numbered::kRedLight), 0);  // counted and removed at once
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  EXPECT_EQ(world->count(match::kPlayerTurn2), 0);
  run(1);
  const engine::Entity* banner = world->first(match::kPlayerTurn2);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->x, 300);
  EXPECT_EQ(banner->y, 240);
  EXPECT_EQ(world->frame(), arrival + 2);
  // The banner came up on arrival + 2. These 28 frames and the frame of the press lead to arrival
  // + 31, its 30th; the press after that falls on arrival + 32, when it is gone.
  run(28);
  press({1, 8});  // the banner's 30th frame: selection still closed
  EXPECT_EQ(world->count(match::kPlayerTurn2), 1);
  EXPECT_EQ(world->count(numbered::kRedLight), 0);
  press({1, 8});  // the banner ended in this frame's timers, before the press
  EXPECT_EQ(world->count(match::kPlayerTurn2), 0);
  EXPECT_EQ(world->count(numbered::kRedLight), 1);
}

TEST_F(GameNullTest, ASideWithChipsButNoMoveLosesAtTheHandOver) {
  clear_chips();
  auto& mover = place(kBlue, {8, 1}, 3);
  place(kRed, {1, 8}, 5);
  // The red chip in the corner column has (2,7) as its one step forward. The chip there blocks the
  // step, and the one on (3,6) fills the landing square of the capture.
  place(kBlue, {2, 7}, 1);  // in its way, with a chip right behind
  place(kBlue, {3, 6}, 2);
  move_and_arrive(mover);
  run(1);
  EXPECT_EQ(result(), nullptr);
  run(1);
  ASSERT_NE(result(), nullptr);
  // The check finds no move for the side with the turn, so the match ends in the frame in which
  // its banner would have come up.
  EXPECT_EQ(result()->frame, match::kFirstSideWins);
}

// A capture with another one open: the end-turn button is up.
class EndTurnTest : public GameNullTest {
 protected:
  // The mover on (4,3) takes (5,4), lands on (6,5) and can go on over (7,6) to (8,7). The same
  // squares serve both sides: red plays down the board, so for it this is a capture backwards.
  void capture_with_more_open(bool red) {
    clear_chips();
    const board::Side& side = red ? kRed : kBlue;
    const board::Side& other = red ? kBlue : kRed;
    g().turn = side.turn;
    place(side, {4, 3}, 7);
    place(other, {5, 4}, 2);
    place(other, {7, 6}, 4);
    place(other, {1, 8}, 4);  // far away, free to move
    press({4, 3});
    press({6, 5});
    run(1);
  }
};

TEST_F(EndTurnTest, TheButtonStandsUnderTheScoreOfTheSideToMove) {
  for (bool red : {false, true}) {
    enter_match();
    capture_with_more_open(red);
    const engine::Entity* button = world->first(match::kEndTurn);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x, red ? 736 : 560);
    EXPECT_EQ(button->y, 385);
  }
}

TEST_F(EndTurnTest, EndingTheTurnHandsOverWithTheSecondsLeft) {
  capture_with_more_open(false);
  g().turn_clock = 7;
  world->queue_press(560, 385);
  run(1);
  EXPECT_DOUBLE_EQ(world->first(match::kEndTurn)->scale, 1.1);
  // Drops the sounds started so far, so that the count below covers the release alone.
  world->take_sounds_started();
  world->queue_release(560, 385);
  run(1);
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(g().touch_move, 0);
  EXPECT_EQ(world->count(match::kEndTurn), 0);
  EXPECT_EQ(world->count(numbered::kBlueLight), 0);
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  // The hand-over keeps the turn clock's value but starts a full second, so 7 still stands when
  // the banner comes after 30 frames and turns to 6 after 60.
  EXPECT_EQ(g().turn_clock, 7);
  EXPECT_EQ(controller().timer(0), 60);
  EXPECT_EQ(controller().timer(9), 30);
  run(30);
  EXPECT_EQ(world->count(match::kPlayerTurn2), 1);
  EXPECT_EQ(g().turn_clock, 7);
  run(30);
  EXPECT_EQ(g().turn_clock, 6);
}

TEST_F(EndTurnTest, AfterEndingTheTurnTheReceivingSideCannotSelectASecondChip) {
  capture_with_more_open(false);
  click(560, 385);
  press({1, 8});  // selects before its banner: allowed
  const size_t shown = lights(numbered::kRedLight).size();
  ASSERT_GT(shown, 0u);
  EXPECT_EQ(g().p2_mover_number, 4);
  run(70);  // the banner comes and goes, the chip still chosen
  // The banner's end would otherwise open selection; with a chip already chosen it must stay
  // closed.
  EXPECT_EQ(g().touch_move, 1);
  EXPECT_EQ(app::moves_json(*world)["moves"].size(), shown) << "only the chosen chip's steps";
  press({7, 6});  // free to step to (8,5)
  EXPECT_EQ(lights(numbered::kRedLight).size(), shown);
  EXPECT_EQ(g().p2_mover_number, 4);
  // Both red chips carry a 4, so the mover's number cannot tell them apart. The logged starting
  // square shows that the first choice stands.
  EXPECT_EQ(g().log_from, "-Move[1,8]");
}

TEST_F(EndTurnTest, EachCaptureWithMoreOpenShowsAButtonAndOneReleaseEndsTheTurnOnce) {
  clear_chips();
  place(kBlue, {2, 1}, 7);
  for (At at : {At{3, 2}, At{5, 4}, At{7, 6}}) place(kRed, at, 2);
  place(kRed, {1, 8}, 4);
  press({2, 1});
  // Two captures in one series, over (3,2) and then (5,4), each with another still open: the
  // second adds its button a frame later, on top of the first.
  press({4, 3});
  run(1);
  press({6, 5});
  EXPECT_EQ(world->count(match::kEndTurn), 1);
  run(1);
  const auto buttons = world->list(match::kEndTurn);
  ASSERT_EQ(buttons.size(), 2u);
  for (const engine::Entity* b : buttons) {
    EXPECT_EQ(b->x, 560);
    EXPECT_EQ(b->y, 385);
  }
  world->take_sounds_started();
  click(560, 385);
  EXPECT_EQ(sounds("snd_button"), 1);
  // Both buttons lie under the pointer. If each ended the turn, it would pass over and straight
  // back, leaving 1 here.
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(world->count(match::kEndTurn), 0);
  EXPECT_EQ(controller().timer(9), 30);
  // A timer at -1 is not running.
  EXPECT_EQ(controller().timer(8), -1);
}

// The turn may be ended while the capturing chip still slides to its landing square; the
// receiving side then answers before it arrives.
class EndTurnDuringSlideTest : public GameNullTest {
 protected:
  // The first side's 6 takes a 4 from (2,3) onto (4,5) and could go on over the 9 on (5,6);
  // the turn is ended at once.
  numbered::NumberedChip& capture_and_end_turn_at_once() {
    clear_chips();
    auto& mover = place(kBlue, {2, 3}, 6);
    place(kRed, {3, 4}, 4);
    place(kRed, {5, 6}, 9);
    place(kBlue, {8, 1}, 1);  // free to move when the turn comes back
    press({2, 3});
    // The 4 on (3,4) is taken. The click one frame later ends the turn while the chip is still
    // drawn short of (4,5), though the board already counts it there.
    press({4, 5});
    run(1);
    click(560, 385);
    EXPECT_EQ(g().turn, 0);
    EXPECT_TRUE(mover.sliding());
    return mover;
  }
};

TEST_F(EndTurnDuringSlideTest, TheAnswerTakesTheChipThatIsStillOnItsWay) {
  auto& mover = capture_and_end_turn_at_once();
  // The id is kept because the capture below destroys the chip, after which the reference must not
  // be used.
  const engine::EntityId taken = mover.id();
  press({5, 6});
  // The 9 jumps from (5,6) over (4,5) to (3,4), the square emptied by the capture just before.
  numbered::NumberedLight* capture = light_at(numbered::kRedLight, {3, 4});
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->captured_id, taken);
  press({3, 4});  // a ÷ square: 9 ÷ 6
  EXPECT_EQ(g().p2_score, engine::Fraction(3, 2));
  EXPECT_EQ(world->get(taken), nullptr);
  EXPECT_EQ(g().grid[5][4], 0);
  // The chip left is the 1 on (8,1).
  EXPECT_EQ(world->count(numbered::kBlueChip), 1);
}

TEST_F(EndTurnDuringSlideTest, TheLateArrivalDoesNotHandTheTurnOverAgain) {
  auto& mover = capture_and_end_turn_at_once();
  press({5, 6});
  press({6, 5});  // a plain answer, which arrives first
  run(100);
  EXPECT_FALSE(mover.sliding());
  // Two chips arrive after the turn was ended by hand. The answer's arrival gives the turn back to
  // the first side; if the late one handed over as well, it would be 0 again.
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(g().touch_move, 0);
  EXPECT_EQ(world->count(match::kPlayerTurn2), 0);
}

// The receiving side answers before its banner is due, or while it shows.
TEST_F(EndTurnDuringSlideTest, NoBannerOfTheEndedTurnShowsOnceTheTurnHasComeBack) {
  for (int delay : {0, 25}) {
    SCOPED_TRACE(delay);
    enter_match();
    capture_and_end_turn_at_once();
    run(delay);
    press({5, 6});
    press({6, 5});
    int stale = 0;
    for (int i = 0; i < 120; ++i) {
      run(1);
      // Counts the frames in which the second side's banner shows although the first side has the
      // turn.
      stale += g().turn == 1 && world->count(match::kPlayerTurn2) > 0;
    }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(g().turn, 1);
    EXPECT_EQ(g().touch_move, 0);
    EXPECT_EQ(controller().timer(10), -1);
  }
}

TEST_F(EndTurnTest, ThePressDoesNothingWhileTheMatchIsStopped) {
  capture_with_more_open(false);
  g().paused = 1;
  click(560, 385);
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(world->count(match::kEndTurn), 1);
  // The lights must stay too, so that the series can go on when the match does.
  EXPECT_GT(world->count(numbered::kBlueLight), 0);
}

class ResultTest : public GameNullTest {
 protected:
  // The second side runs out of time while trailing.
  void end_by_time() {
    // Needs a running match, as next_tick() asks the controller. The tick takes the turn clock to
    // zero, and the extra frame brings up the overlay. The first side leads 9 to 7/3 and so wins
    // by either measure.
    g().turn = 0;
    g().turn_clock = 1;
    g().p1_score = 9;
    g().p2_score = engine::Fraction(7, 3);
    next_tick();
    run(1);
  }
};

TEST_F(ResultTest, TheOverlayShowsTheResultTheWinnersScoreAndTheButtons) {
  press({2, 3});  // lights on the board when the match ends
  end_by_time();
  const engine::Entity* white = world->first(match::kWhite);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->x, 400);
  EXPECT_EQ(white->y, 240);
  EXPECT_DOUBLE_EQ(white->alpha, 0.8);
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(result()->frame, match::kFirstSideWins);
  EXPECT_EQ(result()->x, 400);
  EXPECT_EQ(result()->y, 160);
  EXPECT_EQ(text_at(400, 200), "Player 1 Score : 9");
  // One line in this font: the winner's score is shown, the loser's is not.
  EXPECT_EQ(texts(engine::Font::font3).size(), 1u);
  const engine::Entity* again = world->first(match::kPlayAgainMulti);
  const engine::Entity* menu = world->first(match::kBackMenuMulti);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(again->x, 280);
  EXPECT_EQ(again->y, 290);
  EXPECT_EQ(menu->x, 520);
  EXPECT_EQ(menu->y, 290);
  for (const char* gone : {"blue_light", "red_light", "active_chip", "blue_chip", "red_chip",
                           "game_null", "pause_multi", "end_turn", "player_turn1"})
    EXPECT_EQ(world->count(world->type_named(gone)), 0) << gone;
  // Frozen: no clock runs and nothing more is drawn by the match.
  EXPECT_EQ(clock(), "");
  // With the controller gone nothing counts down, so two seconds of frames must leave the state
  // and the single result as they are.
  const int second = g().second;
  run(120);
  EXPECT_EQ(g().second, second);
  EXPECT_EQ(world->count(match::kResult), 1);
}

TEST_F(ResultTest, TheSecondSidesLineShowsItsFractionalScoreAndADrawShowsNone) {
  g().p2_score = engine::Fraction(7, 3);
  // Timer 2 ends the match for the second side and timer 3 as a draw. Set to 1, each fires in the
  // next frame, with no need to play up to it. The score 7/3 is shown to two decimals.
  controller().set_timer(2, 1);
  run(1);
  EXPECT_EQ(text_at(400, 200), "Player 2 Score : 2.33");
  enter_match();
  controller().set_timer(3, 1);
  run(1);
  EXPECT_EQ(result()->frame, match::kDraw);
  EXPECT_TRUE(texts(engine::Font::font3).empty());
}

TEST_F(ResultTest, PlayAgainStartsAFreshMatchAndTheOtherButtonGoesToTheMenu) {
  press({2, 3});
  // A move is played first, so that the count of moves has something to be reset from.
  press({1, 4});
  run(60);
  end_by_time();
  // The buttons are clicked only after the guard frames have passed.
  run(common::kAnswerGuardFrames);
  click(280, 290);
  EXPECT_EQ(world->screen(), "rm_game");
  EXPECT_EQ(world->count(match::kResult), 0);
  EXPECT_EQ(g().no_of_moves, 0);
  EXPECT_EQ(g().p1_score, 0);
  EXPECT_EQ(g().paused, 0);
  EXPECT_EQ(clock(), "20:00");
  EXPECT_EQ(world->count(numbered::kBlueChip), 12);
  end_by_time();
  run(common::kAnswerGuardFrames);
  click(520, 290);
  EXPECT_EQ(world->screen(), "rm_menu");
}

TEST_F(GameNullTest, TheMoveLogShowsItsLastTenLines) {
  struct Case {
    int lines, first_shown;
    double last_y;
  };
  for (const Case& c : {Case{1, 1, 100}, Case{9, 1, 300}, Case{10, 1, 325}, Case{12, 3, 325}}) {
    SCOPED_TRACE(c.lines);
    g().blue_history.clear();
    for (int k = 1; k <= c.lines; ++k) g().blue_history.push_back("line " + std::to_string(k));
    // The count is kept apart from the log itself, so both have to be set.
    g().no_of_moves = c.lines;
    run(1);
    const auto log = texts(engine::Font::font2);
    ASSERT_EQ(log.size(), static_cast<size_t>(c.lines - c.first_shown + 1));
    for (size_t i = 0; i < log.size(); ++i) {
      EXPECT_EQ(log[i].text, "line " + std::to_string(c.first_shown + static_cast<int>(i)));
      EXPECT_EQ(log[i].x, 620);
      EXPECT_EQ(log[i].y, 100 + 25 * static_cast<double>(i));
    }
    EXPECT_EQ(log.back().y, c.last_y);
  }
}

TEST_F(GameNullTest, ACountSetBeyondTheLogDrawsOnlyTheLinesThereAre) {
  g().blue_history = {"B1 -Move[1,2]To [2,3]"};
  // The count claims four lines more than the log holds; drawing must stop at the log's own size.
  g().no_of_moves = 5;  // as a script's `set no_of_moves 5` leaves it
  run(1);
  const auto log = texts(engine::Font::font2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "B1 -Move[1,2]To [2,3]");
}

}  // namespace
