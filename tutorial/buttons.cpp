#include "tutorial/buttons.h"

#include "common/button.h"
#include "common/layout.h"
#include "common/table_button.h"
#include "tutorial/variant.h"

namespace tutorial {
namespace {

using common::kGrowth;

// The next and previous buttons change lesson without the click.
constexpr common::ButtonDef kButtons[] = {
    {kNextTuts1, nullptr, "rm_tutorial2", kGrowth, false},
    {kNextTuts2, nullptr, "rm_tutorial2_5", kGrowth, false},
    {kPreviousTuts2, nullptr, "rm_tutorial1", kGrowth, false},
    {kNext2_5, nullptr, "rm_tutorial3", kGrowth, false},
    {kNextTuts3, nullptr, "rm_tutorial4", kGrowth, false},
    {kNextTuts4, nullptr, "rm_tutorial5", kGrowth, false},
    {kNextTuts5, nullptr, "rm_tutorial6", kGrowth, false},
    {kNextTuts6, nullptr, "rm_tutorial7", kGrowth, false},
    {kNextTuts7, nullptr, "rm_tutorial8", kGrowth, false},
    {kStartoverTuts8, nullptr, "rm_tutorial1"},
    {kBackDemo, nullptr, "rm_menu"},
};

// Shows which tutorial is on: frame 0 the numbered one, frame 1 classic dama.
class VariantSwitch : public common::Button {
 public:
  VariantSwitch() : Button(common::kSmallGrowth, false) {}

  void on_create() override { frame = numbered_tutorial(world()) ? 0 : 1; }

 protected:
  // The restart waits for this handler to end, so the lesson comes back in the new variant.
  void act() override {
    world().restart_screen();
    switch_variant(world());
  }
};

}  // namespace

void register_buttons(engine::World& world) {
  common::add_buttons(world, kButtons, common::kMenuDepth);
  world.add_type<VariantSwitch>(kChangerTuts1, kChangerTuts1.name(), common::kMenuDepth);
}

}  // namespace tutorial
