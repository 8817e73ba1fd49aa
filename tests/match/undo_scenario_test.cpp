// A match against the computer by clicks only, with two undos, a redo and a hint, to a result and
// its review.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;
using testing_support::find_entity;

// Runs one annotated click script through the game and checks the labelled dumps it leaves. The
// fixture plays the script before each test, so the tests share no state and read only their own
// run. They compare dumps taken at different moments: the same position must come back after undo
// and redo, and the same chips must show when the review is stepped. The labels must match those
// in the script.
class UndoScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("undo_hint_match.script");
    // A fatal failure here makes GoogleTest skip the test body, so no test reads dumps from a run
    // that failed.
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
  }
  const json& globals(const std::string& label) { return run.dump(label)["globals"]; }
  const json& position(const std::string& label) { return run.dump(label)["position"]; }
  // Joins the clock into whole seconds so that two dumps compare as one number: minute 9 and
  // second 30 give 570.
  int match_seconds(const std::string& label) {
    return globals(label)["minute"].get<int>() * 60 + globals(label)["second"].get<int>();
  }

  testing_support::AnnotatedRun run;
};

TEST_F(UndoScenario, EveryClickHitsSomethingShownInTheDumpBeforeIt) {
  // Without this an empty script would pass, since the loop below would have nothing to report.
  ASSERT_FALSE(run.script.clicks.empty());
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(UndoScenario, TwoUndosARedoAndAHintThenAResultOutOfTheTopFive) {
  ASSERT_EQ(globals("taken")["blue_history"].size(), 4u);
  EXPECT_EQ(globals("taken")["p2_score"], 14);
  // Each undo takes back the player's step and the computer's answer, with a fresh turn clock.
  EXPECT_EQ(position("undone once"), position("computer moved"));
  // The history and score are checked apart from the position, because undo has to bring back the
  // globals too: 14 points at "taken" go back to 0.
  EXPECT_EQ(globals("undone once")["blue_history"], globals("computer moved")["blue_history"]);
  EXPECT_EQ(globals("undone once")["p2_score"], 0);
  EXPECT_EQ(globals("undone once")["timerr"], 60);
  EXPECT_EQ(position("undone twice"), position("match"));
  EXPECT_EQ(globals("undone twice")["blue_history"], json::array());
  EXPECT_EQ(position("redone"), position("computer moved"));
  // The match clock goes on through all of it.
  EXPECT_LT(match_seconds("undone twice"), match_seconds("match"));
  // Equality is allowed here because the clock is read in whole seconds, so two dumps close
  // together can show the same value.
  EXPECT_LE(match_seconds("redone"), match_seconds("taken"));

  const json& hinted = run.dump("hinted");
  // With touch_move at 0 and the position below unchanged, the hint has neither chosen a chip nor
  // moved one.
  EXPECT_EQ(hinted["globals"]["touch_move"], 0);
  int markers = 0;
  // Each comparison adds 1 or 0, so this counts the markers: one for the chip and one for its
  // target square.
  for (const json& e : hinted["entities"]) markers += e["type"] == "hint_marker";
  EXPECT_EQ(markers, 2);
  EXPECT_EQ(position("hinted"), position("redone"));

  const json* result = find_entity(run.dump("result"), "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ((*result)["frame"], 3) << "the player's clock ran out";
  const json* help = find_entity(run.dump("result"), "help_line");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ((*help)["fields"]["text"], "Played with undo and a hint: not in the top five");
  EXPECT_EQ(globals("result")["score1"], 0);
}

// The chips a dump shows, frozen ones too: type, square, number and crown.
std::vector<std::string> chips_of(const json& dump) {
  std::vector<std::string> chips;
  for (const json& e : dump["entities"]) {
    const std::string type = e["type"];
    if (type != "blue_chip_bot" && type != "red_chip_bot") continue;
    const json& f = e["fields"];
    bool crowned = false;  // each side names its crown field its own way
    for (const auto& [name, value] : f.items())
      crowned = crowned || (name.starts_with("is_dama") && value == 1);
    // A crowned chip with x_id 4, y_id 3 and frame 5 becomes "blue_chip_bot 4,3 5 crowned".
    chips.push_back(type + " " + f["x_id"].dump() + "," + f["y_id"].dump() + " " +
                    e["frame"].dump() + (crowned ? " crowned" : ""));
  }
  // Sorting makes the comparison independent of the order in which a dump lists its entities.
  std::sort(chips.begin(), chips.end());
  return chips;
}

TEST_F(UndoScenario, TheReviewStepsToTheStartAndBackToTheEnd) {
  ASSERT_NE(find_entity(run.dump("review at the end"), "review_null"), nullptr);
  for (const char* card : {"result", "help_line", "review"})
    EXPECT_EQ(find_entity(run.dump("review at the end"), card), nullptr) << card << " gave way";
  EXPECT_EQ(chips_of(run.dump("review at the end")), chips_of(run.dump("result")));
  EXPECT_EQ(chips_of(run.dump("review at the start")), chips_of(run.dump("match")));
  const std::vector<std::string> after_one = chips_of(run.dump("review after one"));
  // One step must land strictly between the two ends, so a review that jumps straight to either of
  // them fails here.
  EXPECT_NE(after_one, chips_of(run.dump("match")));
  EXPECT_NE(after_one, chips_of(run.dump("result")));
  EXPECT_EQ(chips_of(run.dump("review back at the end")), chips_of(run.dump("result")));
  EXPECT_EQ((*find_entity(run.dump("review after one"), "review_null"))["fields"]["turn"], 1);
  EXPECT_EQ(find_entity(run.dump("back at the result"), "review_null"), nullptr);
  for (const char* card : {"result", "help_line", "review"})
    EXPECT_NE(find_entity(run.dump("back at the result"), card), nullptr) << card;
}

}  // namespace
