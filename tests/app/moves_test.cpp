// The `moves` line: the steps the side to move may press now, in its lights' order.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

namespace {

using nlohmann::json;

// The `moves` line a script ends with.
json last_moves(const std::string& script) {
  // The command goes straight after the script's text, so a script must be empty or end with a
  // newline; otherwise `moves` would join its last line.
  const testing_support::ScenarioResult run = testing_support::run_script_text(script + "moves\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  // The check above does not stop the test, and back() on an empty list is undefined: a run
  // without output gives null, which matches no expected line.
  if (run.dumps.empty()) return json();
  return run.dumps.back();
}

// Squares are column then row, and a null `captures` marks a plain step.
json step(int from_c, int from_r, int to_c, int to_r) {
  return {{"from", {from_c, from_r}}, {"to", {to_c, to_r}}, {"captures", nullptr}};
}

TEST(MovesCommandTest, ListsWhatCanBePressedNow) {
  struct Case {
    const char* what;
    std::string script;
    json expected;
  };
  const json opening =
      json::array({step(2, 3, 3, 4), step(2, 3, 1, 4), step(4, 3, 5, 4), step(4, 3, 3, 4),
                   step(6, 3, 7, 4), step(6, 3, 5, 4), step(8, 3, 7, 4)});
  // Clicks are in screen pixels. Squares are 50 wide and rows count upwards, so column c is
  // centred at 35 + 50c and row r at 475 - 50r: 235 325 is (4,3) and 285 275 is (5,4). Three cases
  // share these two clicks and differ in the wait after them: none, 25 or 60 frames.
  const Case cases[] = {
      {"no match on the start-up screen", "", json::array()},
      {"every chip's steps at a numbered turn's start", "goto rm_game\nwait 2\n", opening},
      {"only the chip held by touch-move", "goto rm_game\nwait 2\nclick 235 325\n",
       json::array({step(4, 3, 5, 4), step(4, 3, 3, 4)})},
      {"nothing while the chip slides", "goto rm_game\nwait 2\nclick 235 325\nclick 285 275\n",
       json::array()},
      {"nothing while the other side's banner shows",
       "goto rm_game\nwait 2\nclick 235 325\nclick 285 275\nwait 25\n", json::array()},
      {"the second side once its banner has gone",
       "goto rm_game\nwait 2\nclick 235 325\nclick 285 275\nwait 60\n",
       json::array({step(1, 6, 2, 5), step(3, 6, 4, 5), step(3, 6, 2, 5), step(5, 6, 6, 5),
                    step(5, 6, 4, 5), step(7, 6, 8, 5), step(7, 6, 6, 5)})},
      {"nothing while paused", "goto rm_game\nwait 2\nclick 770 28\nwait 2\n", json::array()},
      {"a lesson's own lights", "goto rm_tutorial1\nwait 60\nclick 411 375\nwait 5\n",
       json::array({step(5, 2, 4, 3), step(5, 2, 6, 3)})},
      {"classic dama's opening", "goto rm_dama_game1\nwait 2\n",
       json::array({step(2, 3, 3, 4), step(2, 3, 1, 4), step(4, 3, 5, 4), step(4, 3, 3, 4),
                    step(6, 3, 7, 4), step(6, 3, 5, 4), step(8, 3, 7, 4)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The inner braces make one key and value pair, hence an object. The whole line is compared,
    // so an extra key fails too.
    EXPECT_EQ(last_moves(c.script), json({{"moves", c.expected}}));
  }
}

TEST(MovesCommandTest, TakesNothingAfterIt) {
  const testing_support::ScenarioResult run = testing_support::run_script_text("moves 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("script:1: moves takes nothing after it"), std::string::npos)
      << run.errors;
}

TEST(MovesCommandTest, TheDumpShowsTheCoresPosition) {
  const testing_support::ScenarioResult run = testing_support::run_script_text(
      "dump\ngoto rm_game\nwait 2\nclick 235 325\nclick 285 275\nwait 60\ndump\n");
  // Stops here on a wrong count, since the lines below index both dumps.
  ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
  EXPECT_EQ(run.dumps[0]["position"], json(nullptr));
  const json& p = run.dumps[1]["position"];
  EXPECT_EQ(p["game"], "numbered");
  // The first side's step from (4,3) to (5,4) is over, so the turn has passed.
  EXPECT_EQ(p["to_move"], 2);
  EXPECT_EQ(p["chips"][0],
            json({{"square", {2, 1}}, {"side", 1}, {"number", 12}, {"crowned", false}}));
  EXPECT_EQ(p["chips"][9]["square"], json({5, 4}));  // the chip that moved
  // Both indexes count from zero.
  EXPECT_EQ(p["signs"][0][5], 3);                    // row 1, column 6: division
  EXPECT_EQ(p["scores"], json({0, 0}));
  EXPECT_EQ(p["captured"], json({0, 0}));
  EXPECT_EQ(p["series_chip"], json(nullptr));
  EXPECT_EQ(p["result"], "running");
}

}  // namespace
