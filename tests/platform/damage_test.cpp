/*
 * Checks platform::damage, which compares two frames' commands and placements and returns the
 * rectangles to draw again. A table gives the sprites of both frames as short Items; frame() turns
 * them into the parallel lists that damage() takes, and describe() turns its answer into text to
 * compare with the expected parts.
 */
#include "platform/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A sprite of picture `id` whose place is a 10 x 10 square at (x, y), as the window would place
// it; `whole` marks one that cannot be drawn in part (turned or stretched).
struct Item {
  // Becomes the command's picture, which tells the sprites of a case apart between its two frames.
  int id;
  int x, y;
  bool whole = false;
};

// The two lists run in step: placements[i] is the place of commands[i].
struct Frame {
  std::vector<engine::DrawCommand> commands;
  std::vector<platform::Placement> placements;
};

Frame frame(const std::vector<Item>& items) {
  Frame f;
  for (const Item& item : items) {
    engine::DrawCommand c;
    c.picture = item.id;
    c.x = static_cast<float>(item.x);
    c.y = static_cast<float>(item.y);
    // A whole item is marked twice, by an angle here and by the false flag in its placement below.
    c.angle = item.whole ? 30.f : 0.f;
    f.commands.push_back(c);
    f.placements.push_back({{item.x, item.y, 10, 10}, !item.whole});
  }
  return f;
}

// Sorts by x and then y, so a case does not depend on the order in which damage() lists its parts.
// A 10 x 10 square at (50, 0) reads "50,0 10x10;".
std::string describe(std::vector<SDL_Rect> rects) {
  std::sort(rects.begin(), rects.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  std::string text;
  for (const SDL_Rect& r : rects)
    text += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
            std::to_string(r.h) + ";";
  return text;
}

struct Case {
  const char* what;
  std::vector<Item> before, now;
  // The parts in the form and order of describe(); empty when nothing is to be drawn again.
  const char* parts;
};

// Take the case of two turned sprites: sprite 1 covers 0 to 11 across in the two frames together,
// which cuts the one at 8 to 18. Growing to 18 reaches the one at 16 to 26, so the part ends as 26
// x 26.
const Case kCases[] = {
    {"nothing changed", {{1, 0, 0}, {2, 50, 0}}, {{1, 0, 0}, {2, 50, 0}}, ""},
    {"a moved sprite: where it was and where it is",
     {{1, 0, 0}, {2, 50, 0}},
     {{1, 0, 0}, {2, 50, 40}},
     "50,0 10x10;50,40 10x10;"},
    {"a sprite that moved a little: one part holding both places",
     {{1, 0, 0}},
     {{1, 5, 5}},
     "0,0 15x15;"},
    {"one added under the rest: only its place",
     {{1, 0, 0}, {3, 100, 100}},
     {{1, 0, 0}, {2, 50, 50}, {3, 100, 100}},
     "50,50 10x10;"},
    {"one taken away from the middle",
     {{1, 0, 0}, {2, 50, 50}, {3, 100, 100}},
     {{1, 0, 0}, {3, 100, 100}},
     "50,50 10x10;"},
    {"two swapped in the drawing order: the one that changed its place in it",
     {{1, 0, 0}, {2, 5, 0}, {3, 100, 100}},
     {{2, 5, 0}, {1, 0, 0}, {3, 100, 100}},
     "0,0 10x10;"},
    {"a part cutting a turned sprite grows to hold it whole",
     {{1, 0, 0}, {9, 5, 5, true}},
     {{1, 2, 0}, {9, 5, 5, true}},
     "0,0 15x15;"},
    {"growing to one turned sprite reaches another, which is held whole too",
     {{1, 0, 0}, {8, 8, 8, true}, {9, 16, 16, true}},
     {{1, 1, 0}, {8, 8, 8, true}, {9, 16, 16, true}},
     "0,0 26x26;"},
    {"a turned sprite untouched by any part stays out of it",
     {{1, 0, 0}, {9, 100, 100, true}},
     {{1, 1, 0}, {9, 100, 100, true}},
     "0,0 11x10;"},
    {"everything new",
     {{1, 0, 0}},
     {{2, 30, 30}, {3, 60, 60}},
     "0,0 10x10;30,30 10x10;60,60 10x10;"},
};

TEST(Damage, IsWhatWentCameOrChangedPlaceHeldWholeWhereItMustBe) {
  for (const Case& c : kCases) {
    const Frame before = frame(c.before), now = frame(c.now);
    const std::vector<SDL_Rect> parts =
        platform::damage(before.commands, before.placements, now.commands, now.placements);
    EXPECT_EQ(describe(parts), c.parts) << c.what;
  }
}

}  // namespace
