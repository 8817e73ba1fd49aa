#pragma once
#include "common/table_button.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kPauseMulti{"pause_multi"};
// "Paused", over every pause menu.
inline constexpr engine::TypeName kPauseHeading{"pause_heading"};
// The panel under a pause menu of three rows and of four.
inline constexpr engine::TypeName kPausePanel3{"pause_panel3"};
inline constexpr engine::TypeName kPausePanel4{"pause_panel4"};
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

// The two-player menus' restart, and their way back to the main menu with its question.
inline constexpr engine::TypeName kRestartMulti{"restart_multi"};
inline constexpr engine::TypeName kMainMenuMulti{"mainmenu_multi"};
inline constexpr engine::TypeName kConfirmationQuitMulti{"confirmation_quit_multi"};
inline constexpr engine::TypeName kYesQuitMulti{"yes_quit_multi"};
inline constexpr engine::TypeName kNoQuitMulti{"no_quit_multi"};
inline constexpr engine::TypeName kRestartMultiDama{"restart_multi_dama"};
inline constexpr engine::TypeName kMainMenuMultiDama{"mainmenu_multi_dama"};
inline constexpr engine::TypeName kConfirmationQuitMultiDama{"confirmation_quit_multi_dama"};
inline constexpr engine::TypeName kYesQuitMultiDama{"yes_quit_multi_dama"};
inline constexpr engine::TypeName kNoQuitMultiDama{"no_quit_multi_dama"};

// A pause-menu button that asks a question first: the question's picture and its answers. Yes
// leaves for a screen, or, with none, surrenders the match.
struct Question {
  engine::TypeName button, picture, yes, no;
  const char* yes_screen = nullptr;
};

// The in-match dialogs of one kind of match: the pause button, the pause menu and its
// questions.
struct DialogKind {
  const MatchKind* match;
  engine::TypeName pause, resume;
  // Surrender in a two-player match; quit in a match against the computer.
  Question first_question;
  // The single-player menus have a restart between resume and quit; the two-player menus have
  // it under surrender, then the way back to the main menu.
  const common::ButtonDef* restart = nullptr;
  const Question* leave = nullptr;
  // The pause acts only on the player's (the first side's) turn; pressed on the computer's, it
  // says so over the board, centred on this x.
  bool pauses_on_players_turn_only = false;
  double refusal_x = 0;
};

// "You can pause on your turn".
inline constexpr engine::TypeName kPauseRefusedNote{"pause_refused_note"};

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
