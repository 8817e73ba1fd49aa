#include "tests/classic/random_play.h"

#include "match/results.h"

namespace {

using classic_reference::Match;

// Whole matches of random moves, played by presses as a player would, against the reference
// rules: at every turn every chip of the side to move is pressed and must show exactly the
// lights the rules give it, and after every move the board must be the rules' board.
class RandomPlay : public classic_test::RandomPlayer {
 protected:
  // Runs frames until the side the rules name may select.
  void wait_for_turn(const Match& rules) {
    for (int i = 0; i < 100; ++i) {
      if (g().turn == side(rules.to_move()).turn && g().touch_move == 0) return;
      run(1);
    }
    FAIL() << "the turn never came to side " << rules.to_move();
  }

  void play_round(Match& rules) override {
    wait_for_turn(rules);
    ASSERT_EQ(g().capture_compulsory, rules.compulsory() ? 1 : 0);
    const auto choices = press_every_chip(rules);
    ASSERT_FALSE(choices.empty());
    const auto& [from, move] = choices[random() % choices.size()];
    play_turn(rules, from, move);
  }
};

TEST_F(RandomPlay, EveryChipShowsTheLightsOfTheRulesThroughWholeMatches) {
  constexpr int kMatches = 40;
  const int finished = play_matches(kMatches, 120, match::kFirstSideWins, match::kSecondSideWins);
  EXPECT_GT(positions, 3000);
  EXPECT_GT(finished, kMatches / 2);
}

}  // namespace
