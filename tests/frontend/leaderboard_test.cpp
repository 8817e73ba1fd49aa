/*
 * Opens the top-five panel from the menu and checks its texts, its silent opening and the way
 * back. Scores are put into the globals before the panel opens, and the panel covers the menu
 * without changing the screen name.
 */
#include <gtest/gtest.h>

#include "frontend/names.h"
#include "match/results.h"
#include "tests/support/match_world.h"

namespace {

using engine::Fraction;

class Leaderboard : public testing_support::GameWorld {
 protected:
  void open_panel() {
    enter("rm_menu");
    // Empties the count of earlier clicks, so later checks hear just what the panel causes.
    sounds("snd_button");
    const engine::Entity* button = world->first(frontend::kLeaderboards);
    ASSERT_NE(button, nullptr);
    click(button->x, button->y);
  }
};

TEST_F(Leaderboard, ShowsTheFiveEntriesFractionsWithTwoDecimals) {
  // Covers the formats: 25/2 becomes 12.50, 5/3 is rounded to 1.67, and the whole number -6 has no
  // decimals. Entries four and five stay untouched and show 0.
  g().score1 = Fraction(25, 2);
  g().score2 = Fraction(5, 3);
  g().score3 = -6;
  open_panel();
  EXPECT_EQ(sounds("snd_button"), 0) << "opening it makes no sound";
  const std::pair<double, const char*> lines[] = {
      {80, "#1 ] 12.50"}, {165, "#2 ] 1.67"}, {250, "#3 ] -6"}, {300, "#4 ] 0"}, {350, "#5 ] 0"}};
  for (const auto& [top, text] : lines) EXPECT_EQ(text_at(400, top), text);
}

TEST_F(Leaderboard, FreezesTheMenuUntilBackMakesItAnew) {
  open_panel();
  for (engine::TypeName type : {frontend::kCreditsBg, frontend::kLeaderboardTxt, frontend::kScores})
    EXPECT_EQ(world->count(type), 1) << type.name();
  const engine::Entity* back = world->first(frontend::kBack);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 752);
  EXPECT_EQ(back->y, 32);
  // The menu's buttons under the panel do not react.
  for (engine::TypeName type : {frontend::kEndGame, frontend::kSinglePlayer, frontend::kMultiPlayer,
                                frontend::kSettings, frontend::kTuts, frontend::kLeaderboards})
    EXPECT_EQ(world->count(type), 0) << type.name();
  click(752, 32);
  run(1);
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(world->screen(), "rm_menu");
  EXPECT_EQ(world->count(frontend::kScores), 0);
  EXPECT_EQ(world->count(frontend::kSinglePlayer), 1);
}

}  // namespace
