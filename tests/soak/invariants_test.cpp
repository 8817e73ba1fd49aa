// The monkey's invariants catch each kind of broken state, and the script it prints for a
// fault plays the game it saw; a run of any length plays every screen.
#include "tests/soak/invariants.h"

#include <algorithm>
#include <functional>

#include "app/dump.h"
#include "app/world.h"
#include "board/chip.h"
#include "numbered/sides.h"
#include "tests/soak/monkey.h"
#include "tests/support/match_world.h"
#include "tests/support/scenario.h"

namespace {

class InvariantsTest : public testing_support::GameWorld {
 protected:
  // A numbered match from launch with player 1's chip on (4,3) chosen, its lights up.
  void prepare() {
    // A new world for each case, so that one breakage does not carry over into the next.
    world = app::make_world();
    world->random().fix_seed(7);
    world->start(frontend::kStartScreen);
    // Forgets the board of the case before, whose chip ids could match those of the new world and
    // pass for the same board.
    invariants = {};
    enter("rm_game");
    run(5);
    // This check also makes the invariants remember the board as it starts. Without it a capture
    // counted later would be taken as part of the starting count and go unnoticed.
    ASSERT_FALSE(invariants.check(*world)) << "a match as it starts";
    click(235, 325);
    // The case that turns the side to move needs a light to be wrong about.
    ASSERT_GT(world->count(numbered::kBlueLight), 0);
    ASSERT_FALSE(invariants.check(*world)) << "a chip chosen";
  }
  // all_entities() hands out const pointers. The cast only takes back what that adds, as the
  // fixture's world is itself open to change.
  board::Chip& chip_on(int column, int row) {
    for (const engine::Entity* e : world->all_entities())
      if (auto* chip = dynamic_cast<const board::Chip*>(e);
          chip && chip->x_id == column && chip->y_id == row)
        return *const_cast<board::Chip*>(chip);
    // Ends the test with an error if a case names an empty square, rather than giving back a bad
    // reference.
    throw std::logic_error("no chip there");
  }
  soak::Invariants invariants;
};

TEST_F(InvariantsTest, EachBrokenRuleIsNamed) {
  using ChipOn = std::function<board::Chip&(int, int)>;
  struct Case {
    const char* breakage;
    std::function<void(common::Globals&, const ChipOn&)> apply;
    const char* says;
  };
  const Case cases[] = {
      {"a square emptied under a chip", [](common::Globals& g, const ChipOn&) { g.grid[3][4] = 0; },
       "the table holds 0 on 4,3 where a chip of side"},
      {"a side on an empty square", [](common::Globals& g, const ChipOn&) { g.grid[4][5] = 1; },
       "the table holds 1 on empty 5,4"},
      {"a chip onto another's square",
       [](common::Globals&, const ChipOn& chip_on) { chip_on(2, 1).x_id = 4; }, "two chips on 4,1"},
      {"a chip off the board",
       [](common::Globals&, const ChipOn& chip_on) { chip_on(2, 1).x_id = 0; },
       "a chip off the board at 0,1"},
      {"the other side to move with the lights up",
       [](common::Globals& g, const ChipOn&) { g.turn = 1 - g.turn; }, "a light of side"},
      {"a turn flag of 2", [](common::Globals& g, const ChipOn&) { g.turn = 2; },
       "the turn flag is 2"},
      {"a capture counted with no chip gone",
       [](common::Globals& g, const ChipOn&) { g.p1_chips_lost += 1; },
       "has 1 captures counted but 0 opposing chips are gone"},
      {"a chip renumbered on the board alone",
       [](common::Globals&, const ChipOn& chip_on) { chip_on(2, 1).frame = 5; },
       "the core numbers the chip on 2,1 12"},
      {"a chip crowned on the board alone",
       [](common::Globals&, const ChipOn& chip_on) { chip_on(2, 1).is_dama = 1; },
       "the core has the chip on 2,1 not crowned"},
      {"a score the core never made",
       [](common::Globals& g, const ChipOn&) { g.p1_score = engine::Fraction(5, 3); },
       "the core scores side 1 0"},
  };
  for (const Case& c : cases) {
    prepare();
    c.apply(g(), [this](int column, int row) -> board::Chip& { return chip_on(column, row); });
    const std::optional<std::string> broken = invariants.check(*world);
    ASSERT_TRUE(broken) << c.breakage;
    EXPECT_NE(broken->find(c.says), std::string::npos) << c.breakage << ": " << *broken;
  }
}

// What a script sets by hand is not held against the game, and only that: a turn flag set by
// hand stands against the lights until the next board, a capture count is counted from.
TEST_F(InvariantsTest, WhatIsSetByHandIsNotHeldAgainstTheGame) {
  const struct {
    const char* global;
    int common::Globals::*member;
    int change;
    bool broken;
  } cases[] = {
      {"turn", &common::Globals::turn, 1, false},
      {"p1_chip_eaten", &common::Globals::p1_chips_lost, 1, false},
      {"p2_chip_eaten", &common::Globals::p2_chips_lost, 2, false},
      {"p1_chip_eaten", &common::Globals::turn, 1, true},  // set by hand, but not the turn
      {"turn", &common::Globals::p1_chips_lost, 1, true},
  };
  for (const auto& c : cases) {
    prepare();
    int& value = g().*c.member;
    value = c.member == &common::Globals::turn ? 1 - value : value + c.change;
    invariants.set_by_hand(c.global);
    EXPECT_EQ(invariants.check(*world).has_value(), c.broken) << c.global;
  }
  prepare();
  g().turn = 1 - g().turn;
  invariants.set_by_hand("turn");
  ASSERT_FALSE(invariants.check(*world));
  enter("rm_game");  // a board afresh, and its lights of the side to move again
  run(5);
  click(235, 325);
  ASSERT_FALSE(invariants.check(*world));
  g().turn = 1 - g().turn;
  EXPECT_TRUE(invariants.check(*world)) << "a turn flag broken once the board is new";
}

TEST(MonkeyScript, PlaysTheGameTheMonkeySaw) {
  soak::Episode episode = soak::explore(11, 4000);
  ASSERT_FALSE(episode.fault) << episode.fault->what;
  // After the frame in which the game quits, a script prints nothing to compare.
  if (episode.frames.size() < 4000) episode.frames.pop_back();
  ASSERT_GT(episode.frames.size(), 100u);
  ASSERT_TRUE(std::ranges::any_of(episode.frames, [](const soak::FrameInput& input) {
    return !input.sets.empty();
  })) << "the script sets globals";
  episode.fault = soak::Fault{"none", static_cast<long>(episode.frames.size())};
  const testing_support::ScenarioResult run =
      testing_support::run_script_text(soak::as_script(episode, episode.frames), 11);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u);

  std::unique_ptr<engine::World> world = app::make_world();
  world->random().fix_seed(11);
  world->start(frontend::kStartScreen);
  for (const soak::FrameInput& input : episode.frames) {
    soak::queue(*world, input);
    world->step();
  }
  nlohmann::json seen = app::dump_world(*world, {});
  nlohmann::json scripted = run.dumps[0];
  seen.erase("sounds");
  scripted.erase("sounds");
  EXPECT_EQ(scripted, seen);
}

// Too few frames for an episode of the usual length on each screen: the episodes shorten.
TEST(MonkeySoak, AShortRunStillOpensOnEveryScreen) {
  const long screens = static_cast<long>(app::make_world()->screen_names().size());
  const soak::Soak run = soak::soak(5, screens * 40, 20'000);
  ASSERT_FALSE(run.failing) << run.failing->fault->what;
  EXPECT_GE(run.episodes, screens);
  EXPECT_TRUE(run.never_played.empty()) << "first never played: " << run.never_played.front();
}

}  // namespace
