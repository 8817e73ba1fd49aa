#include <algorithm>
#include <random>

#include "match/results.h"
#include "tests/classic/fixture.h"

namespace {

using classic_reference::Match;
using classic_reference::Move;
using classic_reference::Square;

std::vector<Move> sorted(std::vector<Move> moves) {
  std::sort(moves.begin(), moves.end());
  return moves;
}

// Whole matches of random moves, played by presses as a player would, against the reference
// rules: at every turn every chip of the side to move is pressed and must show exactly the
// lights the rules give it, and after every move the board must be the rules' board.
class RandomPlay : public classic_test::ClassicMatch {
 protected:
  void expect_same_position(const Match& rules) {
    ASSERT_EQ(world->count(match::kResult), 0) << "the match ended, the rules' goes on";
    ClassicMatch::expect_same_position(rules);
  }

  // Runs frames until the side the rules name may select.
  void wait_for_turn(const Match& rules) {
    for (int i = 0; i < 100; ++i) {
      if (g().turn == side(rules.to_move()).turn && g().touch_move == 0) return;
      run(1);
    }
    FAIL() << "the turn never came to side " << rules.to_move();
  }

  void expect_markers_on(Square chip, int count) {
    EXPECT_EQ(world->count(board::kActiveChip), count);
    for (engine::Entity* m : world->list(board::kActiveChip)) {
      EXPECT_EQ(m->x, x_of(chip));
      EXPECT_EQ(m->y, y_of(chip));
    }
  }

  std::vector<Square> chips_of(const Match& rules, int code) {
    std::vector<Square> squares;
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column)
        if (rules.position()[row][column].side == code) squares.push_back({column, row});
    return squares;
  }

  // Presses every chip of the side to move; returns every (chip, move) it may play.
  std::vector<std::pair<Square, Move>> press_every_chip(const Match& rules) {
    std::vector<std::pair<Square, Move>> choices;
    for (Square s : chips_of(rules, rules.to_move())) {
      SCOPED_TRACE(testing::Message() << "selecting " << s);
      press(s);
      const std::vector<Move> expected = rules.offered(s);
      EXPECT_EQ(sorted(lights_of(rules.to_move())), expected);
      expect_markers_on(s, static_cast<int>(expected.size()));
      ++positions;
      for (const Move& m : expected) choices.push_back({s, m});
    }
    return choices;
  }

  // Plays one light and, while the series goes on, the further captures, at random.
  void play_turn(Match& rules, Square from, Move move) {
    press(from);
    for (;;) {
      SCOPED_TRACE(testing::Message() << "playing " << from << " to " << move << " on\n"
                                      << classic_reference::picture(rules.position()));
      press(move.to);
      rules.play(from, move);
      if (!rules.in_series()) return;
      settle();
      const std::vector<Move> further = rules.continuation();
      EXPECT_EQ(sorted(lights_of(rules.to_move())), further);
      ++positions;
      from = move.to;
      move = further[random() % further.size()];
    }
  }

  void expect_result(const Match& rules) {
    for (int i = 0; i < 60 && world->count(match::kResult) == 0; ++i) run(1);
    const engine::Entity* result = world->first(match::kResult);
    ASSERT_NE(result, nullptr) << "no result after side " << rules.winner() << " won";
    EXPECT_EQ(result->frame, rules.winner() == 1 ? 0 : 1);
  }

  std::mt19937 random{20261223};
  int positions = 0;
};

TEST_F(RandomPlay, EveryChipShowsTheLightsOfTheRulesThroughWholeMatches) {
  constexpr int kMatches = 40;
  constexpr int kTurnsAtMost = 120;
  int finished = 0;
  for (int game = 0; game < kMatches; ++game) {
    SCOPED_TRACE(testing::Message() << "match " << game + 1);
    enter_match();
    Match rules;
    expect_same_position(rules);
    for (int turn = 0; turn < kTurnsAtMost && rules.winner() == 0; ++turn) {
      SCOPED_TRACE(testing::Message() << "turn " << turn + 1);
      wait_for_turn(rules);
      ASSERT_EQ(g().dama_restrict_eat, rules.compulsory() ? 1 : 0);
      const auto choices = press_every_chip(rules);
      ASSERT_FALSE(choices.empty());
      const auto& [from, move] = choices[random() % choices.size()];
      play_turn(rules, from, move);
      if (rules.winner() != 0) break;
      settle();
      expect_same_position(rules);
      if (HasFatalFailure()) return;
    }
    if (rules.winner() == 0) continue;
    ++finished;
    expect_result(rules);
  }
  EXPECT_GT(positions, 3000);
  EXPECT_GT(finished, kMatches / 2);
}

}  // namespace
