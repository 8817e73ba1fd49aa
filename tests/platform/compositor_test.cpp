#include "platform/compositor.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/world.h"
#include "common/fonts.h"

namespace {

// The pixels of a PNG file, empty if it cannot be read.
std::vector<unsigned char> pixels_of(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  std::vector<unsigned char> pixels;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    const unsigned char* data = cairo_image_surface_get_data(png);
    pixels.assign(data,
                  data + cairo_image_surface_get_stride(png) * cairo_image_surface_get_height(png));
  }
  cairo_surface_destroy(png);
  return pixels;
}

// A text wider than cairo's largest picture is left out and everything after it still drawn;
// the sanitizer run holds that path to freeing what it made.
TEST(Compositor, ATextTooWideForCairoIsLeftOutAndTheRestDrawn) {
  const auto world = app::make_world();
  platform::Compositor compositor(world->pictures(), common::kFonts);
  const auto frame = [&](bool with_wide_text, const std::string& path) {
    engine::Canvas canvas;
    canvas.backdrop(world->pictures().by_name("bg_home"));
    if (with_wide_text)
      canvas.text(engine::Font::font0, std::string(5000, 'W'), 400, 240, 0xFFFFFF);
    canvas.text(engine::Font::font0, "drawn after it", 400, 300, 0xFFFFFF);
    std::string error;
    EXPECT_TRUE(compositor.write_png(canvas, path, error)) << error;
    return pixels_of(path);
  };
  const std::vector<unsigned char> without = frame(false, testing::TempDir() + "numbrel_a.png");
  ASSERT_FALSE(without.empty());
  EXPECT_TRUE(frame(true, testing::TempDir() + "numbrel_b.png") == without);
}

}  // namespace
