#pragma once
#include <array>
#include <string_view>

namespace engine {

// The numbered fonts of the game (there is no font 4), then smaller sizes of the match font for
// figures too long for their place.
enum class Font { font0, font1, font2, font3, font5, font6, font7, font0_22, font0_17, font0_13 };

struct FontFace {
  Font font;
  std::string_view name;
  int pixel_size;
  bool bold;
};

inline constexpr std::array<FontFace, 10> kFonts{{
    {Font::font0, "font0", 28, true},   // match clock, scores, turn clock, counts
    {Font::font1, "font1", 26, true},   // match options
    {Font::font2, "font2", 16, false},  // move log
    {Font::font3, "font3", 26, true},   // result score lines
    {Font::font5, "font5", 34, true},   // top-five lines
    {Font::font6, "font6", 30, true},
    {Font::font7, "font7", 26, true},
    {Font::font0_22, "font0_22", 22, true},
    {Font::font0_17, "font0_17", 17, true},
    {Font::font0_13, "font0_13", 13, true},
}};

inline const FontFace& face(Font font) { return kFonts[static_cast<size_t>(font)]; }

}  // namespace engine
