#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "board/position.h"
#include "match/controller.h"
#include "match/results.h"
#include "tests/classic/fixture.h"

namespace classic_test {

using classic_reference::Match;

inline std::vector<Move> sorted(std::vector<Move> moves) {
  std::sort(moves.begin(), moves.end());
  return moves;
}

// A player of random moves, by presses, held to the reference rules: every chip it presses
// must show exactly the lights the rules give it.
class RandomPlayer : public ClassicMatch {
 protected:
  using ClassicMatch::ClassicMatch;

  // The board is the rules' board, and the match still goes on.
  void expect_same_position(const Match& rules) {
    ASSERT_EQ(world->count(match::kResult), 0) << "the match ended, the rules' goes on";
    ClassicMatch::expect_same_position(rules);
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

  // What the match's rules core offers the chip on `from` now, in its order.
  std::vector<Move> core_offers(Square from) {
    std::vector<Move> offered;
    const match::Controller* controller = match::current_controller(*world);
    if (!controller) {
      ADD_FAILURE() << "no match controller";
      return offered;
    }
    const board::SquareIndex at = board::square_at(from.column, from.row);
    for (const board::Move& m : board::moves(controller->position())) {
      if (m.is_end_turn() || m.from != at) continue;
      const Square taken =
          m.is_capture() ? Square{board::column_of(m.taken), board::row_of(m.taken)} : Square{};
      offered.push_back({{board::column_of(m.to), board::row_of(m.to)}, m.is_capture(), taken});
    }
    return offered;
  }

  // Presses every chip of the side to move; returns every (chip, move) it may play. The lights
  // are the rules' and, in their order, the rules core's.
  std::vector<std::pair<Square, Move>> press_every_chip(const Match& rules) {
    std::vector<std::pair<Square, Move>> choices;
    for (Square s : chips_of(rules, rules.to_move())) {
      SCOPED_TRACE(testing::Message() << "selecting " << s);
      press(s);
      const std::vector<Move> expected = rules.offered(s);
      EXPECT_EQ(sorted(lights_of(rules.to_move())), expected);
      EXPECT_EQ(lights_of(rules.to_move()), core_offers(s));
      expect_markers_on(s, static_cast<int>(expected.size()));
      ++positions;
      for (const Move& m : expected) choices.push_back({s, m});
    }
    return choices;
  }

  // Whether to leave a series before its last capture; a match without an end-turn button
  // never does.
  virtual bool ends_series_early(Match& /*rules*/) { return false; }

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
      EXPECT_EQ(lights_of(rules.to_move()), core_offers(move.to));
      ++positions;
      if (ends_series_early(rules)) return;
      from = move.to;
      move = further[random() % further.size()];
    }
  }

  // The result the rules' winner has, shown within a second.
  void expect_result(const Match& rules, int first_wins, int second_wins) {
    for (int i = 0; i < 60 && world->count(match::kResult) == 0; ++i) run(1);
    const engine::Entity* result = world->first(match::kResult);
    ASSERT_NE(result, nullptr) << "no result after side " << rules.winner() << " won";
    EXPECT_EQ(result->frame, rules.winner() == 1 ? first_wins : second_wins);
  }

  // What one turn of the match is: one side's move, or a round of both.
  virtual void play_round(Match& rules) = 0;
  virtual void before_match(int /*game*/) {}

  // Whole matches from the start, after every round the board the rules' board; returns how
  // many reached a result, each checked against the rules' winner.
  int play_matches(int matches, int rounds_at_most, int first_wins, int second_wins) {
    int finished = 0;
    for (int game = 0; game < matches; ++game) {
      SCOPED_TRACE(testing::Message() << "match " << game + 1);
      before_match(game);
      enter_match();
      Match rules;
      expect_same_position(rules);
      for (int round = 0; round < rounds_at_most && rules.winner() == 0; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round + 1);
        play_round(rules);
        if (HasFatalFailure()) return finished;
        if (rules.winner() != 0) break;
        settle();
        expect_same_position(rules);
        if (HasFatalFailure()) return finished;
      }
      if (rules.winner() == 0) continue;
      ++finished;
      expect_result(rules, first_wins, second_wins);
    }
    return finished;
  }

  std::mt19937 random{20261223};
  int positions = 0;
};

}  // namespace classic_test
