#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

// The numbered fonts of the game (there is no font 4), then smaller sizes of the match font for
// figures too long for their place.
enum class Font {
  font0,
  font1,
  font2,
  font3,
  font5,
  font6,
  font7,
  font0_22,
  font0_17,
  font0_13,
  font2_13
};

// How a font is drawn: its name, its size in logical pixels and the embedded file it comes from.
struct FontFace {
  Font font;
  std::string_view name;
  int pixel_size;
  std::string_view file;
};

// Every font's face, in the order of Font; the game's data holds it, the platform draws with it.
using FontTable = std::span<const FontFace>;

inline const FontFace& face(FontTable table, Font font) {
  return table[static_cast<std::size_t>(font)];
}

}  // namespace engine
