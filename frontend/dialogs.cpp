#include "frontend/buttons.h"
#include "frontend/parts.h"
#include "game/globals.h"

namespace frontend {
namespace {

// What the two-player numbered pause freezes: with the controller frozen both clocks stop.
constexpr const char* kFrozen[] = {"blue_chip",   "red_chip",     "pause_multi",
                                   "game_null",   "player_turn2", "player_turn1",
                                   "active_chip", "blue_light",   "red_light"};

const engine::Placement kPauseMenu[] = {{"resume_multi", kMidX, 175}, {"surrender", kMidX, 250}};

const engine::Placement kConfirmation[] = {
    {"confirmation_multi", kMidX, 175}, {"yes_multi", kMidX, 225}, {"no_multi", kMidX, 275}};

void pause(engine::World& world) {
  game::globals(world).paused = 1;
  for (const char* type : kFrozen) world.deactivate(type);
  world.create("white", kMidX, kMidY);
  place(world, kPauseMenu);
}

void resume(engine::World& world) {
  for (const char* type : kFrozen) world.activate(type);
  world.destroy_all("white");
  unplace(world, kPauseMenu);
  game::globals(world).paused = 0;
}

void ask_to_surrender(engine::World& world) {
  unplace(world, kPauseMenu);
  place(world, kConfirmation);
}

void back_to_pause_menu(engine::World& world) {
  unplace(world, kConfirmation);
  place(world, kPauseMenu);
}

// The side to move is the side that surrenders; the pause's overlay stays and the match stays
// frozen under the results.
void surrender_match(engine::World& world) {
  unplace(world, kConfirmation);
  const bool first_side_surrenders = game::globals(world).turn == 1;
  match::show_results(world,
                      first_side_surrenders ? match::kSecondSideWins : match::kFirstSideWins);
}

const ButtonDef kPauseButton[] = {{"pause_multi", pause, nullptr, kSmallGrowth}};

const ButtonDef kDialogButtons[] = {
    {"resume_multi", resume},
    {"surrender", ask_to_surrender},
    {"yes_multi", surrender_match},
    {"no_multi", back_to_pause_menu},
};

// The question grows while held, like a button, but does nothing.
class Question : public game::Button {
 public:
  Question() : Button(kGrowth, false) {}

 protected:
  void act() override {}
};

}  // namespace

void register_dialogs(engine::World& world) {
  add_buttons(world, kPauseButton, kMenuDepth);
  add_buttons(world, kDialogButtons, kDialogDepth);
  world.add_type<Question>("confirmation_multi", "confirmation_multi", kDialogDepth);
}

}  // namespace frontend
