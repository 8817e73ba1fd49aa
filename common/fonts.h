#pragma once
#include <array>
#include <cstddef>

#include "engine/fonts.h"

namespace common {

inline constexpr std::string_view kBold = "fonts/bold.ttf", kRegular = "fonts/regular.ttf";

inline constexpr std::array<engine::FontFace, 11> kFonts{{
    {engine::Font::font0, "font0", 28, kBold},     // match clock, scores, turn clock, counts
    {engine::Font::font1, "font1", 26, kBold},     // match options
    {engine::Font::font2, "font2", 16, kRegular},  // move log
    {engine::Font::font3, "font3", 26, kBold},     // result score lines
    {engine::Font::font5, "font5", 34, kBold},     // top-five lines
    {engine::Font::font6, "font6", 30, kBold},
    {engine::Font::font7, "font7", 26, kBold},
    {engine::Font::font0_22, "font0_22", 22, kBold},
    {engine::Font::font0_17, "font0_17", 17, kBold},
    {engine::Font::font0_13, "font0_13", 13, kBold},
    {engine::Font::font2_13, "font2_13", 13, kRegular},  // the whole move list
}};

// A font is looked up by its place in the table.
static_assert([] {
  for (std::size_t i = 0; i < kFonts.size(); ++i)
    if (static_cast<std::size_t>(kFonts[i].font) != i) return false;
  return true;
}());

inline const engine::FontFace& face(engine::Font font) { return engine::face(kFonts, font); }

}  // namespace common
