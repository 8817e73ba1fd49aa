#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

class SideDots : public FrontEnd {
 protected:
  // The colours the side dots were drawn in last frame, in order of colour.
  std::vector<engine::Rgb> dots() const {
    std::vector<engine::Rgb> found;
    const engine::PictureRef dot = world->picture("side_dot");
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::sprite && c.picture == dot) found.push_back(c.color);
    std::sort(found.begin(), found.end());
    return found;
  }
};

// The name tags' dots and a light's follow the chip sets Done put into effect.
TEST_F(SideDots, FollowTheChosenChipSets) {
  const struct {
    int first, second;
    engine::Rgb first_colour, second_colour;
  } kCases[] = {
      {1, 1, 0x3B7BE0, 0xE0524A},
      {2, 3, 0x2FB67A, 0xEC64B0},
      {3, 2, 0x6548DA, 0xF2A33A},
  };
  for (const auto& c : kCases) {
    world = app::make_world();
    open("rm_game_chips");
    globals().p1_chip_set_choice = c.first;
    globals().p2_chip_set_choice = c.second;
    run(common::kAnswerGuardFrames);
    click("done");
    world->queue_goto("rm_game");
    run(60);
    std::vector<engine::Rgb> tags{c.first_colour, c.second_colour};
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(dots(), tags) << c.first;
    const engine::Entity& chip = board::square(*world, 4, 3);  // the first side's 7
    world->queue_press(chip.x, chip.y);
    world->queue_release(chip.x, chip.y);
    run(1);
    // The tags', and one on each of the chip's two lights.
    std::vector<engine::Rgb> all{c.first_colour, c.second_colour, c.first_colour, c.first_colour};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(dots(), all) << c.first;
  }
}

}  // namespace
}  // namespace frontend_test
