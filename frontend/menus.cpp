#include "frontend/buttons.h"
#include "frontend/parts.h"
#include "game/globals.h"

namespace frontend {
namespace {

// The menu buttons the exit confirmation freezes (end_game stays active).
constexpr const char* kMenuButtons[] = {"singleplayer", "multiplayer", "settings", "tuts",
                                        "leaderboards"};

const engine::Placement kExitConfirmation[] = {{"white", kMidX, kMidY},
                                               {"confirmation_exit", kMidX, 175},
                                               {"yes", kMidX, 225},
                                               {"no", kMidX, 275}};

bool exit_confirmation_shown(const engine::World& world) {
  return world.count("confirmation_exit") > 0;
}

// Opening it again while it is shown would only stack a second copy, so it opens once.
void open_exit_confirmation(engine::World& world) {
  if (exit_confirmation_shown(world)) return;
  for (const char* type : kMenuButtons) world.deactivate(type);
  place(world, kExitConfirmation);
}

void close_exit_confirmation(engine::World& world) {
  unplace(world, kExitConfirmation);
  for (const char* type : kMenuButtons) world.activate(type);
}

void end_program(engine::World& world) { world.end_program(); }

// A standard match: both layout options fixed, the turn time as chosen.
void standard_layout(engine::World& world) {
  game::Globals& g = game::globals(world);
  g.operator_mode = 1;
  g.chip_mode = 1;
}

const ButtonDef kMenuScreenButtons[] = {
    {"home_play", nullptr, "rm_menu"},
    {"multiplayer", nullptr, "rm_multi_choice"},
    {"end_game", open_exit_confirmation, nullptr, kSmallGrowth},
    {"back", nullptr, "rm_menu"},
    {"classic", standard_layout, "rm_game"},
    {"customize", nullptr, "rm_customize"},
};

const ButtonDef kExitButtons[] = {
    {"yes", end_program, nullptr, kGrowth, false},
    {"no", close_exit_confirmation},
};

}  // namespace

void register_menus(engine::World& world) {
  add_picture(world, "logo", kMenuDepth);
  add_buttons(world, kMenuScreenButtons, kMenuDepth);
  add_picture(world, "confirmation_exit", kDialogDepth);
  add_buttons(world, kExitButtons, kDialogDepth);
}

}  // namespace frontend
