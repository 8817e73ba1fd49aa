/*
 * Plays matches against the computer with a player's presses and clicks, and checks how they end,
 * what pausing, quitting and restarting do, and which wins enter the top five. Most tests enter a
 * match and then set the shared globals, such as scores, clocks and chips lost, to just before the
 * event they want, so that a few frames bring it about. The computer answers in frames of its own,
 * so a test that needs the player's turn back waits until the turn is 1 and no touch-move is
 * pending. Anything set in the globals has to come after entering the match.
 */
#include <gtest/gtest.h>

#include "common/table_button.h"
#include "numbered/setup.h"
#include "opponent/numbered_choice.h"
#include "tests/opponent/fixture.h"

namespace {

using engine::Fraction;
using opponent_test::At;

class SinglePlayerMatch : public opponent_test::SinglePlayer {
 protected:
  // The list lives in five separate globals; gathered into an array, it can be compared in one go.
  std::array<Fraction, 5> top_five() {
    return {g().score1, g().score2, g().score3, g().score4, g().score5};
  }
  void set_top_five(std::array<Fraction, 5> list) {
    g().score1 = list[0];
    g().score2 = list[1];
    g().score3 = list[2];
    g().score4 = list[3];
    g().score5 = list[4];
  }
};

TEST_F(SinglePlayerMatch, ThePlayerMovesFirstAndLogsFromZero) {
  enter_single_player();
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(g().single_turn_clock, 60);
  EXPECT_EQ(world->count(opponent::kBotControl), 1);
  press({2, 3});
  EXPECT_EQ(world->count(opponent::kBlueLightBot), 2);
  press({3, 4});
  // The chip went from (2,3) to (3,4); counted from zero, the log writes these as [1,2] and [2,3].
  EXPECT_EQ(g().blue_history, std::vector<std::string>{"B10 -Move[1,2]To [2,3]"});
}

// The player's 7 on (4,3) takes the computer's last chip, a 3 on (3,4), onto the + of (2,5).
struct TopFiveCase {
  Fraction before;  // the player's score before the capture; it gains 10
  Fraction computer;
  std::array<Fraction, 5> list, after;
  int result;
};

TEST_F(SinglePlayerMatch, OnlyTheCaptureOfTheLastChipWhileAheadEntersTheTopFive) {
  const std::array<Fraction, 5> list{50, 45, 40, 20, 10};
  // 30 + 10 = 40 ties with the 40 listed, goes below it and pushes the 10 out. -5 + 10 = 5 wins
  // but beats no entry. 20 + 10 = 30 only draws and 10 + 10 = 20 loses, and though both would beat
  // the fifth entry, the list stays as it was.
  const TopFiveCase cases[] = {
      {30, 30, list, {50, 45, 40, 40, 20}, match::kPlayerWins},
      {-5, 0, list, list, match::kPlayerWins},
      {Fraction(5, 2), 0, {}, {Fraction(25, 2), 0, 0, 0, 0}, match::kPlayerWins},
      {20, 30, list, list, match::kDraw},
      {10, 30, list, list, match::kComputerWins},
  };
  // Against Expert as at the built-in levels.
  for (const int level : {1, opponent::kExpertLevel})
    for (const TopFiveCase& c : cases) {
      enter_single_player(level);
      clear_chips();
      player({4, 3}, 7);
      computer({3, 4}, 3);
      // With eleven already counted and one chip left standing, the capture below is the twelfth
      // and last.
      g().p2_chips_lost = 11;
      g().p1_score = c.before;
      g().p2_score = c.computer;
      set_top_five(c.list);
      play({4, 3}, {2, 5});
      run(3);
      EXPECT_EQ(result_frame(), c.result) << "level " << level;
      EXPECT_EQ(top_five(), c.after) << "level " << level;
    }
}

TEST_F(SinglePlayerMatch, ThePlayersTurnClockRunningOutLosesAndPlayAgainStartsWithAFullOne) {
  enter_single_player();
  // Nobody presses anything here. Sixty seconds at 60 frames each are 3600 frames, so the limit of
  // 4000 leaves some to spare.
  run_until([&] { return result_frame() >= 0; }, 4000);
  EXPECT_EQ(result_frame(), match::kComputerWins);
  EXPECT_EQ(g().single_turn_clock, 0);
  EXPECT_NE(world->first(match::kP2Score), nullptr);
  click_on(match::kPlayAgainSingle);
  EXPECT_EQ(world->count(match::kResult), 0);
  EXPECT_EQ(g().single_turn_clock, 60);
  EXPECT_EQ(g().paused, 0);
}

TEST_F(SinglePlayerMatch, OutOfMatchTimeWithEqualScoresTheComputerWins) {
  // At 3 against 3 the computer wins when time runs out, whereas equal scores at the capture of
  // the last chip are a draw.
  for (const auto& [p1, result] :
       {std::pair{Fraction(3), match::kComputerWins}, std::pair{Fraction(4), match::kPlayerWins}}) {
    enter_single_player();
    g().p1_score = p1;
    g().p2_score = 3;
    g().minute = 0;
    g().second = 1;
    // Just over two seconds of frames, enough for a clock standing at one second to run out and
    // the result to come up.
    run(122);
    EXPECT_EQ(result_frame(), result);
  }
}

TEST_F(SinglePlayerMatch, PauseActsOnlyOnThePlayersTurn) {
  enter_single_player();
  play({4, 3}, {5, 4});
  run_until([&] { return g().turn == 0; });
  // The count is thrown away: the call is there to clear the sounds so far, so that the check
  // below sees only what the click started.
  sounds("snd_button");
  click(770, 28);
  EXPECT_EQ(world->count(match::kWhite), 0);
  EXPECT_EQ(g().paused, 0);
  EXPECT_EQ(sounds("snd_button"), 0) << "not even a click";
  expect_refusal_said();
  // Waiting for touch_move as well makes sure that no chip is still held when the pause is tried
  // again.
  run_until([&] { return g().turn == 1 && g().touch_move == 0; });
  sounds("snd_button");
  click(770, 28);
  EXPECT_EQ(g().paused, 1);
  EXPECT_EQ(sounds("snd_button"), 1);
  for (engine::TypeName shown :
       {match::kWhite, match::kResumeSingle, match::kRestart, match::kQuit})
    EXPECT_EQ(world->count(shown), 1) << shown.name();
}

TEST_F(SinglePlayerMatch, QuittingAsksFirstAndYesGoesToTheMenu) {
  enter_single_player();
  click(770, 28);
  click_on(match::kQuit);
  EXPECT_EQ(world->count(match::kConfirmationSingle), 1);
  // The question takes the place of the pause menu, and answering No has to bring the menu's
  // buttons back.
  EXPECT_EQ(world->count(match::kRestart), 0);
  click_on(match::kNoSingle);
  EXPECT_EQ(world->count(match::kRestart), 1);
  EXPECT_EQ(world->first(match::kRestart)->y, 235);
  EXPECT_EQ(world->first(match::kQuit)->y, 300);
  click_on(match::kQuit);
  click_on(match::kYesSingle);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");
}

TEST_F(SinglePlayerMatch, BackToTheMenuFromTheResult) {
  enter_single_player();
  g().single_turn_clock = 1;
  run_until([&] { return result_frame() >= 0; });
  click_on(match::kBackMenuSingle);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");
}

TEST_F(SinglePlayerMatch, RestartStartsANewMatchWithAFullTurnClock) {
  enter_single_player();
  // A move is played first so that the history and the board differ from a new match's; otherwise
  // the checks after the restart would pass without one.
  play({4, 3}, {5, 4});
  g().single_turn_clock = 17;
  run_until([&] { return g().turn == 1 && g().touch_move == 0; });
  click(770, 28);
  click_on(match::kRestart);
  EXPECT_EQ(g().single_turn_clock, 60);
  EXPECT_TRUE(g().blue_history.empty());
  EXPECT_EQ(world->count(match::kWhite), 0);
  EXPECT_EQ(world->count(opponent::kBlueChipBot), 12);
}

TEST_F(SinglePlayerMatch, ThePlayerWinsWhenTheComputerCannotMoveWithoutEnteringTheTopFive) {
  enter_single_player();
  clear_chips();
  player({1, 6}, 4);
  computer({1, 8}, 2);
  // The 2 on (1,8) could only step to (2,7) or jump from there to (3,6); the 4 and the 9 fill both
  // squares.
  player({3, 6}, 9);  // with the 4 arriving on (2,7) the computer's 2 is shut in
  // High enough to head the empty list, so a win wrongly entered would show in score1.
  g().p1_score = 99;
  play({1, 6}, {2, 7});
  run_until([&] { return result_frame() >= 0; });
  EXPECT_EQ(result_frame(), match::kPlayerWins);
  EXPECT_EQ(g().score1, 0);
}

// Eleven chips taken and a win by other means (the match clock, here) is not the capture of the
// last chip: the top five stays as it was.
TEST_F(SinglePlayerMatch, AWinWithElevenChipsTakenEntersNoTopFive) {
  const std::array<Fraction, 5> list{50, 45, 40, 20, 10};
  enter_single_player();
  set_top_five(list);
  // Only the counter is changed; the computer's chips all still stand on the board.
  g().p2_chips_lost = 11;
  g().p1_score = 99;
  g().minute = 0;
  g().second = 1;
  run(122);
  EXPECT_EQ(result_frame(), match::kPlayerWins);
  EXPECT_EQ(top_five(), list);
}

TEST_F(SinglePlayerMatch, EasyAndMediumPlayTheFixedBoardAndHardDrawsANewOneEachMatch) {
  // Reads the operators and then the player's chips as one list of frames, so two boards are equal
  // only if every sign and number agrees in order.
  auto board = [&] {
    std::vector<int> seen;
    for (engine::TypeName type : {opponent::kOperatorBot, opponent::kBlueChipBot})
      for (engine::Entity* e : world->list(type)) seen.push_back(e->frame);
    return seen;
  };
  enter_single_player(1);
  const std::vector<int> fixed = board();
  EXPECT_EQ(world->first(opponent::kBlueChipBot)->frame, numbered::kFixedNumbers[0]);
  enter_single_player(2);
  EXPECT_EQ(board(), fixed);
  enter_single_player(3);
  const std::vector<int> first_hard = board();
  enter_single_player(3);
  // Hard must differ from its own last board as well as from the fixed one; a single other board
  // used every time would fail here.
  EXPECT_NE(board(), first_hard);
  EXPECT_NE(board(), fixed);
}

}  // namespace
