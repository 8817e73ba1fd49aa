#include <gtest/gtest.h>

#include "board/board.h"
#include "numbered/setup.h"
#include "opponent/board.h"
#include "tests/opponent/fixture.h"

namespace {

using opponent_test::At;
using Fraction = engine::Fraction;

class Computer : public opponent_test::SinglePlayer {
 protected:
  // Until its 12 on (5,6) has taken the player's 5 and is about to choose its second capture.
  void play_to_first_of_two_captures() {
    enter_single_player(1);
    clear_chips();
    player({8, 1}, 1);
    player({4, 5}, 5);
    player({4, 3}, 2);
    player({2, 3}, 9);
    computer({5, 6}, 12);
    play({8, 1}, {7, 2});
    run_until([&] { return log().size() == 2; });
  }
};

TEST_F(Computer, ItsFirstMoveComesThreeAndAHalfSecondsAfterItsBanner) {
  enter_single_player();
  play({4, 3}, {5, 4});
  run_until([&] { return world->count(match::kPlayerTurn2) > 0; });
  const long banner = world->frame();
  run_until([&] { return world->count(opponent::kRedLightBot) > 0; });
  EXPECT_EQ(world->frame() - banner, 120) << "its lights show 1.5 s after the banner's end";
  EXPECT_EQ(sounds("snd_button"), 3);  // the player's two presses and the computer's choice
  run_until([&] { return log().size() == 2; });
  EXPECT_EQ(world->frame() - banner, 210);
  EXPECT_EQ(log()[0], "B7 -Move[3,2]To [4,3]");
}

// The sidebar's cue stands for as long as the computer is to move, and only then.
TEST_F(Computer, ShowsThatItIsThinkingThroughoutItsTurn) {
  auto thinking = [&] {
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.picture == world->picture("bot_thinking")) return true;
    return false;
  };
  enter_single_player();
  EXPECT_FALSE(thinking());
  play({4, 3}, {5, 4});
  run_until([&] { return g().turn == 0; });
  for (int frame = 0; g().turn == 0 && frame < 400; ++frame) {
    ASSERT_TRUE(thinking()) << "frame " << frame << " of its turn";
    run(1);
  }
  EXPECT_EQ(log().size(), 2u);
  EXPECT_FALSE(thinking());
}

TEST_F(Computer, LogsItsPlainMoveFromZero) {
  enter_single_player();
  clear_chips();
  player({8, 1}, 3);
  computer({1, 6}, 4);
  play({8, 1}, {7, 2});
  run_until([&] { return log().size() == 2; });
  EXPECT_EQ(log()[1], "R4 -Move[0,5]To [1,4]");
  EXPECT_EQ(g().capturing, 0);
}

// Its 12 on (5,6) takes the player's 5 onto the ÷ of (3,4), then at easy the further capture
// onto × at (5,2) rather than the − at (1,2), which easy's own rule would pick.
TEST_F(Computer, ADoubleCaptureScoresEachJumpAndLogsTheSecondFromWhereTheFirstLanded) {
  play_to_first_of_two_captures();
  EXPECT_EQ(log()[1], "R12 -Move[4,5]To [2,3]");
  EXPECT_EQ(g().p2_score, Fraction(12, 5));
  EXPECT_EQ(g().bot_capturing_chip, world->first(opponent::kRedChipBot)->id());
  // The continuation's lights are the capture type's, with its own picture.
  ASSERT_EQ(world->count(opponent::kRedLightEatBot), 2);
  for (engine::Entity* light : world->list(opponent::kRedLightEatBot))
    EXPECT_EQ(light->picture, world->picture("red_light_eat_bot"));
  run_until([&] { return log().size() == 3; });
  EXPECT_EQ(log()[2], "R12 -Move[2,3]To [4,1]");
  EXPECT_EQ(g().p2_score, Fraction(12, 5) + 24);
  EXPECT_EQ(g().p1_chips_lost, 2);
}

// Whatever `multiple_eating_id` names by the time the second capture is chosen, only the
// computer's own chip is read as its mover, and the capture is played.
TEST_F(Computer, ItsSecondCaptureReadsOnlyItsOwnChipAsTheMover) {
  const struct {
    const char* what;
    engine::TypeName type;
  } cases[] = {
      {"a square", board::kGrid},
      {"a sign", opponent::kOperatorBot},
      {"the player's chip", opponent::kBlueChipBot},
      {"its controller", match::kGameNullBot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    play_to_first_of_two_captures();
    g().bot_capturing_chip = world->first(c.type)->id();
    run_until([&] { return log().size() == 3; });
    EXPECT_EQ(log()[2].substr(0, 4), "R12 ");
    EXPECT_TRUE(log()[2].ends_with("To [4,1]")) << log()[2];
    EXPECT_EQ(g().p2_score, Fraction(12, 5) + 24);
    EXPECT_EQ(g().p1_chips_lost, 2);
  }
}

// Placed first, its 3 on (6,7) takes onto the − of (4,5); the later 12 on (3,6) would take onto
// the × of (1,4).
TEST_F(Computer, TheEarlierChipInPlacementOrderCapturesAtEveryDifficulty) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    enter_single_player(level);
    clear_chips();
    player({8, 1}, 1);
    computer({6, 7}, 3);
    player({5, 6}, 2);
    computer({3, 6}, 12);
    player({2, 5}, 11);
    // The hard board's signs are random: lay the fixed ones under these squares.
    for (engine::Entity* sign : world->list(opponent::kOperatorBot)) sign->frame = numbered::kPlus;
    world->find_at(opponent::kOperatorBot, x_of({4, 5}), y_of({4, 5}))->frame = numbered::kMinus;
    world->find_at(opponent::kOperatorBot, x_of({1, 4}), y_of({1, 4}))->frame = numbered::kTimes;
    play({8, 1}, {7, 2});
    run_until([&] { return log().size() == 2; });
    EXPECT_EQ(log()[1], "R3 -Move[5,6]To [3,4]");
  }
}

// The player's 2 steps from (4,3) to (5,4), where the computer's 3 takes it onto the × of (4,3)
// for 6: the twelfth chip the player loses.
struct LastChipCase {
  Fraction p1_score, p2_score;
  int result;
};

TEST_F(Computer, TakingThePlayersLastChipEndsTheMatchOnPoints) {
  const LastChipCase cases[] = {
      {10, 4, match::kDraw},
      {11, 4, match::kPlayerWins},
      {10, 5, match::kComputerWins},
  };
  for (const LastChipCase& c : cases) {
    enter_single_player();
    clear_chips();
    player({4, 3}, 2);
    computer({6, 5}, 3);
    g().p1_chips_lost = 11;
    g().p1_score = c.p1_score;
    g().p2_score = c.p2_score;
    g().score1 = 1;
    play({4, 3}, {5, 4});
    run_until([&] { return result_frame() >= 0; });
    EXPECT_EQ(result_frame(), c.result);
    EXPECT_EQ(g().score1, 1) << "the computer's capture enters nothing";
  }
}

// The player's 5 takes the 4 on (5,4) with a second capture open and ends the turn with three
// seconds left: the computer's turn starts with them and they run out before it can move.
TEST_F(Computer, ItsTurnStartsWithThePlayersSecondsLeftAndLosesWhenTheyRunOut) {
  enter_single_player();
  clear_chips();
  player({4, 3}, 5);
  computer({5, 4}, 4);
  computer({7, 6}, 6);
  g().single_turn_clock = 3;
  play({4, 3}, {6, 5});
  run(1);
  engine::Entity* end_turn = world->first(match::kEndTurnBot);
  ASSERT_NE(end_turn, nullptr);
  click(end_turn->x, end_turn->y);
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(g().single_turn_clock, 3);
  run_until([&] { return result_frame() >= 0; });
  EXPECT_EQ(result_frame(), match::kPlayerWins);
  EXPECT_EQ(log().size(), 1u) << "the computer never moved";
}

TEST_F(Computer, ItsCrownedContinuationUpLeftCountsItsOneCapture) {
  enter_single_player();
  clear_chips();
  numbered::NumberedChip& crowned = computer({5, 4}, 8, true);
  player({3, 6}, 2);
  g().moves = 0;
  show_further_captures(crowned, true);
  EXPECT_EQ(g().moves, 1);
  ASSERT_EQ(world->count(opponent::kRedLightEatBot), 1);
  EXPECT_NE(light_at(opponent::kRedLightEatBot, {2, 7}), nullptr);
}

}  // namespace
