// The canvas overwrites last frame's commands in place; each frame must still read exactly as if
// it had been drawn on a new canvas, whatever kind of command stood in each place before.
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/cached_text.h"

namespace {

using engine::Canvas;
using Frame = std::function<void(Canvas&)>;

const std::string kLongText = "a move log line longer than any short string";

const Frame kFrames[] = {
    [](Canvas& c) {
      c.backdrop(3);
      c.text(engine::Font::font2, kLongText, 10, 20, 0x123456, engine::Align::left);
      c.sprite(1, 2, 30, 40, 0.5F, 0.25F, 90, 0xFF0000);
      c.text(engine::Font::font1, "7", 50, 60, 0xABCDEF, engine::Align::right);
    },
    // Sprites and a backdrop where texts stood, a short text where a sprite did, and fewer.
    [](Canvas& c) {
      c.sprite(4, 0, 1, 2);
      c.backdrop(5);
      c.text(engine::Font::font0, "12", 3, 4, 0xFFFFFF);
    },
    [](Canvas&) {},
    [](Canvas& c) {
      for (int i = 0; i < 6; ++i) c.text(engine::Font::font0_13, std::to_string(i), 0, 0, 0);
      c.sprite(2, 1, 5, 5);
    },
};

TEST(Canvas, EachFrameReadsAsIfDrawnOnANewCanvas) {
  Canvas reused;
  for (size_t f = 0; f < std::size(kFrames); ++f) {
    reused.clear();
    kFrames[f](reused);
    Canvas fresh;
    kFrames[f](fresh);
    EXPECT_EQ(reused.commands(), fresh.commands()) << "frame " << f + 1;
  }
}

TEST(Canvas, ReadingTheListMidFrameKeepsWhatFollows) {
  Canvas canvas;
  kFrames[0](canvas);
  canvas.clear();
  canvas.sprite(1, 0, 0, 0);
  ASSERT_EQ(canvas.commands().size(), 1u);
  canvas.sprite(2, 0, 0, 0);
  ASSERT_EQ(canvas.commands().size(), 2u);
  EXPECT_EQ(canvas.commands()[1].picture, 2);
}

TEST(CachedText, FormatsAgainOnlyWhenTheValueChanges) {
  engine::CachedText<int> shown;
  int formatted = 0;
  auto format = [&](int value) {
    ++formatted;
    return std::to_string(value);
  };
  const struct {
    int value;
    const char* text;
    int formats_so_far;
  } kSteps[] = {{0, "0", 1}, {0, "0", 1}, {5, "5", 2}, {5, "5", 2}, {0, "0", 3}};
  for (const auto& step : kSteps) {
    EXPECT_EQ(shown.of(step.value, format), step.text);
    EXPECT_EQ(formatted, step.formats_so_far) << "after " << step.value;
  }
}

}  // namespace
