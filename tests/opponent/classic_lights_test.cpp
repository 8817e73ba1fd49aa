#include <gtest/gtest.h>

#include "classic/pieces.h"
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

  // The lights of the chip on `at`, at its turn's start or after a capture.
  void show(Square at, bool further) {
    auto& chip = static_cast<classic::ClassicChip&>(*chip_on(at));
    if (further)
      show_further_captures(chip, chip.crowned());
    else
      chip.show_moves();
  }
};

// The computer's chip's lights, in the order they are made, and the flags after them.
struct Case {
  const char* what;
  Square chip;
  bool further, compulsory;
  std::vector<Move> lights;
  int touch_move, moves;
};

TEST_F(ClassicBotGenerators, TheComputersIgnoreCompulsoryCaptureAndLandRightBehind) {
  // A crowned chip on (1,8) facing the player's man on (4,5) down-right; a man on (3,6) with
  // (2,5) free and the player's man on (4,5) to take.
  const std::array<std::string_view, 8> rows = {"O", "", ". o", "", "", "", "", ""};
  const Case cases[] = {
      {"crowned", {1, 8}, false, false, {plain(2, 7), plain(3, 6), take(5, 4, 4, 5)}, 1, 0},
      {"crowned, compulsory",
       {1, 8},
       false,
       true,
       {plain(2, 7), plain(3, 6), take(5, 4, 4, 5)},
       1,
       0},
      {"crowned, after a capture", {1, 8}, true, false, {take(5, 4, 4, 5)}, 1, 1},
      {"man, compulsory", {3, 6}, false, true, {take(5, 4, 4, 5), plain(2, 5)}, 1, 1},
      {"man, after a capture", {3, 6}, true, false, {take(5, 4, 4, 5)}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter_match();
    auto position = parse(rows);
    position[5][4] = {1, false};
    // On (3,6) the crowned chip's diagonal is blocked for the crowned cases.
    if (c.chip == Square{1, 8}) position[6][3] = {};
    lay_out(position, 2, c.compulsory);
    g().moves = 0;
    show(c.chip, c.further);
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

TEST_F(ClassicBotGenerators, ACaptureLightNamesTheComputersChipItWouldTake) {
  enter_match();
  lay_out(parse({". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . o . .", ". x . . ",
                 " . . . ."}),
          1, false);
  show({3, 2}, false);
  const engine::Entity* light = world->first(opponent::kBlackLightBot);
  ASSERT_NE(light, nullptr);
  const auto* taken =
      world->get_as<board::Chip>(static_cast<const board::Light*>(light)->captured_id);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->type_name(), "white_chip_bot");
  EXPECT_EQ(g().capture_shown, 1);
}

}  // namespace
