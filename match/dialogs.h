#pragma once
#include "common/table_button.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kPauseMulti{"pause_multi"};
// "Paused", over every pause menu.
inline constexpr engine::TypeName kPauseHeading{"pause_heading"};
// The panel under a pause menu of two rows and of three.
inline constexpr engine::TypeName kPausePanel2{"pause_panel2"};
inline constexpr engine::TypeName kPausePanel3{"pause_panel3"};
inline constexpr engine::TypeName kResumeMulti{"resume_multi"};
inline constexpr engine::TypeName kSurrender{"surrender"};
inline constexpr engine::TypeName kConfirmationMulti{"confirmation_multi"};
inline constexpr engine::TypeName kYesMulti{"yes_multi"};
inline constexpr engine::TypeName kNoMulti{"no_multi"};
inline constexpr engine::TypeName kPauseMultiDama{"pause_multi_dama"};
inline constexpr engine::TypeName kResumeMultiDama{"resume_multi_dama"};
inline constexpr engine::TypeName kSurrenderDama{"surrender_dama"};
inline constexpr engine::TypeName kConfirmationMultiDama{"confirmation_multi_dama"};
inline constexpr engine::TypeName kYesMultiDama{"yes_multi_dama"};
inline constexpr engine::TypeName kNoMultiDama{"no_multi_dama"};

// The in-match dialogs of one kind of match: the pause button, the pause menu and the
// surrender question.
struct DialogKind {
  const MatchKind* match;
  engine::TypeName pause, resume, surrender, question, yes, no;
  // The single-player menus: `surrender` asks to quit, a restart stands between it and resume,
  // yes leaves for a screen instead of surrendering, and the pause acts only on the player's
  // (the first side's) turn.
  const common::ButtonDef* restart = nullptr;
  const char* yes_screen = nullptr;
  bool pauses_on_players_turn_only = false;
};

// Whether a kind's pause menu has a restart button (a function, so that a template testing a
// constant row's pointer does not read as a test of an address that is never null).
constexpr bool has_restart(const DialogKind& kind) { return kind.restart != nullptr; }

// The two-player numbered and classic matches', and the numbered and classic matches against
// the computer.
extern const DialogKind kTwoPlayerDialogs;
extern const DialogKind kTwoPlayerClassicDialogs;
extern const DialogKind kSinglePlayerDialogs;
extern const DialogKind kSinglePlayerClassicDialogs;

// Registers the buttons of a kind's dialogs; each kind registers its own once.
template <const DialogKind& kind>
void register_dialogs(engine::World& world);

void register_all_dialogs(engine::World& world);

}  // namespace match
