/*
 * Replays a scripted session from the home screen to the exit confirmation and checks the JSON
 * dumps taken along the way. SetUp runs the whole script anew for each test, and the tests then
 * look up dumps by label, so the labels here must match those in the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;

using testing_support::find_entity;

std::vector<std::string> texts(const json& dump) {
  std::vector<std::string> found;
  for (const json& t : dump["texts"]) found.push_back(t["text"]);
  return found;
}

class FrontendFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("frontend_flow.script");
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
  }

  const json& dump(const std::string& label) { return run.dump(label); }
  const json& globals(const std::string& label) { return dump(label)["globals"]; }
  // Time left on the match clock in seconds, so that dumps can be subtracted across a minute
  // boundary: 19:58 gives 1198.
  int seconds_left(const std::string& label) {
    return globals(label)["minute"].get<int>() * 60 + globals(label)["second"].get<int>();
  }

  testing_support::AnnotatedRun run;
};

TEST_F(FrontendFlow, EveryClickHitsAButtonShownInTheDumpBeforeIt) {
  // Without this, a script with no clicks would pass the loop below unnoticed.
  ASSERT_FALSE(run.script.clicks.empty());
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(FrontendFlow, ReachesACustomMatchAndLeavesItBySurrender) {
  // A surrendered match is still on rm_game because the result appears over the board; the menu
  // comes one step later.
  const std::pair<const char*, const char*> screens[] = {
      {"home", "rm_home"},
      {"menu", "rm_menu"},
      {"two players", "rm_multi_choice"},
      {"options", "rm_customize"},
      {"match", "rm_game"},
      {"surrendered", "rm_game"},
      {"back on the menu", "rm_menu"},
      {"stayed", "rm_menu"},
  };
  for (const auto& [label, screen] : screens) EXPECT_EQ(dump(label)["screen"], screen) << label;

  EXPECT_EQ(globals("match")["time"], 30);
  EXPECT_EQ(globals("match")["chip_mode"], 2);
  EXPECT_EQ(globals("match")["operator_mode"], 1);
  const auto chosen = texts(dump("chosen"));
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "30"), chosen.end());
  // The operator mode is still 1, so the RANDOM on screen belongs to the chip mode, which is 2.
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "RANDOM"), chosen.end());

  EXPECT_EQ(seconds_left("two seconds in"), 20 * 60 - 2);
  // Compares the complete globals object, so no global value may change during the pause, not just
  // the clock.
  EXPECT_EQ(globals("paused"), globals("still paused"));
  EXPECT_EQ(globals("paused")["paused"], 1);
  EXPECT_EQ(globals("resumed")["paused"], 0);
  EXPECT_EQ(seconds_left("running again"), seconds_left("still paused") - 1);

  EXPECT_NE(find_entity(dump("not surrendered"), "resume_multi"), nullptr);
  EXPECT_EQ(find_entity(dump("not surrendered"), "yes_multi"), nullptr);
  const json* outcome = find_entity(dump("surrendered"), "result");
  ASSERT_NE(outcome, nullptr);
  EXPECT_EQ((*outcome)["frame"], 1);  // player 1 was to move and gave up
  const auto lines = texts(dump("surrendered"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Player 2 Score : 0"), lines.end());
}

TEST_F(FrontendFlow, TheExitConfirmationEndsTheRunOnlyOnYes) {
  EXPECT_NE(find_entity(dump("quit?"), "confirmation_exit"), nullptr);
  EXPECT_EQ(find_entity(dump("stayed"), "confirmation_exit"), nullptr);
  EXPECT_NE(find_entity(dump("stayed"), "multiplayer"), nullptr);
  // Exactly one requested dump is never taken, because the run has ended by then. Equal sizes
  // would mean that the game went on after yes.
  EXPECT_EQ(run.result.dumps.size(), run.script.dumps.size() - 1);
}

}  // namespace
