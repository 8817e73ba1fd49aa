/*
 * Plays moves of the two-player numbered match by pressing squares, and checks the score, grid,
 * log, sounds, timers and result they leave behind. In the Moves fixture a first press selects a
 * chip and lights its destinations, and a press on a light carries the move out. The grid, score
 * and log change within that press, while the slide, the end-turn button and the result entity
 * follow on a later frame, so some checks stand before run(1) and others after it. Two plain tests
 * call board::capture_value directly for its arithmetic.
 */
#include "numbered/pieces.h"
#include "numbered/setup.h"
#include "tests/numbered/fixture.h"

namespace {

using engine::Fraction;
using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

TEST(Scoring, TheLandingSignCombinesTheTwoNumbersExactly) {
  struct Case {
    int sign, a, b;
    Fraction added;
    const char* shown;
  };
  const Case cases[] = {
      {numbered::kPlus, 2, 5, 7, "7"},     {numbered::kMinus, 3, 9, -6, "-6"},
      {numbered::kTimes, 4, 12, 48, "48"}, {numbered::kDivide, 5, 3, Fraction(5, 3), "1.67"},
      {numbered::kDivide, 12, 4, 3, "3"},  {numbered::kDivide, 7, 2, Fraction(7, 2), "3.50"},
  };
  for (const Case& c : cases) {
    // `a` is the capturing chip's number and `b` the taken one's; the order matters for − and ÷. 5
    // ÷ 3 stays the exact fraction 5/3 and is rounded only for display, to 1.67, while the whole
    // result of 12 ÷ 4 shows no decimals.
    const Fraction added = board::capture_value(c.sign, c.a, c.b);
    EXPECT_EQ(added, c.added) << c.a << " " << c.sign << " " << c.b;
    EXPECT_EQ(engine::format_number(added), c.shown);
  }
}

// The fixed match with the chips cleared away, first side to move.
class Moves : public numbered_test::Match {
 protected:
  Moves() { start(); }

  // Also called inside loops, so that each case gets a fresh match instead of inheriting scores
  // and chips. The sounds of entering the match are taken away last, or they would be counted with
  // those of the first press.
  void start() {
    enter_match();
    clear_chips();
    world->take_sounds_started();
  }

  // Needs a running match, since the result is dereferenced without a check. Its timer 0 is the
  // turn's tick.
  engine::Entity& controller() { return *world->first(match::kGameNull); }
};

TEST_F(Moves, ACaptureScoresByTheLandingSignAndShowsTheScore) {
  struct Case {
    bool red;
    int mover;
    At from;
    int victim;
    At over, to;
    Fraction score;
    const char* shown;
  };
  const Case cases[] = {
      {false, 5, {4, 3}, 3, {5, 4}, {6, 5}, Fraction(5, 3), "1.67"},  // ÷
      {false, 3, {2, 3}, 9, {3, 4}, {4, 5}, -6, "-6"},                // −
      {true, 4, {3, 6}, 8, {4, 5}, {5, 4}, -4, "-4"},                 // −
      {true, 6, {5, 6}, 5, {6, 5}, {7, 4}, 11, "11"},                 // +
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    start();
    const board::Side& side = c.red ? kRed : kBlue;
    // Entering a match gives the first side the move, so the red cases must hand the turn over
    // before a press on their chip selects anything.
    g().turn = side.turn;
    place(side, c.from, c.mover);
    place(c.red ? kBlue : kRed, c.over, c.victim);
    press(c.from);
    ASSERT_NE(light_at(side.light_type, c.to), nullptr);
    press(c.to);
    // `score` and `taken_number` are pointers to members, so one line reads the first side's field
    // or the second's, depending on the case.
    EXPECT_EQ(g().*side.score, c.score);
    EXPECT_EQ(g().*side.taken_number, c.victim);
    EXPECT_EQ(text_at(c.red ? 735 : 560, 415), c.shown);
  }
}

TEST_F(Moves, ACaptureUpdatesTablesLogAndClockAndRemovesTheTakenChip) {
  auto& mover = place(kBlue, {4, 3}, 5);
  place(kRed, {5, 4}, 3);
  // Differs from the 60 seconds seen in the other tests, so the check for 45 below shows that the
  // clock is refilled from `turn_time` and not from a constant.
  g().turn_time = 45;
  g().turn_clock = 12;
  press({4, 3});
  EXPECT_EQ(g().p1_mover_number, 5);
  EXPECT_EQ(g().log_mover, "B5 ");
  EXPECT_EQ(g().log_from, "-Move[4,3]");
  sounds("");
  press({6, 5});

  EXPECT_EQ(sounds("snd_eat"), 1);
  // The grid is indexed [row][column], the reverse of the (column,row) used for squares: (4,3),
  // which the mover left, is grid[3][4], the taken chip's (5,4) is grid[4][5], and the landing
  // square (6,5) is grid[5][6].
  EXPECT_EQ(g().grid[3][4], 0);
  EXPECT_EQ(g().grid[4][5], 0);
  EXPECT_EQ(g().grid[5][6], 1);
  // The chip's logical square and the slide's target change at once, while the chip itself has not
  // started to slide.
  EXPECT_EQ(mover.x_id, 6);
  EXPECT_EQ(mover.y_id, 5);
  EXPECT_EQ(mover.end_x, x_of({6, 5}));
  EXPECT_EQ(mover.end_y, y_of({6, 5}));
  EXPECT_EQ(world->count(numbered::kRedChip), 0);
  EXPECT_EQ(g().p2_chips_lost, 1);
  EXPECT_EQ(g().capture_sign, numbered::kDivide);
  // The entry joins the two parts stored at selection, "B5 " and "-Move[4,3]", with the "To [6,5]"
  // added on landing.
  EXPECT_EQ(g().blue_history, std::vector<std::string>{"B5 -Move[4,3]To [6,5]"});
  EXPECT_EQ(g().no_of_moves, 1);
  EXPECT_EQ(world->count(numbered::kBlueLight), 0);
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  // No further capture: the turn is over, the tick restarts and the turn clock is full.
  EXPECT_EQ(g().moves, 0);
  EXPECT_EQ(controller().timer(0), 60);
  EXPECT_EQ(g().turn_clock, 45);
  // The slide starts on the next frame.
  EXPECT_FALSE(mover.sliding());
  run(1);
  EXPECT_TRUE(mover.sliding());
}

// The capture onto (6,5) is open as well, yet the plain step is accepted: taking is not
// compulsory.
TEST_F(Moves, APlainMoveClicksAndEndsTheTurn) {
  auto& mover = place(kBlue, {4, 3}, 5);
  place(kRed, {5, 4}, 3);
  g().turn_clock = 12;
  press({4, 3});
  // Discards the click of the selection; without it the count below would be 2.
  sounds("");
  press({3, 4});
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(g().grid[4][3], 1);
  EXPECT_EQ(g().grid[3][4], 0);
  EXPECT_EQ(g().p1_score, 0);
  EXPECT_EQ(world->count(numbered::kRedChip), 1);
  EXPECT_EQ(world->count(numbered::kBlueLight), 0);
  EXPECT_EQ(g().blue_history, std::vector<std::string>{"B5 -Move[4,3]To [3,4]"});
  EXPECT_EQ(controller().timer(0), 60);
  EXPECT_EQ(g().turn_clock, 60);
  run(1);
  EXPECT_TRUE(mover.sliding());
}

TEST_F(Moves, ADoubleCaptureKeepsTheTurnAndLogsTheSelectionTwice) {
  place(kBlue, {4, 3}, 7);
  place(kRed, {5, 4}, 2);
  place(kRed, {7, 6}, 4);
  g().turn_clock = 7;
  press({4, 3});
  press({6, 5});
  EXPECT_EQ(g().moves, 1);
  EXPECT_EQ(g().turn, 1);
  EXPECT_LE(g().turn_clock, 7);  // the turn clock keeps running
  ASSERT_NE(light_at(numbered::kBlueLight, {8, 7}), nullptr);
  // The end-turn button does not exist right after the capture; it takes a frame to appear.
  run(1);
  const engine::Entity* end_turn = world->first(match::kEndTurn);
  ASSERT_NE(end_turn, nullptr);
  EXPECT_EQ(end_turn->x, 560);
  EXPECT_EQ(end_turn->y, 385);

  // The light is pressed without selecting the chip again. `log_from` is written at selection, so
  // the second entry still names (4,3) as its start, although the chip jumps from (6,5).
  press({8, 7});
  EXPECT_EQ(g().blue_history,
            (std::vector<std::string>{"B7 -Move[4,3]To [6,5]", "B7 -Move[4,3]To [8,7]"}));
  EXPECT_EQ(g().p1_score, Fraction(7, 2) + (7 - 4));  // ÷ on (6,5), − on (8,7)
  EXPECT_EQ(g().moves, 0);
  EXPECT_EQ(world->count(match::kEndTurn), 0);
  EXPECT_EQ(g().turn_clock, 60);
}

TEST_F(Moves, AManCapturingOntoTheFarRowContinuesAsAManAndIsCrownedOnArrival) {
  auto& chip = place(kBlue, {3, 6}, 9);
  place(kRed, {4, 7}, 1);
  place(kRed, {6, 7}, 2);  // a man takes it backwards onto (7,6)
  place(kRed, {5, 4}, 3);  // only a crowned chip reaches it from (7,6)
  press({3, 6});
  press({5, 8});
  // As a man from (5,8): the one jump over (6,7), not the flight beyond it.
  ASSERT_EQ(lights(numbered::kBlueLight).size(), 1u);
  EXPECT_NE(light_at(numbered::kBlueLight, {7, 6}), nullptr);
  EXPECT_EQ(chip.is_dama, 0);
  // Until the slide is over the chip counts as a man, although its logical square is already on
  // row 8.
  settle();
  EXPECT_EQ(chip.is_dama, 1);
  EXPECT_EQ(chip.picture, world->pictures().sprite_by_id(g().p1_crowned_picture));
  EXPECT_EQ(chip.frame, 9);
  EXPECT_EQ(controller().timer(5), -1);  // a capture is open: no hand-over

  press({7, 6});
  // Now crowned: every empty square beyond (5,4).
  std::vector<At> landings;
  for (numbered::NumberedLight* l : lights(numbered::kBlueLight))
    landings.push_back({l->x_id, l->y_id});
  std::sort(landings.begin(), landings.end());
  EXPECT_EQ(landings, (std::vector<At>{{2, 1}, {3, 2}, {4, 3}}));
}

// The same position as in the test before, but without settling between the jumps. The second
// press must crown the chip itself, or the lights from (7,6) would miss the flight over (5,4).
TEST_F(Moves, AManSentOnBeforeItReachesTheFarRowIsStillCrowned) {
  auto& chip = place(kBlue, {3, 6}, 9);
  place(kRed, {4, 7}, 1);
  place(kRed, {6, 7}, 2);
  place(kRed, {5, 4}, 3);
  press({3, 6});
  press({5, 8});
  press({7, 6});  // while it still slides to (5,8)
  EXPECT_EQ(chip.is_dama, 1);
  EXPECT_EQ(chip.picture, world->pictures().sprite_by_id(g().p1_crowned_picture));
  std::vector<At> landings;
  for (numbered::NumberedLight* l : lights(numbered::kBlueLight))
    landings.push_back({l->x_id, l->y_id});
  std::sort(landings.begin(), landings.end());
  EXPECT_EQ(landings, (std::vector<At>{{2, 1}, {3, 2}, {4, 3}}));
}

TEST_F(Moves, ASecondSideManIsCrownedOnRowOne) {
  g().turn = 0;
  auto& chip = place(kRed, {2, 2}, 4);
  press({2, 2});
  press({3, 1});
  settle();
  EXPECT_EQ(chip.is_dama, 1);
  EXPECT_EQ(chip.picture, world->pictures().sprite_by_id(g().p2_crowned_picture));
}

TEST_F(Moves, TheTwelfthCaptureEndsTheMatchOnPoints) {
  struct Case {
    int p2_score;  // the first side's capture adds 2
    int frame;
  };
  for (const Case& c : {Case{5, 1}, Case{2, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.p2_score);
    start();
    place(kBlue, {4, 3}, 2);
    place(kRed, {5, 4}, 1);
    place(kRed, {8, 7}, 6);  // out of reach: the match still goes on a frame
    // One capture short of the twelve that end the match. The 2 takes the 1 on the ÷ of (6,5) for
    // 2 points, so the three cases leave the first side behind, level and ahead.
    g().p2_chips_lost = 11;
    g().p2_score = c.p2_score;
    press({4, 3});
    press({6, 5});
    EXPECT_EQ(g().p1_score, 2);
    EXPECT_EQ(g().paused, 1);
    // The match pauses within the press, but the result entity comes only with the next frame.
    EXPECT_EQ(world->count(match::kResult), 0);
    run(1);
    const engine::Entity* result = world->first(match::kResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->frame, c.frame);
  }
}

TEST_F(Moves, WhileLightsAreShownNoOtherChipIsSelected) {
  place(kBlue, {4, 3}, 5);
  place(kBlue, {6, 3}, 11);
  place(kRed, {5, 4}, 3);
  press({4, 3});
  const size_t shown = lights(numbered::kBlueLight).size();
  ASSERT_EQ(shown, 2u);
  sounds("");
  press({6, 3});
  press({5, 4});
  EXPECT_EQ(sounds("snd_button"), 2);
  EXPECT_EQ(lights(numbered::kBlueLight).size(), shown);
  EXPECT_EQ(world->count(numbered::kRedLight), 0);
  EXPECT_EQ(g().p1_mover_number, 5);
  EXPECT_EQ(g().log_mover, "B5 ");
  EXPECT_EQ(g().log_from, "-Move[4,3]");
  press({6, 5});
  // The score comes from the 5 selected first; had the press on (6,3) replaced it, this would be
  // 11/3.
  EXPECT_EQ(g().p1_score, Fraction(5, 3));
}

TEST_F(Moves, APressOutOfTurnOrOnAChipWithoutMovesOnlyClicks) {
  place(kRed, {3, 6}, 2);
  place(kBlue, {1, 2}, 4);
  place(kBlue, {2, 3}, 8);
  place(kBlue, {1, 4}, 3);
  place(kBlue, {3, 4}, 1);
  press({3, 6});
  EXPECT_EQ(world->count(numbered::kRedLight), 0);
  EXPECT_EQ(g().p2_mover_number, 0);
  press({1, 2});  // hemmed in by its own chips
  EXPECT_EQ(world->count(numbered::kBlueLight), 0);
  // A selection without lights must leave the flag down, or the player would be bound to a chip
  // that cannot move.
  EXPECT_EQ(g().touch_move, 0);
  press({3, 4});  // so another chip may be chosen
  EXPECT_EQ(g().p1_mover_number, 1);
  EXPECT_EQ(world->count(numbered::kBlueLight), 2);
  EXPECT_EQ(sounds("snd_button"), 3);
}

}  // namespace

namespace {

// The sign under (6, 5) is ÷: scoring a chip that is not there would divide by zero.
TEST_F(Moves, ACaptureWhoseChipIsGoneScoresNothingAndPlaysOn) {
  place(kBlue, {4, 3}, 5);
  numbered::NumberedChip& victim = place(kRed, {5, 4}, 3);
  press({4, 3});
  numbered::NumberedLight* capture = light_at(numbered::kBlueLight, {6, 5});
  ASSERT_NE(capture, nullptr);
  place(kRed, {1, 8}, 9);  // so the other side can answer
  // Destroyed after its light was made, so the light's `captured_id` no longer finds a chip when
  // it is pressed.
  victim.destroy();
  ASSERT_NO_THROW(press({6, 5}));
  EXPECT_EQ(g().p1_score, 0);
  EXPECT_EQ(g().p2_chips_lost, 0);
  EXPECT_EQ(g().grid[5][6], kBlue.code);
  run(60);
  EXPECT_EQ(g().turn, kRed.turn);
}

}  // namespace

// Sign 3 is ÷, where a zero would be the divisor. A taken number of 0 gives 0 even under +, not 5,
// and sign 4 lies just past the four known codes.
TEST(CaptureValue, AChipNumberedZeroOrAnUnknownSignScoresNothingAndNeverDivides) {
  EXPECT_EQ(board::capture_value(3, 5, 0), engine::Fraction(0));
  EXPECT_EQ(board::capture_value(0, 5, 0), engine::Fraction(0));
  EXPECT_EQ(board::capture_value(4, 5, 3), engine::Fraction(0));
  EXPECT_EQ(board::capture_value(3, 5, 3), engine::Fraction(5, 3));
}
