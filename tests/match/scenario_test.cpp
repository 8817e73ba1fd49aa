/*
 * Plays scripts through the running game and checks the JSON dumps they leave, so these tests see
 * what a match shows rather than what one routine returns. The first test follows a two-player
 * match through five dumps, in the order the script takes them, from a selected chip to the
 * result. The second checks the board's layout from a single dump of a new match. Both look
 * entities up by type and compare their fields, frames and pixel positions.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Inactive entities are left out, so the counts below are of what is in play, not of what merely
// exists.
std::vector<json> of_type(const json& dump, const std::string& type) {
  std::vector<json> found;
  for (const json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) found.push_back(e);
  return found;
}

// Text and position must match exactly; a caption one pixel away counts as absent.
bool has_text(const json& dump, const std::string& text, double x, double y) {
  for (const json& t : dump["texts"])
    if (t["text"] == text && t["x"] == x && t["y"] == y) return true;
  return false;
}

TEST(NumberedMatchScenario, AShortMatchPlaysThroughToPlayerTwosWinOnTime) {
  const auto run = testing_support::run_scenario_file("numbered_match.script");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The dumps are read by index below, so any other number of them has to stop the test here.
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
  // Nothing is assumed about the order of the two lights. If neither is a capture, moves[1] is
  // picked and the next check fails.
  const json& capture = moves[0]["fields"]["is_eat"] == 1 ? moves[0] : moves[1];
  EXPECT_EQ(capture["fields"]["is_eat"], 1);
  // The capture lands on (3,6): x = 35 + 50 * 3 = 185 and y = 25 + 50 * (9 - 6) = 175.
  EXPECT_EQ(capture["x"], 185);
  EXPECT_EQ(capture["y"], 175);
  EXPECT_NE(capture["fields"]["eat_id"], nullptr);
  EXPECT_NE(capture["fields"]["operator_id"], nullptr);

  const json& taken = run.dumps[2];
  // The 7 took the 2, and 7 + 2 = 9.
  EXPECT_EQ(taken["globals"]["p1_score"], 9);
  EXPECT_EQ(taken["globals"]["turn"], 0);
  EXPECT_EQ(taken["globals"]["blue_history"],
            json({"B7 -Move[4,3]To [5,4]", "R2 -Move[3,6]To [4,5]", "B7 -Move[5,4]To [3,6]"}));
  EXPECT_TRUE(has_text(taken, "9", 560, 415));
  EXPECT_EQ(of_type(taken, "red_chip").size(), 11u);

  const json& answered = run.dumps[3];
  EXPECT_EQ(answered["globals"]["p2_score"], 1);
  EXPECT_EQ(answered["globals"]["turn"], 1);
  // Three moves were logged at the previous dump; the reply makes four.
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

TEST(NumberedMatchScenario, TheDumpOfAFreshMatchShowsEverySquareSignAndChipInPlace) {
  const auto run = testing_support::run_script_text("goto rm_game\nwait 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u);
  const json& dump = run.dumps[0];
  const auto squares = of_type(dump, "grid");
  ASSERT_EQ(squares.size(), 64u);
  for (const json& s : squares) {
    const int column = s["fields"]["x_id"], row = s["fields"]["y_id"];
    EXPECT_EQ(s["x"], 35 + 50 * column);
    // Rows count upwards while y grows downwards: row 1 is at y 425 and row 8 at y 75.
    EXPECT_EQ(s["y"], 25 + 50 * (9 - row));
    EXPECT_EQ(s["frame"], (column + row) % 2);
  }
  EXPECT_EQ(of_type(dump, "operator").size(), 32u);
  for (const char* type : {"blue_chip", "red_chip"}) {
    const auto chips = of_type(dump, type);
    ASSERT_EQ(chips.size(), 12u) << type;
    for (const json& c : chips) {
      const int column = c["fields"]["x_id"], row = c["fields"]["y_id"];
      EXPECT_EQ(c["x"], 35 + 50 * column);
      EXPECT_EQ(c["y"], 25 + 50 * (9 - row));
      EXPECT_GE(c["frame"], 1);
      EXPECT_LE(c["frame"], 12);
    }
  }
  // Occupancy of rows 1 and 8, and the fixed numbering's twelves on (2,1) and (7,8).
  EXPECT_EQ(dump["globals"]["grid"][0], json({0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(dump["globals"]["grid"][7], json({2, 0, 2, 0, 2, 0, 2, 0}));
  auto number_on = [&](const char* type, int column, int row) {
    for (const json& c : of_type(dump, type))
      if (c["fields"]["x_id"] == column && c["fields"]["y_id"] == row) return c["frame"].get<int>();
    // Chip frames run from 1 to 12, so 0 makes a missing chip fail the comparison.
    return 0;
  };
  EXPECT_EQ(number_on("blue_chip", 2, 1), 12);
  EXPECT_EQ(number_on("red_chip", 7, 8), 12);
}

}  // namespace
