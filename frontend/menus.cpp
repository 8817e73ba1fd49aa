#include "common/globals.h"
#include "common/table_button.h"
#include "frontend/names.h"
#include "frontend/parts.h"
#include "match/kept_match.h"
#include "match/results.h"

namespace frontend {
namespace {

// The menu buttons the exit confirmation freezes (end_game stays active).
constexpr engine::TypeName kMenuButtons[] = {kSinglePlayer, kMultiPlayer,  kSettings,
                                             kTuts,         kLeaderboards, kContinueMatch};

const engine::Placement kExitConfirmation[] = {{match::kWhite, kMidX, kMidY},
                                               {kConfirmationExit, kMidX, 175},
                                               {kYes, kMidX, 225},
                                               {kNo, kMidX, 275}};

// Asks the world rather than a flag, so destroying the picture in `unplace` is enough to let the
// dialog open again.
bool exit_confirmation_shown(const engine::World& world) {
  return world.count(kConfirmationExit) > 0;
}

// Opening it again while it is shown would only stack a second copy, so it opens once.
void open_exit_confirmation(engine::World& world) {
  if (exit_confirmation_shown(world)) return;
  for (engine::TypeName type : kMenuButtons) world.deactivate(type);
  place(world, kExitConfirmation);
}

void close_exit_confirmation(engine::World& world) {
  unplace(world, kExitConfirmation);
  // Must cover the same list that opening froze, or a button would stay dead after `no`.
  for (engine::TypeName type : kMenuButtons) world.activate(type);
}

void end_program(engine::World& world) { world.end_program(); }

// A standard match: both layout options fixed, the turn time as chosen.
void standard_layout(engine::World& world) {
  common::Globals& g = common::globals(world);
  // 1 means fixed in both modes; writing it here overrides a random layout left by the customize
  // screen.
  g.operator_mode = 1;
  g.chip_mode = 1;
}

// The classic computer against which the colour choice leads: the built-in one or the expert.
template <int level>
void choose_dama_level(engine::World& world) {
  common::globals(world).dama_level = level;
}

const ButtonDef kMenuScreenButtons[] = {
    {kHomePlay, nullptr, "rm_menu"},
    {kMultiPlayer, nullptr, "rm_multi_choice"},
    {kTuts, nullptr, "rm_tutorial1"},
    {kEndGame, open_exit_confirmation, nullptr, kSmallGrowth},
    {kBack, nullptr, "rm_menu"},
    {kClassic, standard_layout, "rm_game"},
    {kCustomize, nullptr, "rm_customize"},
    {kClassicDamaMulti, nullptr, "rm_dama_game_chips_choice_multi"},
    {kBackDamaMulti, nullptr, "rm_multi_choice"},
    {kClassicDamaSingle, choose_dama_level<0>, "rm_dama_game_chips_choice_single"},
    {kClassicDamaExpert, choose_dama_level<1>, "rm_dama_game_chips_choice_single"},
    {kBackDamaSingle, nullptr, "rm_difficulty"},
};

// Continue stands on the menu only while a match is kept.
class ContinueButton : public common::TableButton {
 public:
  ContinueButton() : common::TableButton({kContinueMatch, match::continue_kept_match}) {}
  void on_create() override {
    if (!match::has_kept_match(world())) world().destroy(*this);
  }
};

const ButtonDef kExitButtons[] = {
    {.type = kYes,
     .action = end_program,
     .clicks = false,
     .guard_frames = common::kAnswerGuardFrames},
    {.type = kNo, .action = close_exit_confirmation, .guard_frames = common::kAnswerGuardFrames},
};

}  // namespace

void register_menus(engine::World& world) {
  add_picture(world, kLogo, kMenuDepth);
  add_buttons(world, kMenuScreenButtons, kMenuDepth);
  world.add_type<ContinueButton>(kContinueMatch, kContinueMatch.name(), kMenuDepth);
  add_picture(world, kConfirmationExit, kOverlayDepth);
  add_buttons(world, kExitButtons, kOverlayDepth);
}

}  // namespace frontend
