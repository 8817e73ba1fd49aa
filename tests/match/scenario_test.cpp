#include "tests/support/scenario.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

std::vector<json> of_type(const json& dump, const std::string& type) {
  std::vector<json> found;
  for (const json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) found.push_back(e);
  return found;
}

bool has_text(const json& dump, const std::string& text, double x, double y) {
  for (const json& t : dump["texts"])
    if (t["text"] == text && t["x"] == x && t["y"] == y) return true;
  return false;
}

TEST(NumberedMatchScenario, AShortMatchPlaysThroughToPlayerTwosWinOnTime) {
  const auto run = testing_support::run_scenario_file("numbered_match.script");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 5u);

  const json& selected = run.dumps[0];
  const auto lights = of_type(selected, "blue_light");
  ASSERT_EQ(lights.size(), 2u);
  for (const json& l : lights) {
    EXPECT_EQ(l["fields"]["is_eat"], 0);
    EXPECT_EQ(l["fields"]["y_id"], 4);
  }
  EXPECT_EQ(of_type(selected, "active_chip").size(), 2u);

  // The 7 on (5,4) may step to (6,5) or take the 2 on (4,5).
  const json& offered = run.dumps[1];
  const auto moves = of_type(offered, "blue_light");
  ASSERT_EQ(moves.size(), 2u);
  const json& capture = moves[0]["fields"]["is_eat"] == 1 ? moves[0] : moves[1];
  EXPECT_EQ(capture["fields"]["is_eat"], 1);
  EXPECT_EQ(capture["x"], 185);
  EXPECT_EQ(capture["y"], 175);
  EXPECT_NE(capture["fields"]["eat_id"], nullptr);
  EXPECT_NE(capture["fields"]["operator_id"], nullptr);

  const json& taken = run.dumps[2];
  EXPECT_EQ(taken["globals"]["p1_score"], 9);
  EXPECT_EQ(taken["globals"]["turn"], 0);
  EXPECT_EQ(taken["globals"]["blue_history"],
            json({"B7 -Move[4,3]To [5,4]", "R2 -Move[3,6]To [4,5]", "B7 -Move[5,4]To [3,6]"}));
  EXPECT_TRUE(has_text(taken, "9", 560, 415));
  EXPECT_EQ(of_type(taken, "red_chip").size(), 11u);

  const json& answered = run.dumps[3];
  EXPECT_EQ(answered["globals"]["p2_score"], 1);
  EXPECT_EQ(answered["globals"]["turn"], 1);
  EXPECT_EQ(answered["globals"]["no_of_moves"], 4);
  EXPECT_EQ(of_type(answered, "blue_chip").size(), 11u);

  const json& over = run.dumps[4];
  EXPECT_EQ(over["globals"]["paused"], 1);
  const auto result = of_type(over, "result");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]["frame"], 1);
  EXPECT_TRUE(has_text(over, "Player 2 Score : 1", 400, 200));
  EXPECT_EQ(of_type(over, "playagain_multi").size(), 1u);
  EXPECT_EQ(of_type(over, "backmenu_multi").size(), 1u);
}

}  // namespace
