// Clear contrast measured on the pictures the game draws: every chip set's numbers stand at a
// contrast of at least 4.5:1 on their chips, and the two sides, and the two kinds of light,
// differ without their colours.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/window/headless.h"
#include "tests/window/x_session.h"

namespace window_testing {
namespace {

// The centre of a square by (column, row), on the numbered match's board or a lesson's.
struct Square {
  int column, row;
  int left;  // x of column 0's centre
  int x() const { return left + 50 * column; }
  int y() const { return 25 + 50 * (9 - row); }
};
constexpr int kMatchLeft = 35, kLessonLeft = 161;

// WCAG's relative luminance of a pixel.
double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}
double grey(std::uint32_t rgb) { return 255 * luminance(rgb); }

// The number's strokes are the lightest pixels round the chip's centre, its ground the darkest;
// the contrast between the two, as WCAG reckons it.
double number_contrast(const Capture& shot, Square s) {
  std::vector<double> l;
  for (int y = s.y() - 9; y <= s.y() + 9; ++y)
    for (int x = s.x() - 12; x <= s.x() + 12; ++x) l.push_back(luminance(shot.at(x, y)));
  std::sort(l.begin(), l.end());
  const double stroke = l[l.size() * 95 / 100], ground = l[l.size() * 20 / 100];
  return (stroke + 0.05) / (ground + 0.05);
}

// How much the grey varies round a chip's rim, where the second side's pattern stands.
double rim_variation(const Capture& shot, Square s) {
  std::vector<double> g;
  for (int dy = -21; dy <= 21; ++dy)
    for (int dx = -21; dx <= 21; ++dx) {
      const double r = std::hypot(dx, dy);
      if (r >= 16 && r <= 21) g.push_back(grey(shot.at(s.x() + dx, s.y() + dy)));
    }
  double mean = 0, spread = 0;
  for (double v : g) mean += v / static_cast<double>(g.size());
  for (double v : g) spread += (v - mean) * (v - mean) / static_cast<double>(g.size());
  return std::sqrt(spread);
}

// The mean grey of the four places round a light where the capture light's ticks stand.
double tick_grey(const Capture& shot, Square s) {
  double sum = 0;
  int n = 0;
  for (const auto& [dx, dy] :
       {std::pair{0, -18}, std::pair{0, 18}, std::pair{-18, 0}, std::pair{18, 0}})
    for (int y = -2; y <= 2; ++y)
      for (int x = -2; x <= 2; ++x, ++n) sum += grey(shot.at(s.x() + dx + x, s.y() + dy + y));
  return sum / n;
}

class ClearContrast : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/numbrel-contrast-XXXXXX";
    scratch_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  // The screen a script leads to, with clear contrast on or off.
  Capture shot(const std::string& script, bool on) {
    const std::string path = scratch_ + "/shot.png", file = scratch_ + "/shot.script";
    std::ofstream(file) << "set clear_contrast " << (on ? 1 : 0) << "\n"
                        << script << "screenshot " << path << "\n";
    const HeadlessRun run = run_headless(scratch_, {"--headless", "--script", file});
    EXPECT_EQ(run.status, 0) << run.err;
    return Capture::read_png(path);
  }
  // A numbered match with the first side's chip set `first` and the second's `second`.
  Capture match(int first, int second, bool on) {
    const int men1[] = {75, 77, 79}, men2[] = {82, 84, 86};
    return shot("set chips1 " + std::to_string(men1[first - 1]) + "\nset chips2 " +
                    std::to_string(men2[second - 1]) + "\ngoto rm_game\nwait 40\n",
                on);
  }

  std::string scratch_;
};

// A first-side chip and a second-side chip of the opening, and their numbers.
constexpr Square kFirst{4, 3, kMatchLeft}, kSecond{3, 6, kMatchLeft};

TEST_F(ClearContrast, EveryChipSetsNumbersStandAtFourAndAHalfToOne) {
  double least_off = 100;
  for (int set = 1; set <= 3; ++set) {
    const Capture on = match(set, set, true);
    ASSERT_GT(on.width, 0);
    for (Square s : {kFirst, kSecond, Square{2, 1, kMatchLeft}, Square{7, 8, kMatchLeft}})
      EXPECT_GE(number_contrast(on, s), 4.5) << "set " << set << " on " << s.column << "," << s.row;
    const Capture off = match(set, set, false);
    for (Square s : {kFirst, kSecond}) least_off = std::min(least_off, number_contrast(off, s));
  }
  // The measure tells: some set's numbers fall short without it.
  EXPECT_LT(least_off, 4.5);
}

TEST_F(ClearContrast, TheTwoSidesDifferInGrey) {
  for (int set = 1; set <= 3; ++set) {
    const Capture on = match(set, set, true);
    ASSERT_GT(on.width, 0);
    EXPECT_GT(rim_variation(on, kSecond), rim_variation(on, kFirst) + 30) << "set " << set;
  }
}

TEST_F(ClearContrast, ACaptureLightDiffersFromAPlainOneInGrey) {
  // Lesson 2: the learner's plain light on (4,3), its capture light on (7,4).
  const std::string lesson = "goto rm_tutorial2\nwait 70\nkey Up\nwait 1\nkey Return\nwait 3\n";
  const Capture on = shot(lesson, true);
  ASSERT_GT(on.width, 0);
  const Square plain{4, 3, kLessonLeft}, capture{7, 4, kLessonLeft};
  EXPECT_GT(tick_grey(on, capture), tick_grey(on, plain) + 60);
}

}  // namespace
}  // namespace window_testing
