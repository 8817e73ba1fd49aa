/*
 * Plays one recorded script through the game and checks the state dumps it leaves at labelled
 * moments. The fixture runs the script afresh before each test and keeps the result in run, from
 * which the tests take clicks, screens, globals and entities by label.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;
using testing_support::find_entity;

// Matches on the active flag as well as the type, so a deactivated entity of that type is left
// out.
std::vector<json> active(const json& dump, const std::string& type) {
  std::vector<json> found;
  for (const json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) found.push_back(e);
  return found;
}

class ClassicScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("classic_match.script");
    // A fatal failure in SetUp keeps the test body from running on a script that did not finish.
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
  }
  const json& globals(const std::string& label) { return run.dump(label)["globals"]; }

  testing_support::AnnotatedRun run;
};

TEST_F(ClassicScenario, EveryClickHitsSomethingShownInTheDumpBeforeIt) {
  // Without clicks the loop below would pass having checked nothing.
  ASSERT_FALSE(run.script.clicks.empty());
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(ClassicScenario, TheMenuLeadsThroughTheColourChoiceToAMatchAndItsResult) {
  const std::pair<const char*, const char*> screens[] = {
      {"two players", "rm_multi_choice"}, {"colour choice", "rm_dama_game_chips_choice_multi"},
      {"match", "rm_dama_game1"},         {"surrendered", "rm_dama_game1"},
      {"back on the menu", "rm_menu"},
  };
  for (const auto& [label, screen] : screens) EXPECT_EQ(run.dump(label)["screen"], screen);
  EXPECT_EQ(globals("match")["dama_chip1"], 13);
  EXPECT_EQ(globals("match")["chip_color1"], 1);
  EXPECT_EQ(active(run.dump("match"), "black_chip").size(), 12u);

  // Player 2's only offer is the capture, and the series goes on to a second one.
  EXPECT_EQ(globals("capture compulsory")["dama_restrict_eat"], 1);
  const auto only = active(run.dump("only the capture"), "white_light");
  // Fatal, because only[0] is read next.
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0]["fields"]["is_eat"], 1);
  const auto further = active(run.dump("series under way"), "white_light");
  ASSERT_EQ(further.size(), 1u);
  EXPECT_EQ(further[0]["fields"]["x_id"], 6);
  EXPECT_EQ(globals("series under way")["p1_chip_eaten"], 1);
  // The second capture is the last of the series, so by now the turn has passed to player 1 and
  // the compulsion is lifted.
  EXPECT_EQ(globals("two taken")["p1_chip_eaten"], 2);
  EXPECT_EQ(globals("two taken")["turn"], 1);
  EXPECT_EQ(globals("two taken")["dama_restrict_eat"], 0);

  const json* result = find_entity(run.dump("surrendered"), "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ((*result)["frame"], 1);  // player 1 was to move and gave up
  // No score line: only the reason, over the board's square numbers.
  std::vector<json> texts;
  for (const json& t : run.dump("surrendered")["texts"])
    if (t["font"] != "font0_13") texts.push_back(t);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]["text"], "Player 1 surrendered");
}

}  // namespace
