#include "classic/colours.h"
#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

void first_colours(engine::World& world) {
  classic::choose_colours(world, classic::ColourChoice::first);
}
void second_colours(engine::World& world) {
  classic::choose_colours(world, classic::ColourChoice::second);
}

// The choice is made by the release, silently, and the match follows at once.
const ButtonDef kChoiceButtons[] = {
    {kDamaChipChoice1Multi, first_colours, "rm_dama_game1", kGrowth, false},
    {kDamaChipChoice2Multi, second_colours, "rm_dama_game1", kGrowth, false},
    {kDamaChipChoice1Single, first_colours, "rm_dama_game2", kGrowth, false},
    {kDamaChipChoice2Single, second_colours, "rm_dama_game2", kGrowth, false},
};

}  // namespace

void register_colour_choice(engine::World& world) {
  add_buttons(world, kChoiceButtons, kMenuDepth);
}

}  // namespace frontend
