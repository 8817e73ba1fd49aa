/*
 * Checks the match options on rm_customize: a turn time that moves in steps of 5, and chip and
 * operator layouts that toggle between 1 and 2. Tests click the buttons or set the shared globals
 * directly, then read the globals or the texts drawn in the last frame. The choices live in the
 * globals, which is why they outlast the screen.
 */
#include <set>

#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

using Options = FrontEnd;

struct Step {
  int from;
  const char* button;
  int to;
};

// The ends of the ring matter most: up from 60 gives 5, not 65, and down from 5 gives 60, not 0.
const Step kTurnTimeSteps[] = {
    {60, "incre", 5}, {60, "decre", 55}, {5, "decre", 60}, {5, "incre", 10}, {30, "incre", 35},
};

TEST_F(Options, TurnTimeStepsAroundARingOfTwelve) {
  open("rm_customize");
  for (const Step& s : kTurnTimeSteps) {
    globals().turn_time = s.from;
    click(s.button);
    EXPECT_EQ(globals().turn_time, s.to) << s.from << " " << s.button;
  }
}

TEST_F(Options, TwelvePressesEitherWayVisitEveryTimeAndReturn) {
  open("rm_customize");
  for (const char* button : {"incre", "decre"}) {
    for (int start = 5; start <= 60; start += 5) {
      globals().turn_time = start;
      std::set<int> visited;
      for (int i = 0; i < 12; ++i) {
        click(button);
        visited.insert(globals().turn_time);
      }
      EXPECT_EQ(globals().turn_time, start) << button;
      // Twelve different values, with 5 lowest and 60 highest, show that no step was skipped or
      // repeated.
      EXPECT_EQ(visited.size(), 12u) << button << " from " << start;
      EXPECT_EQ(*visited.begin(), 5);
      EXPECT_EQ(*visited.rbegin(), 60);
    }
  }
}

struct ValueText {
  float x, y;
  std::string text;
};

TEST_F(Options, ValuesShowTheOptionsInTheOptionsFont) {
  open("rm_customize");
  globals().turn_time = 45;
  click("ope_next");
  const auto drawn = texts();
  // Rows follow drawing order: turn time, operator layout at x 574, chip layout at x 260. Only the
  // operator layout was toggled.
  const ValueText expected[] = {{410, 285, "45"}, {574, 370, "RANDOM"}, {260, 370, "FIXED"}};
  ASSERT_EQ(drawn.size(), std::size(expected));
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].text, expected[i].text);
    EXPECT_EQ(drawn[i].x, expected[i].x);
    EXPECT_EQ(drawn[i].y, expected[i].y);
    EXPECT_EQ(drawn[i].font, engine::Font::font1);
    EXPECT_EQ(drawn[i].color, 0xC0C0C0u);
    EXPECT_EQ(drawn[i].align, engine::Align::center);
  }
}

TEST_F(Options, TogglesAlternateFixedAndRandom) {
  open("rm_customize");
  for (const char* button : {"chip_next", "ope_next"}) {
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
      // The x position tells which of the drawn texts belongs to the button.
      const float x = std::string(button) == "chip_next" ? 260 : 574;
      for (const engine::DrawCommand& t : texts())
        if (t.x == x) shown.push_back(t.text);
      // Two clicks between three readings bring the layout back to 1, as checked at the end.
      if (i < 2) click(button);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"FIXED", "RANDOM", "FIXED"})) << button;
  }
  EXPECT_EQ(globals().chip_mode, 1);
  EXPECT_EQ(globals().operator_mode, 1);
}

TEST_F(Options, SurviveLeavingTheScreen) {
  open("rm_customize");
  click("decre");
  click("chip_next");
  click("back_customize");
  click("back");
  click("multiplayer");
  click("customize");
  EXPECT_EQ(globals().turn_time, 55);
  EXPECT_EQ(globals().chip_mode, 2);
  EXPECT_EQ(globals().operator_mode, 1);
}

}  // namespace
}  // namespace frontend_test
