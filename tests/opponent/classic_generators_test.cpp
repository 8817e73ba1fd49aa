/*
 * Runs the light generators of the single-player classic board one at a time and checks what each
 * leaves behind. Two of the tests enter a match, lay out a position and scan from one chip, then
 * read back the lights made and the flags reached through g(). The computer's generators are held
 * to written-out expectations. The player's are compared with their two-player counterparts
 * without touching a board, apart from one capture that is run for real.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "board/scan.h"
#include "classic/movegen.h"
#include "opponent/classic_board.h"
#include "opponent/sides.h"
#include "tests/classic/fixture.h"

namespace {

using classic_reference::Move;
using classic_reference::parse;
using classic_reference::Square;

Move plain(int column, int row) { return {{column, row}, false, {}}; }
Move take(int column, int row, int taken_column, int taken_row) {
  return {{column, row}, true, {taken_column, taken_row}};
}

class ClassicBotGenerators : public classic_test::ClassicMatch {
 protected:
  ClassicBotGenerators()
      : ClassicMatch("rm_dama_game2", opponent::kDamaPlayer, opponent::kDamaComputer) {}

  // An unknown name fails here with that name instead of dereferencing null, but the ASSERT leaves
  // only this helper and the calling test goes on. The chip must already stand on its square,
  // since the scan is given its id.
  void run_generator(std::string_view name, Square chip) {
    const board::Generator* generator = opponent::classic_single_player_generator(name);
    ASSERT_NE(generator, nullptr) << name;
    board::scan(*world, *generator, chip.column, chip.row, chip_on(chip)->id());
  }
};

// The computer's generators, in the order they make their lights, and the flags after them.
struct Case {
  const char* name;
  Square chip;
  bool compulsory;
  std::vector<Move> lights;
  int touch_move, moves;
};

TEST_F(ClassicBotGenerators, TheComputersIgnoreCompulsoryCaptureAndLandRightBehind) {
  // A crowned chip on (1,8) facing the player's man on (4,5) down-right; a man on (3,6) with
  // (2,5) free and the player's man on (4,5) to take.
  const std::array<std::string_view, 8> rows = {"O", "", ". o", "", "", "", "", ""};
  // A crowned chip's ordinary scan leaves moves at 0 even when it lights a capture, while its eat
  // scan and a man's capture set it to 1. touch_move becomes 1 with any light, plain or capture.
  const Case cases[] = {
      {"check_downright_dama1_dama_game_bot",
       {1, 8},
       false,
       {plain(2, 7), plain(3, 6), take(5, 4, 4, 5)},
       1,
       0},
      {"check_downright_dama1_dama_game_bot",
       {1, 8},
       true,
       {plain(2, 7), plain(3, 6), take(5, 4, 4, 5)},
       1,
       0},
      {"check_eat_downright_dama1_dama_game_bot", {1, 8}, false, {take(5, 4, 4, 5)}, 1, 1},
      {"check_downleft1_dama_game_bot", {3, 6}, true, {plain(2, 5)}, 1, 0},
      {"check_downright1_dama_game_bot", {3, 6}, true, {take(5, 4, 4, 5)}, 1, 1},
      {"check_upright1_dama_game_bot", {3, 6}, true, {}, 0, 0},
      {"check_eat_downright1_dama_game_bot", {3, 6}, false, {take(5, 4, 4, 5)}, 1, 1},
      {"check_eat_downleft1_dama_game_bot", {3, 6}, false, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (c.compulsory ? " compulsory" : ""));
    enter_match();
    auto position = parse(rows);
    // Indexed by row, then column: this is the player's man on (4,5), present in both setups.
    position[5][4] = {1, false};
    // On (3,6) the crowned chip's diagonal is blocked for the crowned cases.
    if (c.chip == Square{1, 8}) position[6][3] = {};
    lay_out(position, 2, c.compulsory);
    // Zeroed just before the scan, so the value checked below comes from this one generator.
    g().moves = 0;
    run_generator(c.name, c.chip);
    EXPECT_EQ(lights_of(2), c.lights);
    EXPECT_EQ(world->count(board::kActiveChip), static_cast<int>(c.lights.size()));
    EXPECT_EQ(g().capture_shown, 0) << "never raised by the computer";
    EXPECT_EQ(g().capture_compulsory, c.compulsory ? 1 : 0);
    EXPECT_EQ(g().touch_move, c.touch_move);
    EXPECT_EQ(g().moves, c.moves);
    for (engine::Entity* e : world->list(opponent::kWhiteLightEatBot))
      EXPECT_EQ(static_cast<board::Light*>(e)->is_capture, 1);
  }
}

// The player's `_dama_game_bot` routines are the two-player rule on the board's own types:
// the same scan of the same diagonal with the same policy.
TEST_F(ClassicBotGenerators, ThePlayersAreTheTwoPlayerRoutinesOnItsOwnTypes) {
  int compared = 0;
  for (const board::CallOrder& two_player : classic::call_orders()) {
    if (two_player.side != &classic::kBlack) continue;
    for (const board::Generator* counterpart : two_player.routines) {
      const std::string name = std::string(counterpart->name) + "_bot";
      SCOPED_TRACE(name);
      const board::Generator* g = opponent::classic_single_player_generator(name);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->side, &opponent::kDamaPlayer);
      // Reduces a generator to its direction and policy, leaving out the name and side, which are
      // checked apart.
      const auto scan_of = [](const board::Generator& r) {
        const board::Policy& p = r.policy;
        return std::tuple(r.step.dc, r.step.dr, p.reach, p.landing, p.plain, p.counts_captures,
                          p.raised_by_light, p.raised_by_capture);
      };
      EXPECT_EQ(scan_of(*g), scan_of(*counterpart));
      ++compared;
    }
  }
  // Counts list entries, so a routine standing in two orders counts twice. The fixed total also
  // catches a loop that found nothing to compare.
  EXPECT_EQ(compared, 24) << "selection, hand-over and continuation orders of man and crown";
  EXPECT_EQ(opponent::kDamaPlayer.light_type, opponent::kBlackLightBot);
  EXPECT_EQ(opponent::kDamaPlayer.opposing_chip_type, opponent::kWhiteChipBot);
}

TEST_F(ClassicBotGenerators, ACaptureLightNamesTheComputersChipItWouldTake) {
  enter_match();
  lay_out(parse({". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . o . .", ". x . . ",
                 " . . . ."}),
          1, false);
  // The player's man on (3,2) looks up-right at the computer's man on (4,3), with (5,4) free
  // behind it, so the scan lights a capture.
  run_generator("check_upright_dama_game_bot", {3, 2});
  const engine::Entity* light = world->first(opponent::kBlackLightBot);
  ASSERT_NE(light, nullptr);
  const auto* taken =
      world->get_as<board::Chip>(static_cast<const board::Light*>(light)->captured_id);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->type_name(), "white_chip_bot");
  // Unlike the computer's scans above, the player's capture raises this flag.
  EXPECT_EQ(g().capture_shown, 1);
}

}  // namespace
