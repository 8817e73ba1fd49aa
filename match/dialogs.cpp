#include "match/dialogs.h"

#include <span>
#include <vector>

#include "common/globals.h"
#include "common/layout.h"
#include "common/note.h"
#include "common/table_button.h"
#include "engine/text.h"
#include "match/classic_match.h"
#include "match/controller.h"
#include "match/export.h"
#include "match/frozen.h"
#include "match/kept_match.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "match/single_player.h"

namespace match {

namespace {

void restart_match(engine::World& world) { world.restart_screen(); }

// The same match again, with the same options or colours, and no question.
constexpr common::ButtonDef kRestartMultiButton{kRestartMulti, restart_match};
constexpr common::ButtonDef kRestartMultiDamaButton{kRestartMultiDama, restart_match};

constexpr Question kLeaveMulti{kMainMenuMulti, kConfirmationQuitMulti, kYesQuitMulti, kNoQuitMulti,
                               "rm_menu"};
constexpr Question kLeaveMultiDama{kMainMenuMultiDama, kConfirmationQuitMultiDama,
                                   kYesQuitMultiDama, kNoQuitMultiDama, "rm_menu"};

}  // namespace

constexpr DialogKind kTwoPlayerDialogs{
    .match = &kTwoPlayerNumbered,
    .pause = kPauseMulti,
    .resume = kResumeMulti,
    .first_question = {kSurrender, kConfirmationMulti, kYesMulti, kNoMulti},
    .restart = &kRestartMultiButton,
    .leave = &kLeaveMulti};
constexpr DialogKind kTwoPlayerClassicDialogs{
    .match = &kTwoPlayerClassic,
    .pause = kPauseMultiDama,
    .resume = kResumeMultiDama,
    .first_question = {kSurrenderDama, kConfirmationMultiDama, kYesMultiDama, kNoMultiDama},
    .restart = &kRestartMultiDamaButton,
    .leave = &kLeaveMultiDama};
constexpr DialogKind kSinglePlayerDialogs{
    .match = &kSinglePlayerNumbered,
    .pause = kPauseSingle,
    .resume = kResumeSingle,
    .first_question = {kQuit, kConfirmationSingle, kYesSingle, kNoSingle, "rm_menu"},
    .restart = &kRestartButton,
    .pauses_on_players_turn_only = true,
    .refusal_x = 260};
constexpr DialogKind kSinglePlayerClassicDialogs{
    .match = &kSinglePlayerClassic,
    .pause = kPauseSingleDama,
    .resume = kResumeSingleDama,
    .first_question = {kQuitDama, kConfirmationSingleDama, kYesSingleDama, kNoSingleDama,
                       "rm_menu"},
    .restart = &kRestartDamaButton,
    .pauses_on_players_turn_only = true,
    .refusal_x = 386};

namespace {

using common::kMidX;
using common::kMidY;

// The pause menu sits on a panel, as the results do: one for each number of rows, reaching
// from above the heading to below the last button.
struct PausePanel {
  engine::TypeName type;
  double y;
};
constexpr PausePanel kPausePanels[] = {{kPausePanel3, 209}, {kPausePanel4, 261}};  // 3, 4 rows

// A function, so that a template testing a constant row's pointer does not read as a test of an
// address that is never null.
constexpr bool has_leave(const DialogKind& kind) { return kind.leave != nullptr; }

// The kind's questions: 0 the first, 1 the way back to the main menu.
template <const DialogKind& kind, int which>
constexpr const Question& question_of() {
  if constexpr (which == 0)
    return kind.first_question;
  else
    return *kind.leave;
}

// The menu's buttons from the top. Resume and the first question stand where the game's rules
// put them; the two-player menus' restart and way back follow under them.
template <const DialogKind& kind>
std::vector<engine::Placement> pause_menu() {
  std::vector<engine::Placement> menu{{kind.resume, kMidX, 175}};
  if constexpr (has_leave(kind)) {
    menu.push_back({kind.first_question.button, kMidX, 250});
    menu.push_back({kind.restart->type, kMidX, 325});
    menu.push_back({kind.leave->button, kMidX, 400});
  } else {
    menu.push_back({kind.restart->type, kMidX, 235});
    menu.push_back({kind.first_question.button, kMidX, 300});
  }
  return menu;
}

template <const DialogKind& kind>
void place_pause_menu(engine::World& world) {
  constexpr double kHeadingY = 110;
  const std::vector<engine::Placement> menu = pause_menu<kind>();
  const PausePanel& panel = kPausePanels[menu.size() - 3];
  world.create(panel.type, kMidX, panel.y);
  world.create(kPauseHeading, kMidX, kHeadingY);
  world.create(kExportGame, kPauseExportX, kPauseExportY);
  common::place(world, menu);
}

template <const DialogKind& kind>
void remove_pause_menu(engine::World& world) {
  for (const PausePanel& panel : kPausePanels) world.destroy_all(panel.type);
  for (engine::TypeName type : {kPauseHeading, kExportGame, kExportNote}) world.destroy_all(type);
  common::unplace(world, pause_menu<kind>());
}

// Goes by the global turn, not side_to_play, so while a banner precedes the turn it still sees the
// side that just moved.
template <const DialogKind& kind>
bool may_pause(const engine::World& world) {
  return !kind.pauses_on_players_turn_only ||
         common::globals(world).turn == kind.match->first->turn;
}

// The side to move, or the one whose banner shows, is the side that surrenders.
template <const DialogKind& kind>
bool first_side_surrenders(engine::World& world) {
  // The controller is asked first because the global turn lags behind while a banner precedes the
  // turn. Without a controller the global is all there is to go by.
  const Controller* controller = current_controller(world);
  return controller ? &controller->side_to_play() == kind.match->first
                    : common::globals(world).turn == kind.match->first->turn;
}

// The surrender question names the side that would give up: its frame is that side's.
template <const DialogKind& kind, int which>
void place_question(engine::World& world) {
  constexpr const Question& question = question_of<kind, which>();
  const engine::Placement placed[] = {
      {question.picture, kMidX, 175}, {question.yes, kMidX, 225}, {question.no, kMidX, 275}};
  common::place(world, placed);
  if (question.yes_screen) return;
  if (engine::Entity* asked = world.first(question.picture))
    asked->frame = first_side_surrenders<kind>(world) ? 0 : 1;
}

template <const DialogKind& kind, int which>
void remove_question(engine::World& world) {
  constexpr const Question& question = question_of<kind, which>();
  for (engine::TypeName type : {question.picture, question.yes, question.no})
    world.destroy_all(type);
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
  for (engine::TypeName type : kFrozenInEveryKind) world.deactivate(type);
  world.create(kWhite, kMidX, kMidY);
  place_pause_menu<kind>(world);
}

// Refused on the computer's turn, it makes no sound and changes nothing, but says why.
template <const DialogKind& kind>
void pause_or_refuse(engine::World& world) {
  constexpr int kNoteFrames = 60;
  if (!may_pause<kind>(world))
    return common::show_note(world, kPauseRefusedNote,
                             std::string(engine::tr("You can pause on your turn")), kind.refusal_x,
                             kNoteFrames);
  world.play_sound("snd_button");
  pause<kind>(world);
}

template <const DialogKind& kind>
void resume(engine::World& world) {
  for (engine::TypeName type : kind.match->frozen) world.activate(type);
  for (engine::TypeName type : kFrozenInEveryKind) world.activate(type);
  world.destroy_all(kWhite);
  remove_pause_menu<kind>(world);
  common::globals(world).paused = 0;
  if (opponent::BotControl* computer = computer_of(world, *kind.match)) computer->resume_thinking();
}

template <const DialogKind& kind, int which>
void ask(engine::World& world) {
  remove_pause_menu<kind>(world);
  place_question<kind, which>(world);
}

// The menu comes back where the answers stood, so it waits as they did before it takes a press.
template <const DialogKind& kind, int which>
void back_to_pause_menu(engine::World& world) {
  remove_question<kind, which>(world);
  place_pause_menu<kind>(world);
  for (const engine::Placement& p : pause_menu<kind>())
    for (engine::Entity* e : world.list(p.type))
      static_cast<common::Button*>(e)->guard_from_now(common::kAnswerGuardFrames);
}

// The pause's overlay stays and the match stays frozen under the results.
template <const DialogKind& kind, int which>
void surrender_match(engine::World& world) {
  remove_question<kind, which>(world);
  const bool first_gives_up = first_side_surrenders<kind>(world);
  show_results(world, *kind.match,
               first_gives_up ? board::Outcome::second_side_wins : board::Outcome::first_side_wins,
               {Ending::Why::surrender, first_gives_up ? 0 : 1});
}

// A question's button asks it; the question grows while held, like a button, but does nothing.
template <const DialogKind& kind, int which>
void register_question(engine::World& world) {
  constexpr const Question& question = question_of<kind, which>();
  const common::ButtonDef buttons[] = {
      {question.button, ask<kind, which>},
      {.type = question.yes,
       .action = question.yes_screen ? keep_match : surrender_match<kind, which>,
       .screen = question.yes_screen,
       .guard_frames = common::kAnswerGuardFrames},
      {.type = question.no,
       .action = back_to_pause_menu<kind, which>,
       .guard_frames = common::kAnswerGuardFrames},
      {question.picture, nullptr, nullptr, common::kGrowth, false},
  };
  common::add_buttons(world, buttons, common::kOverlayDepth);
}

}  // namespace

template <const DialogKind& kind>
void register_dialogs(engine::World& world) {
  const common::ButtonDef pause_button[] = {
      {kind.pause, pause_or_refuse<kind>, nullptr, common::kSmallGrowth, false}};
  const common::ButtonDef menu_buttons[] = {{kind.resume, resume<kind>}, *kind.restart};
  common::add_buttons(world, pause_button, common::kMenuDepth);
  common::add_buttons(world, menu_buttons, common::kOverlayDepth);
  register_question<kind, 0>(world);
  if constexpr (has_leave(kind)) register_question<kind, 1>(world);
}

void register_all_dialogs(engine::World& world) {
  for (const PausePanel& panel : kPausePanels)
    common::add_picture(world, panel.type, common::kOverlayDepth);
  common::add_floating_text(world, kPauseRefusedNote);
  common::add_picture(world, kPauseHeading, common::kOverlayDepth);
  register_dialogs<kTwoPlayerDialogs>(world);
  register_dialogs<kTwoPlayerClassicDialogs>(world);
  register_dialogs<kSinglePlayerDialogs>(world);
  register_dialogs<kSinglePlayerClassicDialogs>(world);
}

}  // namespace match
