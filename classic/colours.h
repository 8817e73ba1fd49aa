#pragma once
#include "engine/type_name.h"
#include "engine/world.h"

namespace classic {

// Pictures showing each side's colour, frame 0 for the colour of pictures 9 to 12.
inline constexpr engine::TypeName kChipColour1{"chip_color1"};
inline constexpr engine::TypeName kChipColour2{"chip_color2"};

// Which of the two chip colours the first side plays: the colour of pictures 13 to 16 or that
// of pictures 9 to 12.
enum class ColourChoice { first, second };

// Sets the colour indicators' frames and the eight pictures of both sides for the choice.
void choose_colours(engine::World& world, ColourChoice choice);

void register_colour_indicators(engine::World& world, int depth);

}  // namespace classic
