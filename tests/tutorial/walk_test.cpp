/*
 * Replays one script of clicks afresh for each test, then judges the dumps it took on the way. The
 * fixture holds the finished run and the tests look its dumps up by label, so a label here must be
 * spelt as the script spells it. One test checks the clicks themselves, one the screen and
 * tutorial mode at each stop, and one which entities are present or absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/annotated_script.h"

namespace {

using nlohmann::json;

// Both tutorials walked through by clicks only, from the menu and back to it.
class TutorialWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    run = testing_support::run_annotated_scenario("tutorial_walk.script");
    // A fatal failure here makes gtest skip the test body, so no test looks up a dump from a run
    // that failed or stopped short of its dumps.
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
    ASSERT_EQ(run.result.dumps.size(), run.script.dumps.size());
  }

  const json& dump(const std::string& label) { return run.dump(label); }
  bool shows(const std::string& label, const std::string& type) {
    return testing_support::find_entity(dump(label), type) != nullptr;
  }

  testing_support::AnnotatedRun run;
};

TEST_F(TutorialWalk, EveryClickHitsWhatTheDumpBeforeItShows) {
  // With no clicks the loop below would pass without checking anything.
  ASSERT_FALSE(run.script.clicks.empty());
  for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
}

TEST_F(TutorialWalk, GoesThroughEveryLessonOfBothTutorialsInOrder) {
  struct Stop {
    const char* label;
    const char* screen;
    int numbered;  // global.tutorial_numbrel
  };
  // Both tutorials use the same rooms, so the screen alone can't tell them apart: "lesson 1" and
  // "classic lesson 1" both expect rm_tutorial1, but with 1 and 0. The menu stop expects 1 because
  // the walk reaches it from the numbered lessons.
  const Stop stops[] = {
      {"lesson 1", "rm_tutorial1", 1},
      {"lesson 2", "rm_tutorial2", 1},
      {"score explained", "rm_tutorial2", 1},
      {"lesson 2.5", "rm_tutorial2_5", 1},
      {"lesson 3", "rm_tutorial3", 1},
      {"lesson 4", "rm_tutorial4", 1},
      {"lesson 4 again", "rm_tutorial4", 1},
      {"lesson 5", "rm_tutorial5", 1},
      {"lesson 6", "rm_tutorial6", 1},
      {"lesson 7", "rm_tutorial7", 1},
      {"lesson 8", "rm_tutorial8", 1},
      {"lesson 1 again", "rm_tutorial1", 1},
      {"classic lesson 1", "rm_tutorial1", 0},
      {"classic lesson 2", "rm_tutorial2", 0},
      {"classic lesson 2.5", "rm_tutorial2_5", 0},
      {"classic lesson 3", "rm_tutorial3", 0},
      {"classic lesson 4", "rm_tutorial4", 0},
      {"classic lesson 5", "rm_tutorial5", 0},
      {"classic done", "rm_tutorial1", 0},
      {"classic lesson 2 by next", "rm_tutorial2", 0},
      {"classic lesson 1 by previous", "rm_tutorial1", 0},
      {"numbered again", "rm_tutorial1", 1},
      {"next to 2", "rm_tutorial2", 1},
      {"next to 2.5", "rm_tutorial2_5", 1},
      {"next to 3", "rm_tutorial3", 1},
      {"next to 4", "rm_tutorial4", 1},
      {"next to 5", "rm_tutorial5", 1},
      {"next to 6", "rm_tutorial6", 1},
      {"back on the menu", "rm_menu", 1},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.label);
    EXPECT_EQ(dump(s.label)["screen"], s.screen);
    EXPECT_EQ(dump(s.label)["globals"]["tutorial_numbrel"], s.numbered);
  }
}

TEST_F(TutorialWalk, EachLessonShowsWhatItTeaches) {
  EXPECT_TRUE(shows("lesson 1", "ins1"));
  EXPECT_TRUE(shows("lesson 1 lit", "ins2"));
  EXPECT_TRUE(shows("score explained", "ins5"));
  EXPECT_TRUE(shows("score explained", "equation"));
  EXPECT_FALSE(shows("score explained", "chip2_tuts2"));
  EXPECT_TRUE(shows("lesson 2.5", "ins6"));
  EXPECT_TRUE(shows("lesson 4 again", "chip2_tuts4"));
  EXPECT_TRUE(shows("lesson 4 again", "chip2a_tuts4"));
  EXPECT_TRUE(shows("second capture", "ins11"));
  EXPECT_FALSE(shows("second capture", "chip2_tuts5"));
  EXPECT_TRUE(shows("lesson 6", "gametime"));
  EXPECT_TRUE(shows("lesson 7", "timer"));
  EXPECT_TRUE(shows("lesson 8", "score"));

  // The same rooms must hold operator_bg in the numbered tutorial and lack it in the classic one.
  for (const char* label : {"lesson 1", "lesson 2", "lesson 3", "lesson 5"})
    EXPECT_TRUE(shows(label, "operator_bg")) << label;
  for (const char* label : {"classic lesson 1", "classic lesson 2", "classic lesson 3",
                            "classic lesson 4", "classic lesson 5"})
    EXPECT_FALSE(shows(label, "operator_bg")) << label;

  // The numbered tutorial goes on from lesson 5 to lesson 6 while the classic one ends there, so
  // the same room must hold a different entity in each.
  EXPECT_TRUE(shows("lesson 5", "next_tuts5"));
  EXPECT_FALSE(shows("lesson 5", "startover_tuts8"));
  EXPECT_FALSE(shows("classic lesson 5", "next_tuts5"));
  EXPECT_TRUE(shows("classic lesson 5", "startover_tuts8"));
  EXPECT_FALSE(shows("classic lesson 2.5", "equation"));
}

}  // namespace
