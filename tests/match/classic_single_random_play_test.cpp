#include <gtest/gtest.h>

#include <set>

#include "match/classic_match.h"
#include "match/results.h"
#include "opponent/sides.h"
#include "tests/classic/random_play.h"

namespace {

using classic_reference::Match;
using classic_reference::Move;
using classic_reference::Square;

// Whole matches against the computer, the player's side played at random by presses and held
// to the reference rules like a two-player side, the computer's every move held to them too:
// each light it chooses must be a move the rules offer, a capture whenever it has one, and its
// series must run to their end.
class RandomMatchAgainstTheComputer : public classic_test::RandomPlayer {
 protected:
  RandomMatchAgainstTheComputer()
      : RandomPlayer("rm_dama_game2", opponent::kDamaPlayer, opponent::kDamaComputer) {}

  bool over() { return world->count(match::kResult) > 0; }

  // Now and then the player ends a series by the button.
  bool ends_series_early(Match& rules) override {
    if (random() % 4 != 0) return false;
    const engine::Entity* button = world->first(match::kEndTurnDamaGameBot);
    EXPECT_NE(button, nullptr) << "no end-turn button during a series";
    if (!button) return false;
    click(button->x, button->y);
    rules.end_series();
    ++series_ended;
    return true;
  }

  void wait_for_players_turn() {
    for (int i = 0; i < 100; ++i) {
      if (g().turn == 1 && g().touch_move == 0) return;
      run(1);
    }
    FAIL() << "the turn never came back to the player";
  }

  // Each match's computer draws from a seed of its own.
  void before_match(int game) override {
    world->random().fix_seed(static_cast<std::uint64_t>(100 + game));
  }

  // The player's move, as a two-player side's, then the computer's answer.
  void play_round(Match& rules) override {
    wait_for_players_turn();
    ASSERT_EQ(g().capture_compulsory, rules.compulsory() ? 1 : 0);
    const auto choices = press_every_chip(rules);
    ASSERT_FALSE(choices.empty());
    const auto& [from, move] = choices[random() % choices.size()];
    play_turn(rules, from, move);
    if (rules.winner() == 0) computers_turn(rules);
  }

  // The computer's move a light stands for, as it is set to play.
  Move move_of(const board::Light& light) {
    Move m{{light.x_id, light.y_id}, light.is_capture == 1, {}};
    if (const auto* taken = world->get_as<board::Chip>(light.captured_id))
      m.taken = {taken->x_id, taken->y_id};
    return m;
  }

  // Frames until the player may select again or the match is over, playing every light the
  // computer sets going into the rules as it is set.
  void computers_turn(Match& rules) {
    for (int frame = 0; frame < 2000; ++frame) {
      if (over()) return;
      if (g().turn == 1 && g().touch_move == 0 && frame > 0) break;
      for (engine::TypeName type : {opponent::kWhiteLightBot, opponent::kWhiteLightEatBot})
        for (engine::Entity* e : world->list(type)) {
          if (e->timer(0) <= 0 || !played.insert(e->id()).second) continue;
          const auto& light = static_cast<const board::Light&>(*e);
          const auto* chip = world->get_as<board::Chip>(light.parent_id);
          ASSERT_NE(chip, nullptr);
          const Square from{chip->x_id, chip->y_id};
          const Move move = move_of(light);
          SCOPED_TRACE(testing::Message()
                       << "the computer plays " << from << " to " << move << " on\n"
                       << classic_reference::picture(rules.position()));
          const bool capture_exists = classic_reference::has_capture(rules.position(), 2);
          ASSERT_NO_THROW(rules.play(from, move)) << "a move the rules do not offer";
          EXPECT_TRUE(move.capture || !capture_exists);
          ++computer_moves;
          computer_captures += move.capture;
        }
      run(1);
    }
    ASSERT_FALSE(rules.in_series()) << "the computer stopped a series early";
    EXPECT_EQ(rules.to_move(), 1);
  }

  std::set<engine::EntityId> played;
  int computer_moves = 0, computer_captures = 0, series_ended = 0;
};

TEST_F(RandomMatchAgainstTheComputer, EveryComputerMoveIsLegalAndACaptureWheneverOneExists) {
  constexpr int kMatches = 40;
  const int finished = play_matches(kMatches, 90, match::kPlayerWins, match::kComputerWins);
  EXPECT_GT(finished, kMatches / 2);
  EXPECT_GT(computer_moves, 800);
  EXPECT_GT(computer_captures, 300);
  EXPECT_GT(series_ended, 10);
  EXPECT_GT(positions, 5000);
}

}  // namespace
