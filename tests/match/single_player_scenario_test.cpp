/*
 * Plays whole matches against the computer by clicks alone, once for each of three difficulties,
 * to show that a match started from the menus reaches a result. The loop in play_match takes a
 * dump, decides from it whether the player has something to click, clicks, waits and looks again.
 * Since clicks are aimed at positions read from a dump, each choice has to rest on a fresh one. A
 * fixed seed goes with each difficulty.
 */
#include <gtest/gtest.h>

#include "tests/support/session.h"

namespace {

using nlohmann::json;
using testing_support::active_of_type;
using testing_support::click_on;
using testing_support::ScriptSession;

// Clicks the one button of that type on the screen.
void click_button(ScriptSession& session, const std::string& type) {
  const auto buttons = active_of_type(session.dump(), type);
  // A failed assertion leaves only this helper; the caller carries on with its next step.
  ASSERT_EQ(buttons.size(), 1u) << type;
  session.run(click_on(buttons[0]) + "wait 5");
}

// Selection is open when it is the player's turn, no chip is committed yet and no lights are
// showing.
bool players_turn_to_select(const json& dump) {
  return dump["globals"]["turn"] == 1 && dump["globals"]["touch_move"] == 0 &&
         active_of_type(dump, "blue_light_bot").empty();
}

// Presses the player's chips, from the `first`-th on, until one shows its lights, then plays a
// capture if it has one, else its last light.
void play_a_move(ScriptSession& session, const json& dump, std::size_t first) {
  const auto chips = active_of_type(dump, "blue_chip_bot");
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // The index wraps round, so every chip gets one try: with 12 chips and `first` 14 the search
    // starts at chip 2 and ends at chip 1. A chip that cannot move shows no lights, and the next
    // one is pressed.
    session.run(click_on(chips[(first + i) % chips.size()]));
    const auto lights = active_of_type(session.dump(), "blue_light_bot");
    if (lights.empty()) continue;
    json chosen = lights.back();
    for (const json& l : lights)
      if (l["fields"]["is_eat"] == 1) chosen = l;
    session.run(click_on(chosen));
    return;
  }
}

// `end` is the dump that shows the result, or the last one taken if the rounds run out. Further
// captures are not counted in `player_moves`.
struct Played {
  json end;
  int player_moves = 0;
};

// From start-up to a result, by clicks only: the menus, the difficulty, then the player's moves
// whenever selection is open and its further captures whenever they are lit.
Played play_match(const std::string& difficulty, unsigned long long seed) {
  ScriptSession session(seed);
  session.run("wait 40");
  click_button(session, "home_play");
  click_button(session, "singleplayer");
  click_button(session, difficulty);
  Played played;
  // The limit keeps a match that never ends from hanging the test; the missing result is then
  // reported by the caller.
  for (int round = 0; round < 4000; ++round) {
    const json dump = session.dump();
    if (!active_of_type(dump, "result").empty()) {
      played.end = dump;
      return played;
    }
    const auto continuation = active_of_type(dump, "blue_light_bot");
    // Lights together with the end-turn button mean that a capture may go on. This is tested
    // first, because selection is not open while lights show.
    if (dump["globals"]["turn"] == 1 && !continuation.empty() &&
        !active_of_type(dump, "end_turn_bot").empty()) {
      session.run(click_on(continuation.front()));
    } else if (players_turn_to_select(dump)) {
      // Passing the round number starts the search at a different chip from turn to turn.
      play_a_move(session, dump, static_cast<std::size_t>(round));
      ++played.player_moves;
    }
    session.run("wait 30");
  }
  played.end = session.dump();
  return played;
}

struct Difficulty {
  const char* button;
  int level;
  unsigned long long seed;
};

class MatchAgainstTheComputer : public ::testing::TestWithParam<Difficulty> {};

TEST_P(MatchAgainstTheComputer, PlaysByClicksToAResult) {
  const Played played = play_match(GetParam().button, GetParam().seed);
  const json& end = played.end;
  const auto result = active_of_type(end, "result");
  ASSERT_EQ(result.size(), 1u) << "no result after " << played.player_moves << " moves";
  const int frame = result[0]["frame"];
  // Any of the three endings will do; the test is about reaching one.
  EXPECT_TRUE(frame == 2 || frame == 3 || frame == 4) << frame;
  EXPECT_EQ(end["globals"]["difficulty"], GetParam().level);
  EXPECT_EQ(active_of_type(end, "playagain_single").size(), 1u);
  EXPECT_EQ(active_of_type(end, "backmenu_single").size(), 1u);
  int computer_lines = 0, player_lines = 0;
  // Both sides write to blue_history, and the computer's lines begin with R.
  for (const json& line : end["globals"]["blue_history"])
    ++(line.get<std::string>().front() == 'R' ? computer_lines : player_lines);
  EXPECT_GT(computer_lines, 3);
  EXPECT_GT(player_lines, 3);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, MatchAgainstTheComputer,
                         ::testing::Values(Difficulty{"easy", 1, 11}, Difficulty{"medium", 2, 12},
                                           Difficulty{"hard", 3, 13}),
                         [](const ::testing::TestParamInfo<Difficulty>& param) {
                           // This becomes part of the test's name, so a button name may hold only
                           // letters, digits and underscores and must not repeat.
                           return std::string(param.param.button);
                         });

}  // namespace
