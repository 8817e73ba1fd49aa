/*
 * Runs one annotated script of matches against the computer and checks the dumps by their labels.
 * SetUp plays the whole script again for each test, so the tests share no state. One test checks
 * that the script's clicks hit something visible, the other the scores, clocks, results and boards
 * along the way.
 */
#include <gtest/gtest.h>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;
using testing_support::find_entity;

class SinglePlayerScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("single_player_match.script");
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
  }
  const json& globals(const std::string& label) { return run.dump(label)["globals"]; }
  // Gives -1 when no result is shown, which matches no expected frame.
  int result_frame(const std::string& label) {
    const json* result = find_entity(run.dump(label), "result");
    return result ? (*result)["frame"].get<int>() : -1;
  }
  // Collects the signs in dump order, so two lists are equal only if the same signs come in the
  // same order.
  std::vector<int> signs(const std::string& label) {
    std::vector<int> frames;
    for (const json& e : run.dump(label)["entities"])
      if (e["type"] == "operator_bot") frames.push_back(e["frame"]);
    return frames;
  }

  testing_support::AnnotatedRun run;
};

TEST_F(SinglePlayerScenario, EveryClickHitsSomethingShownInTheDumpBeforeIt) {
  // With no clicks recorded, the loop below would pass without checking anything.
  ASSERT_FALSE(run.script.clicks.empty());
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(SinglePlayerScenario, AnExchangeAtEasyThenAResultAtEachDifficulty) {
  EXPECT_EQ(run.dump("difficulty")["screen"], "rm_difficulty");
  EXPECT_EQ(globals("match")["difficulty"], 1);
  EXPECT_EQ(globals("match")["timerr"], 60);
  EXPECT_EQ(globals("computer moved")["blue_history"],
            json({"B7 -Move[3,2]To [4,3]", "R2 -Move[2,5]To [1,4]"}));
  // The computer's 7 took on the + of (7,4): 7 + 7; the player's 2 took it back on ×: 2 × 7.
  EXPECT_EQ(globals("taken")["blue_history"][3], "R7 -Move[4,5]To [6,3]");
  EXPECT_EQ(globals("taken")["p2_score"], 14);
  // The log counts squares from 0: the 2 goes from (6,3) to (8,5), over the 7 that had just landed
  // on (7,4).
  EXPECT_EQ(globals("retaken")["blue_history"][4], "B2 -Move[5,2]To [7,4]");
  EXPECT_EQ(globals("retaken")["p1_score"], 14);

  for (const char* label : {"easy result", "medium result", "hard result"})
    EXPECT_EQ(result_frame(label), 3) << label << ": the player's clock ran out";
  EXPECT_EQ(globals("medium match")["difficulty"], 2);
  EXPECT_EQ(globals("medium again")["timerr"], 60);
  EXPECT_EQ(run.dump("menu after quitting")["screen"], "rm_menu");
  EXPECT_EQ(globals("hard match")["difficulty"], 3);
  // Easy and medium share one layout of signs; hard has another.
  EXPECT_EQ(signs("medium match"), signs("match"));
  EXPECT_NE(signs("hard match"), signs("match"));
}

}  // namespace
