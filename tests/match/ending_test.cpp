// The results display names why the match ended, for each way a two-player numbered match ends.
#include <algorithm>
#include <functional>

#include "common/table_button.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "tests/numbered/fixture.h"

namespace {

using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

// The helpers from take_the_last_chip() to surrender() each drive the match on screen to one
// ending, so enter_match() has to come first. The test then runs the few frames that bring up the
// result.
class Ending : public numbered_test::Match {
 public:
  using Match::g;

  engine::Entity& controller() { return *world->first(match::kGameNull); }
  // Runs just the frames left on the tick timer, so that clocks and scores set beforehand are
  // judged at that tick.
  void run_to_next_tick() { run(controller().timer(match::kTick)); }

  // Player 1's chip 7 on (3,2) takes player 2's last chip on (4,3).
  void take_the_last_chip() {
    clear_chips();
    place(kBlue, {3, 2}, 7);
    place(kRed, {4, 3}, 2);
    // Each side starts with twelve chips: with 11 counted as lost, the jump from (3,2) over (4,3)
    // to (5,4) brings the count to 12.
    g().p2_chips_lost = 11;
    press({3, 2});
    press({5, 4});
  }

  // Player 1 steps from (1,2) to (2,3); player 2's only chip is a man on its far row, with no
  // move forward and nothing to capture.
  void leave_player_two_without_a_move() {
    clear_chips();
    place(kBlue, {1, 2}, 7);
    place(kRed, {8, 1}, 3);
    press({1, 2});
    press({2, 3});
    settle();
  }

  // The last click gives the answer, and waits until kAnswerGuardFrames have passed so that it is
  // not ignored.
  void surrender() {
    click(770, 28);
    click(400, 250);
    run(common::kAnswerGuardFrames);
    click(400, 225);
  }

  // Runs one frame so that the canvas holds the current display, then picks its lines by font and
  // position alone, in drawing order. If the display's text moves, these coordinates must follow.
  std::vector<std::string> reason_lines() {
    std::vector<std::string> lines;
    run(1);
    for (const engine::DrawCommand& c : texts(engine::Font::font2))
      if (c.x == 400 && (c.y == 136 || c.y == 158)) lines.push_back(c.text);
    return lines;
  }
};

TEST_F(Ending, TheResultSaysWhyTheMatchEndedAndShowsBothScores) {
  struct Case {
    const char* reason;
    std::function<void(Ending&)> end;
    int result_frame;
  };
  const Case cases[] = {
      {"Player 1 took the last chip", [](Ending& t) { t.take_the_last_chip(); },
       match::kFirstSideWins},
      {"Time up: equal scores go to Player 2",
       [](Ending& t) {
         t.g().minute = t.g().second = 0;
         t.g().p1_score = t.g().p2_score = 4;
         t.run_to_next_tick();
       },
       match::kSecondSideWins},
      {"Time up: Player 1 has the higher score",
       [](Ending& t) {
         t.g().minute = t.g().second = 0;
         t.g().p1_score = 5;
         t.g().p2_score = 4;
         t.run_to_next_tick();
       },
       match::kFirstSideWins},
      {"Player 2 ran out of time",
       [](Ending& t) {
         // The side to move loses when its turn clock runs out: one tick takes red from 1 to 0,
         // and the first side wins.
         t.g().turn = kRed.turn;
         t.g().turn_clock = 1;
         t.run_to_next_tick();
       },
       match::kFirstSideWins},
      {"Player 1 surrendered", [](Ending& t) { t.surrender(); }, match::kSecondSideWins},
      {"Player 2 cannot move", [](Ending& t) { t.leave_player_two_without_a_move(); },
       match::kFirstSideWins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // A new match for each case keeps the clocks, scores and chips set by one from reaching the
    // next.
    enter_match();
    c.end(*this);
    run(3);
    const engine::Entity* result = world->first(match::kResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->frame, c.result_frame);
    // Built from the scores as they stand after the ending, since a capture on the way may have
    // changed them.
    const std::string scores = "Player 1 " + engine::format_number(g().p1_score) +
                               "   \u00B7   Player 2 " + engine::format_number(g().p2_score);
    EXPECT_EQ(reason_lines(), (std::vector<std::string>{c.reason, scores}));
  }
}

}  // namespace

namespace {

// Frozen, the chips keep only their picture: drawn under the overlay, they take no press.
TEST_F(Ending, TheFrozenChipsStayInViewUnderTheResultAndTakeNoPress) {
  enter_match();
  surrender();
  run(1);
  std::vector<const engine::Entity*> frozen;
  for (const engine::Entity* e : world->all_entities())
    if (e->type_name() == "blue_chip" || e->type_name() == "red_chip") frozen.push_back(e);
  // Nothing was captured before the surrender, so all 12 chips of each side must still exist.
  ASSERT_EQ(frozen.size(), 24u);
  const auto& drawn = world->canvas().commands();
  for (const engine::Entity* chip : frozen) {
    EXPECT_FALSE(chip->active());
    // Exactly one matching sprite: 0 would mean the chip vanished, 2 that it was drawn twice.
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [&](const engine::DrawCommand& c) {
                              return c.kind == engine::DrawCommand::Kind::sprite &&
                                     c.picture == chip->picture && c.frame == chip->frame &&
                                     c.x == chip->x && c.y == chip->y;
                            }),
              1);
  }
  // Empties the sounds gathered so far, so that the zero below speaks for this press alone.
  world->take_sounds_started();
  press({4, 3});
  EXPECT_EQ(sounds("snd_button"), 0);
  EXPECT_EQ(g().p1_mover_number, 0);
}

}  // namespace
