/*
 * Plays whole matches in the game world and compares each choice the computer schedules with what
 * the functions in rules.h permit. Every frame copies the board, steps the world, then checks if
 * the copy shows that a choice timer was on its last tick. The choice itself is read from the
 * computer light whose timer is running. What may follow a capture is worked out on the frame the
 * capture fires and kept until the continuation timer runs out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/chip.h"
#include "board/light.h"
#include "match/results.h"
#include "match/single_player.h"
#include "opponent/bot_control.h"
#include "opponent/sides.h"
#include "tests/opponent/rules.h"
#include "tests/support/match_world.h"

namespace {

using namespace opponent_rules;

// Whole matches at each difficulty, the player moving at random by the handlers a press runs;
// every choice the computer makes is checked against the rules as written in rules.h.
class ComputerAgainstTheRules : public testing_support::GameWorld,
                                public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { player.fix_seed(static_cast<std::uint64_t>(GetParam())); }

  void new_match() {
    g().difficulty = GetParam();
    g().single_turn_clock = 60;
    enter("rm_game2");
  }

  bool over() const { return world->count(match::kResult) > 0; }

  static Square square_of(const engine::Entity& e) {
    const auto& chip = static_cast<const board::Chip&>(e);
    return {chip.x_id, chip.y_id};
  }

  // Copies the live world into the plain form the rules work on. Computer chips keep the world's
  // list order, which matters because the rules give the capture to the first chip in that list
  // that has one.
  Position position() {
    Position p;
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) p.code[row][column] = g().grid[row][column];
    for (engine::TypeName type : {opponent::kRedChipBot, opponent::kBlueChipBot})
      for (engine::Entity* e : world->list(type)) {
        const Square at = square_of(*e);
        p.crowned[at.row][at.column] = static_cast<board::Chip&>(*e).crowned();
        if (type == opponent::kRedChipBot) p.computer_chips.push_back(at);
      }
    for (engine::Entity* sign : world->list(opponent::kOperatorBot)) {
      // The cast drops the fraction, so any x from 85 up to but not including 135 gives column 1.
      // Rows count upward while y grows downward: y 100 gives 75 / 50, cut to 1, so row 8.
      const int column = static_cast<int>((sign->x - 35) / 50);
      const int row = 9 - static_cast<int>((sign->y - 25) / 50);
      p.sign[row][column] = sign->frame;
    }
    return p;
  }

  // The computer light whose timer runs: the one it has chosen.
  const board::Light* scheduled() const {
    for (engine::TypeName type : {opponent::kRedLightBot, opponent::kRedLightEatBot})
      for (engine::Entity* e : world->list(type))
        if (e->timer(0) > 0) return static_cast<const board::Light*>(e);
    return nullptr;
  }

  // Needs the position from before the step that chose, since allowed.chip and allowed.plain are
  // indexed by that position's chip list.
  void check_first_choice(const Position& before) {
    const Allowed allowed = allowed_first_moves(before, GetParam());
    const board::Light* light = scheduled();
    ++checked;
    if (allowed.none) {
      EXPECT_EQ(light, nullptr);
      return;
    }
    ASSERT_NE(light, nullptr);
    const engine::Entity* chip = world->get(light->parent_id);
    ASSERT_NE(chip, nullptr);
    const Square from = square_of(*chip), to{light->x_id, light->y_id};
    if (allowed.capture) {
      ++captures;
      EXPECT_EQ(light->is_capture, 1);
      EXPECT_EQ(from, before.computer_chips[allowed.chip]);
      EXPECT_EQ(to, allowed.only.to);
      return;
    }
    EXPECT_EQ(light->is_capture, 0);
    bool listed = false;
    // A plain move may come from any chip, so the chip is found by its square and the target must
    // be among that chip's own moves.
    for (std::size_t i = 0; i < before.computer_chips.size(); ++i)
      if (before.computer_chips[i] == from)
        for (const Destination& d : allowed.plain[i]) listed = listed || d.to == to;
    EXPECT_TRUE(listed) << "plain move to " << to.column << "," << to.row;
  }

  void check_continuation() {
    const board::Light* light = scheduled();
    ++checked;
    if (!continuation) {
      EXPECT_EQ(light, nullptr);
      return;
    }
    ASSERT_NE(light, nullptr);
    ++further_captures;
    EXPECT_EQ((Square{light->x_id, light->y_id}), continuation->to);
  }

  // The computer's capture fires this frame: what it may capture next is fixed by the board
  // right after it, with the chip as it was when it captured.
  const board::Light* capture_due() const {
    for (engine::Entity* e : world->list(opponent::kRedLightEatBot))
      if (e->timer(0) == 1) return static_cast<const board::Light*>(e);
    return nullptr;
  }

  void player_moves() {
    if (g().turn != 1 || g().paused != 0) return;
    auto lights = world->list(opponent::kBlueLightBot);
    if (!lights.empty()) {
      const auto end_turn = world->list(match::kEndTurnBot);
      // With a further capture on offer, the player ends the turn about one time in four, so both
      // ways out of a series are played.
      if (!end_turn.empty() && player.range(0, 3) == 0) {
        end_turn[0]->on_release();
        return;
      }
      lights[static_cast<std::size_t>(player.range(0, static_cast<int>(lights.size()) - 1))]
          ->on_press();
      return;
    }
    if (g().touch_move != 0) return;
    auto chips = world->list(opponent::kBlueChipBot);
    const int first = player.range(0, static_cast<int>(chips.size()) - 1);
    // Starts at a random chip and wraps round, with 12 chips and first 10 trying 10, 11, 0, 1 and
    // so on, until a press brings up a light.
    for (std::size_t i = 0; i < chips.size() && world->list(opponent::kBlueLightBot).empty(); ++i)
      chips[(static_cast<std::size_t>(first) + i) % chips.size()]->on_press();
  }

  void play_match() {
    new_match();
    // The frame limit turns a match that stalls into a failure of the last expectation instead of
    // an endless loop.
    for (long frame = 0; frame < 80000 && !over(); ++frame) {
      const engine::Entity* bot = world->first(opponent::kBotControl);
      // Timers are read before the step, because a value of 1 means this step fires them.
      const bool first_choice = bot && bot->timer(opponent::kFirstChoiceTimer) == 1;
      const bool further_choice = bot && bot->timer(opponent::kContinuationTimer) == 1;
      const Position before = position();
      const board::Light* capture = capture_due();
      std::optional<bool> capturer_crowned;
      if (capture)
        capturer_crowned =
            static_cast<const board::Chip*>(world->get(capture->parent_id))->crowned();
      // Landing square and crown are copied before the step, so the light is not read after it has
      // fired.
      const Square landing = capture ? Square{capture->x_id, capture->y_id} : Square{};
      world->step();
      if (capturer_crowned) {
        Position after = position();
        // Puts back the crown state from before the capture, so a man crowned by landing is still
        // judged as a man.
        after.crowned[landing.row][landing.column] = *capturer_crowned;
        continuation = allowed_continuation(after, landing);
      }
      if (first_choice) check_first_choice(before);
      if (further_choice) check_continuation();
      if (frame % 7 == 0) player_moves();
    }
    EXPECT_TRUE(over());
  }

  engine::Random player;
  // Empty means no further capture is allowed, and the check then expects no light to be
  // scheduled.
  std::optional<Destination> continuation;
  int checked = 0, captures = 0, further_captures = 0;
};

TEST_P(ComputerAgainstTheRules, EveryChoiceIsOneItsDifficultyAllows) {
  // The counters add up over all twenty matches, and their minimums keep the test from passing
  // with hardly anything checked.
  for (int match = 0; match < 20; ++match) play_match();
  EXPECT_GT(checked, 100);
  EXPECT_GT(captures, 10);
}

std::string difficulty_name(const ::testing::TestParamInfo<int>& param) {
  // Levels start at 1, so index 0 is only a filler.
  constexpr const char* kNames[] = {"", "easy", "medium", "hard"};
  return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, ComputerAgainstTheRules, ::testing::Values(1, 2, 3),
                         difficulty_name);

}  // namespace
