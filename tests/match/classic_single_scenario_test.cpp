/*
 * Plays a scripted match against the computer and checks it from the JSON snapshots taken along
 * the way. The fixture runs the whole script before each test and gives up at once if it ends with
 * a nonzero status. The tests then only read the finished run, looking snapshots up by label or by
 * the click that led to them.
 */
#include <gtest/gtest.h>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;
using testing_support::find_entity;

// Frozen entities stay out of the count, so 0 means that none is active, not that none is in the
// dump.
std::size_t count_active(const json& dump, const std::string& type) {
  std::size_t n = 0;
  for (const json& e : dump["entities"]) n += e["type"] == type && e["active"] == true;
  return n;
}

class ClassicSinglePlayerScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("classic_single_match.script");
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
  }
  const json& globals(const std::string& label) { return run.dump(label)["globals"]; }

  // The dump right after the click aimed at `target`.
  const json& dump_after(const std::string& target) {
    // The first click with this target wins. A click stores the index of the dump before it, so a
    // dump_before of 7 yields dump 8, and at() throws if there is none.
    for (const testing_support::AimedClick& c : run.script.clicks)
      if (c.target == target) return run.result.dumps.at(static_cast<size_t>(c.dump_before + 1));
    throw std::logic_error("no click on " + target);
  }

  testing_support::AnnotatedRun run;
};

TEST_F(ClassicSinglePlayerScenario, EveryClickHitsSomethingShownInTheDumpBeforeIt) {
  // An empty click list would also give no misses, so the script's size is checked first.
  ASSERT_GT(run.script.clicks.size(), 100u);
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(ClassicSinglePlayerScenario, TheDifficultyScreenLeadsThroughTheColourChoiceToAResult) {
  const std::pair<const char*, const char*> screens[] = {
      {"difficulty", "rm_difficulty"}, {"colour choice", "rm_dama_game_chips_choice_single"},
      {"match", "rm_dama_game2"},      {"result", "rm_dama_game2"},
      {"back on the menu", "rm_menu"},
  };
  for (const auto& [label, screen] : screens) EXPECT_EQ(run.dump(label)["screen"], screen);
  EXPECT_EQ(globals("match")["dama_chip1"], 9) << "the second colours";
  EXPECT_EQ(globals("match")["turn"], 1);
  EXPECT_EQ(count_active(run.dump("match"), "bot_dama_control"), 1u);
  EXPECT_EQ(count_active(run.dump("match"), "white_chip_bot"), 12u);

  const json& paused = run.dump("paused 4");
  EXPECT_EQ(paused["globals"]["paused"], 1);
  EXPECT_EQ(count_active(paused, "black_chip_bot"), 0u) << "frozen under the pause menu";
  EXPECT_EQ(globals("resumed 4")["paused"], 0);
  // All twelve are active again, so the pause froze them without removing any.
  EXPECT_EQ(count_active(run.dump("resumed 4"), "black_chip_bot"), 12u);

  // The end-turn button's release leaves the turn with the computer.
  const json& handed = dump_after("end_turn_dama_game_bot");
  EXPECT_EQ(handed["globals"]["turn"], 0);
  EXPECT_EQ(count_active(handed, "black_light_bot"), 0u);
  EXPECT_EQ(count_active(handed, "end_turn_dama_game_bot"), 0u);

  const json& end = run.dump("result");
  const json* result = find_entity(end, "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ((*result)["frame"], 2) << "the player wins";
  EXPECT_EQ(end["globals"]["p2_chip_eaten"], 12);
  EXPECT_EQ(end["globals"]["paused"], 1);
  EXPECT_EQ(count_active(end, "playagain_single_dama"), 1u);
  EXPECT_EQ(count_active(end, "backmenu_single_dama"), 1u);
  EXPECT_EQ(count_active(end, "white_chip_bot"), 0u);
}

}  // namespace
