#pragma once
#include "common/table_button.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kNullDama{"null_dama"};
inline constexpr engine::TypeName kNullDamaBot{"null_dama_bot"};
inline constexpr engine::TypeName kEndTurnDamaGameBot{"end_turn_dama_game_bot"};
inline constexpr engine::TypeName kPauseSingleDama{"pause_single_dama"};
inline constexpr engine::TypeName kResumeSingleDama{"resume_single_dama"};
inline constexpr engine::TypeName kRestartDama{"restart_dama"};
inline constexpr engine::TypeName kQuitDama{"quit_dama"};
inline constexpr engine::TypeName kConfirmationSingleDama{"confirmation_single_dama"};
inline constexpr engine::TypeName kYesSingleDama{"yes_single_dama"};
inline constexpr engine::TypeName kNoSingleDama{"no_single_dama"};
inline constexpr engine::TypeName kPlayAgainSingleDama{"playagain_single_dama"};
inline constexpr engine::TypeName kBackMenuSingleDama{"backmenu_single_dama"};

// The two-player classic match on `rm_dama_game1`: the shared flow with the turn passing when
// its banner ends, after the compulsory-capture scan, and the capture counts drawn.
extern const MatchKind kTwoPlayerClassic;

// The classic match against the computer on `rm_dama_game2`: the same, with the computer as
// the second side, asked to move when its banner ends, and the player's end-turn button during
// a capture series.
extern const MatchKind kSinglePlayerClassic;

// The pause menu's restart: a new match with the same colours.
extern const common::ButtonDef kRestartDamaButton;

void register_classic_match(engine::World& world);

}  // namespace match
