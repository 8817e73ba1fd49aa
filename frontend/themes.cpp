#include "common/globals.h"
#include "frontend/names.h"
#include "frontend/parts.h"
#include "frontend/theme.h"

namespace frontend {
namespace {

using common::Globals;

// One theme choice: the global holding it (1 to options), the display showing it and the two
// buttons stepping it round.
struct Choice {
  int Globals::*value;
  int options;
  engine::TypeName display;
  engine::TypeName next;
  engine::TypeName previous;
};

constexpr Choice kChoices[] = {
    {&Globals::p1_chip_set_choice, kChipSetCount, kChip1Choices, kChip1Incre, kChip1Decre},
    {&Globals::p2_chip_set_choice, kChipSetCount, kChip2Choices, kChip2Incre, kChip2Decre},
    {&Globals::board_choice, kBoardCount, kBoardChoices, kBoardIncre, kBoardDecre},
    {&Globals::sidebar_choice, kSidebarCount, kSidebarChoices, kSidebarIncre, kSidebarDecre},
};

// The options form a ring: past the last comes the first, before the first the last.
int stepped(int value, int options, int step) { return (value - 1 + step + options) % options + 1; }

// Shows its choice as the frame of its picture, one frame per option.
class ChoiceDisplay : public engine::Entity {
 public:
  explicit ChoiceDisplay(const Choice* choice) : choice_(choice) {}
  void on_create() override { frame = common::globals(world()).*choice_->value; }

 private:
  const Choice* choice_;
};

// Steps its choice and what every display of it shows; the applied picture ids wait for Done.
class StepButton : public common::Button {
 public:
  StepButton(const Choice* choice, int step) : choice_(choice), step_(step) {}

 protected:
  void act() override {
    int& value = common::globals(world()).*choice_->value;
    value = stepped(value, choice_->options, step_);
    world().each(choice_->display, [value](engine::Entity& display) { display.frame = value; });
  }

 private:
  const Choice* choice_;
  int step_;
};

void apply_choices(engine::World& world) { apply_theme(common::globals(world)); }

const ButtonDef kThemeButtons[] = {
    {kGameChip, nullptr, "rm_game_chips"},
    {kGameBoard, nullptr, "rm_game_board"},
    {kGameBackground, nullptr, "rm_game_background"},
    {kBackSettings, nullptr, "rm_settings"},
    {kDone, apply_choices, "rm_theme_changer"},
    {kBackThemeChanger, nullptr, "rm_theme_changer"},
};

}  // namespace

void register_themes(engine::World& world) {
  add_buttons(world, kThemeButtons, kMenuDepth);
  for (const Choice& choice : kChoices) {
    world.add_type<ChoiceDisplay>(choice.display, choice.display.name(), kMenuDepth, &choice);
    world.add_type<StepButton>(choice.next, choice.next.name(), kMenuDepth, &choice, +1);
    world.add_type<StepButton>(choice.previous, choice.previous.name(), kMenuDepth, &choice, -1);
  }
}

}  // namespace frontend
