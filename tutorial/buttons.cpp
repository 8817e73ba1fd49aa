#include "tutorial/buttons.h"

#include "common/button.h"
#include "common/layout.h"
#include "common/table_button.h"
#include "tutorial/variant.h"

namespace tutorial {
namespace {

using common::kGrowth;

// The next and previous buttons change lesson without the click. They and the start-over
// share one place from lesson to lesson, so they ignore presses at first: a double click goes
// one lesson on.
constexpr common::ButtonDef lesson_step(engine::TypeName type, const char* screen,
                                        bool clicks = false) {
  return {
      .type = type, .screen = screen, .clicks = clicks, .guard_frames = common::kAnswerGuardFrames};
}

constexpr common::ButtonDef kButtons[] = {
    lesson_step(kNextTuts1, "rm_tutorial2"),
    lesson_step(kNextTuts2, "rm_tutorial2_5"),
    lesson_step(kPreviousTuts2, "rm_tutorial1"),
    lesson_step(kNext2_5, "rm_tutorial3"),
    lesson_step(kNextTuts3, "rm_tutorial4"),
    lesson_step(kNextTuts4, "rm_tutorial5"),
    lesson_step(kNextTuts5, "rm_tutorial6"),
    lesson_step(kNextTuts6, "rm_tutorial7"),
    lesson_step(kNextTuts7, "rm_tutorial8"),
    lesson_step(kStartoverTuts8, "rm_tutorial1", true),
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
