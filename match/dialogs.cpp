#include "match/dialogs.h"

#include <span>
#include <vector>

#include "common/globals.h"
#include "common/layout.h"
#include "common/table_button.h"
#include "match/classic_match.h"
#include "match/controller.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "match/single_player.h"

namespace match {

constexpr DialogKind kTwoPlayerDialogs{&kTwoPlayerNumbered, kPauseMulti, kResumeMulti, kSurrender,
                                       kConfirmationMulti,  kYesMulti,   kNoMulti};
constexpr DialogKind kTwoPlayerClassicDialogs{
    &kTwoPlayerClassic,     kPauseMultiDama, kResumeMultiDama, kSurrenderDama,
    kConfirmationMultiDama, kYesMultiDama,   kNoMultiDama};
constexpr DialogKind kSinglePlayerDialogs{&kSinglePlayerNumbered,
                                          kPauseSingle,
                                          kResumeSingle,
                                          kQuit,
                                          kConfirmationSingle,
                                          kYesSingle,
                                          kNoSingle,
                                          &kRestartButton,
                                          "rm_menu",
                                          true};
constexpr DialogKind kSinglePlayerClassicDialogs{&kSinglePlayerClassic,
                                                 kPauseSingleDama,
                                                 kResumeSingleDama,
                                                 kQuitDama,
                                                 kConfirmationSingleDama,
                                                 kYesSingleDama,
                                                 kNoSingleDama,
                                                 &kRestartDamaButton,
                                                 "rm_menu",
                                                 true};

namespace {

using common::kMidX;
using common::kMidY;

// The pause menu sits on a panel, as the results do: one for each number of rows, reaching
// from above the heading to below the last button.
struct PausePanel {
  engine::TypeName type;
  double y;
};
constexpr PausePanel kPausePanels[] = {{kPausePanel2, 184}, {kPausePanel3, 209}};  // 2, 3 rows

void place_on_panel(engine::World& world, std::span<const engine::Placement> menu) {
  constexpr double kHeadingY = 110;
  const PausePanel& panel = kPausePanels[menu.size() - 2];
  world.create(panel.type, kMidX, panel.y);
  world.create(kPauseHeading, kMidX, kHeadingY);
  common::place(world, menu);
}

template <const DialogKind& kind>
void place_pause_menu(engine::World& world) {
  if (has_restart(kind)) {
    const engine::Placement menu[] = {
        {kind.resume, kMidX, 175}, {kind.restart->type, kMidX, 235}, {kind.surrender, kMidX, 300}};
    return place_on_panel(world, menu);
  }
  const engine::Placement menu[] = {{kind.resume, kMidX, 175}, {kind.surrender, kMidX, 250}};
  place_on_panel(world, menu);
}

template <const DialogKind& kind>
std::vector<engine::TypeName> menu_buttons() {
  std::vector<engine::TypeName> buttons{kind.resume, kind.surrender};
  if (has_restart(kind)) buttons.push_back(kind.restart->type);
  return buttons;
}

template <const DialogKind& kind>
void remove_pause_menu(engine::World& world) {
  for (const PausePanel& panel : kPausePanels) world.destroy_all(panel.type);
  world.destroy_all(kPauseHeading);
  for (engine::TypeName type : menu_buttons<kind>()) world.destroy_all(type);
}

template <const DialogKind& kind>
bool may_pause(const engine::World& world) {
  return !kind.pauses_on_players_turn_only ||
         common::globals(world).turn == kind.match->first->turn;
}

// The side to move, or the one whose banner shows, is the side that surrenders.
template <const DialogKind& kind>
bool first_side_surrenders(engine::World& world) {
  const Controller* controller = current_controller(world);
  return controller ? &controller->side_to_play() == kind.match->first
                    : common::globals(world).turn == kind.match->first->turn;
}

// The surrender question names the side that would give up: its frame is that side's.
template <const DialogKind& kind>
void place_question(engine::World& world) {
  const engine::Placement question[] = {
      {kind.question, kMidX, 175}, {kind.yes, kMidX, 225}, {kind.no, kMidX, 275}};
  common::place(world, question);
  if (kind.yes_screen) return;
  if (engine::Entity* asked = world.first(kind.question))
    asked->frame = first_side_surrenders<kind>(world) ? 0 : 1;
}

template <const DialogKind& kind>
void remove_question(engine::World& world) {
  for (engine::TypeName type : {kind.question, kind.yes, kind.no}) world.destroy_all(type);
}

// With the controller frozen every clock stops. Nothing pauses a match that is stopped already:
// in the frame a match is decided its result is due, and must not be held behind a pause menu
// whose surrender would override it.
// The computer's opponent entity, where the match has one.
opponent::BotControl* computer_of(engine::World& world, const MatchKind& match) {
  if (!match.opponent) return nullptr;
  return static_cast<opponent::BotControl*>(world.first(match.opponent->type));
}

template <const DialogKind& kind>
void pause(engine::World& world) {
  if (common::globals(world).paused != 0) return;
  common::globals(world).paused = 1;
  if (opponent::BotControl* computer = computer_of(world, *kind.match)) computer->pause_thinking();
  for (engine::TypeName type : kind.match->frozen) world.deactivate(type);
  world.create(kWhite, kMidX, kMidY);
  place_pause_menu<kind>(world);
}

template <const DialogKind& kind>
void resume(engine::World& world) {
  for (engine::TypeName type : kind.match->frozen) world.activate(type);
  world.destroy_all(kWhite);
  remove_pause_menu<kind>(world);
  common::globals(world).paused = 0;
  if (opponent::BotControl* computer = computer_of(world, *kind.match)) computer->resume_thinking();
}

template <const DialogKind& kind>
void ask_to_surrender(engine::World& world) {
  remove_pause_menu<kind>(world);
  place_question<kind>(world);
}

// The menu comes back where the answers stood, so it waits as they did before it takes a press.
template <const DialogKind& kind>
void back_to_pause_menu(engine::World& world) {
  remove_question<kind>(world);
  place_pause_menu<kind>(world);
  for (engine::TypeName type : menu_buttons<kind>())
    for (engine::Entity* e : world.list(type))
      static_cast<common::Button*>(e)->guard_from_now(common::kAnswerGuardFrames);
}

// The pause's overlay stays and the match stays frozen under the results.
template <const DialogKind& kind>
void surrender_match(engine::World& world) {
  remove_question<kind>(world);
  const bool first_gives_up = first_side_surrenders<kind>(world);
  show_results(world, *kind.match,
               first_gives_up ? board::Outcome::second_side_wins : board::Outcome::first_side_wins,
               {Ending::Why::surrender, first_gives_up ? 0 : 1});
}

}  // namespace

template <const DialogKind& kind>
void register_dialogs(engine::World& world) {
  const common::ButtonDef pause_button[] = {
      {kind.pause, pause<kind>, nullptr, common::kSmallGrowth, true, may_pause<kind>}};
  // The question grows while held, like a button, but does nothing.
  const common::ButtonDef dialog_buttons[] = {
      {kind.resume, resume<kind>},
      {kind.surrender, ask_to_surrender<kind>},
      {.type = kind.yes,
       .action = kind.yes_screen ? nullptr : surrender_match<kind>,
       .screen = kind.yes_screen,
       .guard_frames = common::kAnswerGuardFrames},
      {.type = kind.no,
       .action = back_to_pause_menu<kind>,
       .guard_frames = common::kAnswerGuardFrames},
      {kind.question, nullptr, nullptr, common::kGrowth, false},
  };
  common::add_buttons(world, pause_button, common::kMenuDepth);
  common::add_buttons(world, dialog_buttons, common::kOverlayDepth);
  if (has_restart(kind)) common::add_buttons(world, {kind.restart, 1}, common::kOverlayDepth);
}

void register_all_dialogs(engine::World& world) {
  for (const PausePanel& panel : kPausePanels)
    common::add_picture(world, panel.type, common::kOverlayDepth);
  common::add_picture(world, kPauseHeading, common::kOverlayDepth);
  register_dialogs<kTwoPlayerDialogs>(world);
  register_dialogs<kTwoPlayerClassicDialogs>(world);
  register_dialogs<kSinglePlayerDialogs>(world);
  register_dialogs<kSinglePlayerClassicDialogs>(world);
}

}  // namespace match
