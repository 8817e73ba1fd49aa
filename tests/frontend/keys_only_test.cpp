/*
 * Plays one scenario script made of keys alone and checks the states it dumps along the way. The
 * script runs once for the whole suite, and the tests then look up dumps by the labels the script
 * gave them. They change nothing in the shared run, so their order does not matter; a changed
 * label or step in the script, however, can affect several tests at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;

class KeysOnly : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new testing_support::AnnotatedRun(
        testing_support::run_annotated_scenario("keys_only.script"));
  }
  static void TearDownTestSuite() { delete run; }
  // If the script failed, each test stops here with the script's own errors instead of failing on
  // dumps that were not made.
  void SetUp() override { ASSERT_EQ(run->result.status, 0) << run->result.errors; }

  const json& dump(const std::string& label) { return run->dump(label); }
  const json& globals(const std::string& label) { return dump(label)["globals"]; }
  // The frame of the result on show, -1 for none.
  int result(const std::string& label) {
    const json* r = testing_support::find_entity(dump(label), "result");
    return r ? (*r)["frame"].get<int>() : -1;
  }
  bool shows(const std::string& label, const std::string& type) {
    return testing_support::find_entity(dump(label), type) != nullptr;
  }

  static testing_support::AnnotatedRun* run;
};
testing_support::AnnotatedRun* KeysOnly::run = nullptr;

TEST_F(KeysOnly, TheScriptHasNoPointerEventScreenChangeOrSetGlobal) {
  std::istringstream lines(testing_support::scenario_text("keys_only.script"));
  int keys = 0;
  // Only the first word of a line is judged; blank lines and those starting with # are skipped.
  // Anything but key, wait or dump fails, so the script cannot slip in a click or a goto.
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command.empty() || command[0] == '#') continue;
    EXPECT_TRUE(command == "key" || command == "wait" || command == "dump") << line;
    keys += command == "key";
  }
  // Keeps the check above from passing on an empty or nearly empty script.
  EXPECT_GT(keys, 100);
}

TEST_F(KeysOnly, VisitsEveryPartOfTheGame) {
  const std::pair<const char*, const char*> screens[] = {
      {"home", "rm_home"},
      {"menu", "rm_menu"},
      {"numbered match", "rm_game"},
      {"menu again", "rm_menu"},
      {"classic match", "rm_dama_game1"},
      {"left the classic match", "rm_menu"},
      {"against the computer", "rm_game2"},
      {"lesson 1", "rm_tutorial1"},
      {"lesson 2", "rm_tutorial2"},
      {"lesson 1 again", "rm_tutorial1"},
      {"lesson 2.5", "rm_tutorial2_5"},
      {"sound off", "rm_settings"},
      {"the end", "rm_menu"},
  };
  for (const auto& [label, screen] : screens) EXPECT_EQ(dump(label)["screen"], screen) << label;
}

TEST_F(KeysOnly, PlaysANumberedSeriesOfTwoCapturesAndEndsItByTheEndTurnButton) {
  // The two captures add 42 and 3.
  EXPECT_EQ(globals("series open")["p1_score"], 45);  // 6 × 7, then 6 ÷ 2
  EXPECT_EQ(globals("series open")["p2_chip_eaten"], 2);
  EXPECT_TRUE(shows("series open", "end_turn"));
  // After two captures it is still player 1's turn; it passes to player 2 only once the button is
  // used, and the score stays as it was.
  EXPECT_EQ(globals("series open")["turn"], 1);
  EXPECT_FALSE(shows("turn ended", "end_turn"));
  EXPECT_EQ(globals("turn ended")["turn"], 0);  // player 2's
  EXPECT_EQ(globals("turn ended")["p1_score"], 45);
  EXPECT_EQ(result("surrendered"), 0);  // player 2 gave up
}

// The classic men that wear a crown, as (column, row).
std::vector<std::pair<int, int>> crowned_men(const json& dump) {
  // A man counts if either crown field is 1. A field the entity does not have reads as 0, and
  // inactive pieces are left out.
  std::vector<std::pair<int, int>> found;
  for (const json& e : dump["entities"])
    if ((e["type"] == "black_chip" || e["type"] == "white_chip") && e["active"].get<bool>() &&
        (e["fields"].value("is_dama", 0) == 1 || e["fields"].value("is_dama1", 0) == 1))
      found.emplace_back(e["fields"]["x_id"].get<int>(), e["fields"]["y_id"].get<int>());
  return found;
}

TEST_F(KeysOnly, MakesAClassicCaptureCompulsoryAndPlaysItsSeries) {
  EXPECT_EQ(globals("a capture is compulsory")["dama_restrict_eat"], 1);
  EXPECT_EQ(globals("captured twice")["p1_chip_eaten"], 2);
}

TEST_F(KeysOnly, CrownsAClassicManThatCapturesOntoTheFarRow) {
  // Checked first so that the crown found below must have been won between the two dumps.
  EXPECT_TRUE(crowned_men(dump("captured twice")).empty());
  const std::vector<std::pair<int, int>> on_the_far_row = {{3, 8}};
  EXPECT_EQ(crowned_men(dump("crowned")), on_the_far_row);
  EXPECT_EQ(globals("crowned")["p2_chip_eaten"], 2);
}

TEST_F(KeysOnly, PlaysTheComputerToItsResult) {
  EXPECT_EQ(globals("the computer has answered")["no_of_moves"], 2);
  // No result yet at this point, so the one below came later, from the clock.
  EXPECT_EQ(result("the computer has answered"), -1);
  EXPECT_EQ(result("your turn clock ran out"), 3);  // the computer wins
}

TEST_F(KeysOnly, TurnsTheSoundOffAndOnInTheSettings) {
  EXPECT_EQ(globals("sound off")["snd"], 0);
  // The switch must work both ways, so the last dump has the sound on again.
  EXPECT_EQ(globals("the end")["snd"], 1);
}

}  // namespace
