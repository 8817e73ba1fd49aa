#pragma once
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kPauseMulti{"pause_multi"};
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
};

// The two-player numbered and classic matches'.
extern const DialogKind kTwoPlayerDialogs;
extern const DialogKind kTwoPlayerClassicDialogs;

// Registers the buttons of a kind's dialogs; each kind registers its own once.
template <const DialogKind& kind>
void register_dialogs(engine::World& world);

void register_all_dialogs(engine::World& world);

}  // namespace match
