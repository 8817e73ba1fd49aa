#pragma once
#include "common/table_button.h"
#include "engine/type_name.h"
#include "match/numbered_match.h"

namespace match {

inline constexpr engine::TypeName kGameNullBot{"game_null_bot"};
inline constexpr engine::TypeName kEndTurnBot{"end_turn_bot"};
inline constexpr engine::TypeName kPauseSingle{"pause_single"};
inline constexpr engine::TypeName kResumeSingle{"resume_single"};
inline constexpr engine::TypeName kRestart{"restart"};
inline constexpr engine::TypeName kQuit{"quit"};
inline constexpr engine::TypeName kConfirmationSingle{"confirmation_single"};
inline constexpr engine::TypeName kYesSingle{"yes_single"};
inline constexpr engine::TypeName kNoSingle{"no_single"};
inline constexpr engine::TypeName kPlayAgainSingle{"playagain_single"};
inline constexpr engine::TypeName kBackMenuSingle{"backmenu_single"};

// The turn clock of the match against the computer, in seconds, at every difficulty.
inline constexpr int kFullTurn = 60;

// The numbered match against the computer on `rm_game2`.
extern const MatchKind kSinglePlayerNumbered;

// The pause menu's restart: a new match with a full turn clock.
extern const common::ButtonDef kRestartButton;

// `game_null_bot`: the numbered match with the computer as the second side. The computer is
// asked to move when its banner ends; only the player's capture of the computer's last chip
// while ahead, in a match played without undo or hints, enters the top five.
class SinglePlayerMatch : public NumberedMatch {
 public:
  SinglePlayerMatch() : NumberedMatch(&kSinglePlayerNumbered, "side_label_single") {}

  void on_timer(int index) override;
  void end_next_frame(board::Outcome outcome) override;

 private:
  void enter_top_five();
};

void register_single_player_match(engine::World& world);

}  // namespace match
