#include "classic/movegen.h"

#include <algorithm>

#include "tests/classic/fixture.h"

namespace {

using classic_reference::Move;
using classic_reference::parse;
using classic_reference::Square;
using Generators = classic_test::ClassicMatch;

// What a generator's name says of it.
struct Named {
  std::string name;
  int side;
  bool crowned, continuation;
  Square step;
};

// Every name of the family, built from its parts: `check_`, `eat_` for a continuation, the
// direction, the side and kind mark, `_dama_game`.
std::vector<Named> every_generator() {
  const std::pair<const char*, Square> directions[] = {
      {"upright", {1, 1}}, {"upleft", {-1, 1}}, {"downright", {1, -1}}, {"downleft", {-1, -1}}};
  const std::tuple<const char*, int, bool> marks[] = {
      {"", 1, false}, {"1", 2, false}, {"_dama", 1, true}, {"_dama1", 2, true}};
  std::vector<Named> all;
  for (bool continuation : {false, true})
    for (const auto& [direction, step] : directions)
      for (const auto& [mark, side, crowned] : marks)
        all.push_back(
            {std::string("check_") + (continuation ? "eat_" : "") + direction + mark + "_dama_game",
             side, crowned, continuation, step});
  return all;
}

// Opposing chips around (4,5): next to it up-left with one square free behind, two squares
// away down-right and down-left with two and one free behind, and on the edge up-right.
const std::array<std::string_view, 8> kAround = {"O . . o ", " . . . .", ". o . . ", " . . . .",
                                                 ". . . . ", " o . o .", ". . . . ", " . . . ."};

TEST_F(Generators, EveryNamedGeneratorScansItsOwnDiagonalForItsOwnSide) {
  const auto all = every_generator();
  ASSERT_EQ(all.size(), 32u);
  for (const Named& n : all) {
    SCOPED_TRACE(n.name);
    for (bool compulsory : {false, true}) {
      enter_match();
      classic_reference::Position position = parse(kAround);
      // The chip under test on (4,5), facing the other side's chips.
      for (auto& row : position)
        for (auto& piece : row)
          if (piece.side != 0) piece.side = 3 - n.side;
      position[5][4] = {n.side, n.crowned};
      lay_out(position, n.side, compulsory);
      g().moves = 0;
      classic::run_routine(*world, n.name, 4, 5, *chip_on({4, 5}));

      std::vector<Move> expected;
      for (const Move& m : n.continuation
                               ? classic_reference::captures(position, {4, 5}, n.crowned)
                               : classic_reference::destinations(position, {4, 5}, !compulsory)) {
        const int dc = m.to.column - 4, dr = m.to.row - 5;
        if (dc * n.step.column > 0 && dr * n.step.row > 0) expected.push_back(m);
      }
      std::vector<Move> shown = lights_of(n.side);
      std::sort(shown.begin(), shown.end());
      EXPECT_EQ(shown, expected);
      const bool captured =
          std::any_of(expected.begin(), expected.end(), [](const Move& m) { return m.capture; });
      EXPECT_EQ(g().capture_shown, !n.continuation && captured ? 1 : 0);
      EXPECT_EQ(g().touch_move, n.continuation && captured ? 1 : 0);
      if (n.continuation || !n.crowned) {
        EXPECT_EQ(g().moves, std::count_if(expected.begin(), expected.end(),
                                           [](const Move& m) { return m.capture; }));
      }
    }
  }
}

TEST_F(Generators, AnUnknownGeneratorNameIsRefused) {
  enter_match();
  EXPECT_THROW(classic::run_routine(*world, "check_upright_dama_gam", 2, 3, *chip_on({2, 3})),
               std::invalid_argument);
}

}  // namespace
