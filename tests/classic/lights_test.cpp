// The lights of a classic chip, made from the rules core's moves, and what they raise.
#include <algorithm>

#include "tests/classic/fixture.h"

namespace {

using classic_reference::Move;
using classic_reference::parse;
using classic_reference::Square;
using Generators = classic_test::ClassicMatch;

// One chip under test: its side, whether it is crowned, and whether it has just captured.
struct Chip {
  int side;
  bool crowned, continuation;
};

// Opposing chips around (4,5): next to it up-left with one square free behind, two squares
// away down-right and down-left with two and one free behind, and on the edge up-right.
const std::array<std::string_view, 8> kAround = {"O . . o ", " . . . .", ". o . . ", " . . . .",
                                                 ". . . . ", " o . o .", ". . . . ", " . . . ."};

TEST_F(Generators, AChipLightsItsDestinationsAndRaisesWhatTheyCall) {
  for (const Chip& n :
       {Chip{1, false, false}, Chip{2, false, false}, Chip{1, true, false}, Chip{2, true, false},
        Chip{1, false, true}, Chip{2, false, true}, Chip{1, true, true}, Chip{2, true, true}}) {
    SCOPED_TRACE(testing::Message() << "side " << n.side << (n.crowned ? " crowned" : " man")
                                    << (n.continuation ? " after a capture" : ""));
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
      auto& chip = static_cast<classic::ClassicChip&>(*chip_on({4, 5}));
      if (n.continuation)
        show_further_captures(chip, n.crowned);
      else
        chip.show_moves();

      std::vector<Move> expected =
          n.continuation ? classic_reference::captures(position, {4, 5}, n.crowned)
                         : classic_reference::destinations(position, {4, 5}, !compulsory);
      std::sort(expected.begin(), expected.end());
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

}  // namespace
