/*
 * Writes the chosen colours into the globals: `choose_colours` pairs each side's fields with one
 * of two colour sets, and `give` copies the set over through member pointers. An indicator reads
 * its side's colour field once, in `on_create`, so the choice has to be made before the indicators
 * are created.
 */
#include "classic/colours.h"

#include "common/globals.h"

namespace classic {
namespace {

// One colour set: its indicator frame and its four pictures.
struct ColourSet {
  int indicator;
  int chip, crowned, light, capture_light;
};
constexpr ColourSet kIvory{0, 9, 10, 11, 12};
constexpr ColourSet kCharcoal{1, 13, 14, 15, 16};

// Where one side keeps its colour.
struct SideColours {
  // Pointers to members, not addresses, so one constant row works for whichever `Globals` is
  // passed to `give`.
  int common::Globals::*indicator;
  int common::Globals::*chip;
  int common::Globals::*crowned;
  int common::Globals::*light;
  int common::Globals::*capture_light;
};
constexpr SideColours kFirstSide{&common::Globals::chip_color1, &common::Globals::dama_chip1,
                                 &common::Globals::dama_chip1_dama, &common::Globals::dama_light1,
                                 &common::Globals::dama_capture_light1};
constexpr SideColours kSecondSide{&common::Globals::chip_color2, &common::Globals::dama_chip2,
                                  &common::Globals::dama_chip2_dama, &common::Globals::dama_light2,
                                  &common::Globals::dama_capture_light2};

// Shows, from its creation on, the colour its side had then.
class ColourIndicator : public engine::Entity {
 public:
  explicit ColourIndicator(int common::Globals::*colour) : colour_(colour) {}
  void on_create() override { frame = common::globals(world()).*colour_; }

 private:
  int common::Globals::*colour_;
};

void give(common::Globals& g, const SideColours& side, const ColourSet& set) {
  g.*side.indicator = set.indicator;
  g.*side.chip = set.chip;
  g.*side.crowned = set.crowned;
  g.*side.light = set.light;
  g.*side.capture_light = set.capture_light;
}

}  // namespace

void choose_colours(engine::World& world, ColourChoice choice) {
  common::Globals& g = common::globals(world);
  const bool first = choice == ColourChoice::first;
  // With `first`, the first side gets indicator 1 and pictures 13 to 16, the second side indicator
  // 0 and pictures 9 to 12; otherwise they are swapped. Testing the same flag in both calls keeps
  // the two sides from sharing a colour.
  give(g, kFirstSide, first ? kCharcoal : kIvory);
  give(g, kSecondSide, first ? kIvory : kCharcoal);
}

void register_colour_indicators(engine::World& world, int depth) {
  world.add_type<ColourIndicator>(kChipColour1, "chip_color1", depth, kFirstSide.indicator);
  world.add_type<ColourIndicator>(kChipColour2, "chip_color2", depth, kSecondSide.indicator);
}

}  // namespace classic
