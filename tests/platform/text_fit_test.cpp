#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/world.h"
#include "common/language.h"
#include "engine/text.h"
#include "platform/raster.h"

namespace {

class TextFit : public ::testing::Test {
 protected:
  void TearDown() override { common::use_language("en"); }
};

// Drawn smaller than this beside its neighbours, a text is too small to read: its translation
// is too long for its place.
constexpr double kSmallestScale = 0.65;

// Every text of every frame of every picture, in every language, within its place: the
// English as laid out, the others once fitted, none of them shrunk out of reading.
TEST_F(TextFit, EveryTextOfTheArtStandsWithinItsPlaceInEveryLanguage) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  for (const std::string& code : common::languages()) {
    ASSERT_TRUE(common::use_language(code));
    int measured = 0;
    for (int ref = 0; ref < pictures.size(); ++ref) {
      const engine::Picture& picture = pictures[ref];
      for (int frame = 0; frame < picture.frames; ++frame)
        for (const platform::TextSpan& span : platform::text_spans(picture, frame)) {
          ++measured;
          EXPECT_TRUE(span.fits())
              << code << ": " << picture.name << " frame " << frame << ' ' << span.key << " spans "
              << span.left << " to " << span.right << ", its place " << span.place_left << " to "
              << span.place_right;
          EXPECT_GE(span.scale, kSmallestScale)
              << code << ": " << picture.name << " frame " << frame << ' ' << span.key
              << " is drawn too small";
        }
    }
    EXPECT_GT(measured, 400) << code;
  }
}

// Fitting never takes a text away: each frame draws as many texts in every language as in
// English (a start-anchored text whose first letter overhangs its place's edge once vanished).
TEST_F(TextFit, EveryTextOfTheArtIsDrawnInEveryLanguage) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  std::vector<std::size_t> english;
  for (int ref = 0; ref < pictures.size(); ++ref)
    for (int frame = 0; frame < pictures[ref].frames; ++frame)
      english.push_back(platform::text_spans(pictures[ref], frame).size());
  for (const std::string& code : common::languages()) {
    ASSERT_TRUE(common::use_language(code));
    std::size_t at = 0;
    for (int ref = 0; ref < pictures.size(); ++ref)
      for (int frame = 0; frame < pictures[ref].frames; ++frame)
        EXPECT_EQ(platform::text_spans(pictures[ref], frame).size(), english[at++])
            << code << ": " << pictures[ref].name << " frame " << frame;
  }
}

// A text too wide for its place is drawn smaller about its anchor: a centred one stays centred,
// one that starts at its x still starts there.
TEST_F(TextFit, ATextTooWideShrinksAboutItsAnchor) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  const engine::Picture& button = pictures[pictures.by_name("playagain_multi")];
  const engine::Picture& lesson = pictures[pictures.by_name("ins4")];
  ASSERT_TRUE(common::use_language("de"));
  const auto centred = platform::text_spans(button, 0);
  ASSERT_EQ(centred.size(), 1u);
  EXPECT_NEAR((centred[0].left + centred[0].right) / 2, button.width / 2.0, 1.5);
  for (const platform::TextSpan& line : platform::text_spans(lesson, 0))
    EXPECT_NEAR(line.left, 11, 2.5) << line.key;
}

}  // namespace
