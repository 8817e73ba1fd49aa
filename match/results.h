#pragma once
#include <string>

#include "common/layout.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/kind.h"

namespace match {

inline constexpr engine::TypeName kWhite{"white"};
inline constexpr engine::TypeName kResult{"result"};
inline constexpr engine::TypeName kP1Score{"p1_score"};
inline constexpr engine::TypeName kP2Score{"p2_score"};
inline constexpr engine::TypeName kResultReason{"result_reason"};
inline constexpr engine::TypeName kPlayAgainMulti{"playagain_multi"};
inline constexpr engine::TypeName kBackMenuMulti{"backmenu_multi"};
inline constexpr engine::TypeName kPlayAgainMultiDama{"playagain_multi_dama"};
inline constexpr engine::TypeName kBackMenuMultiDama{"backmenu_multi_dama"};
inline constexpr engine::TypeName kReview{"review"};  // every result's

// Result frames of the `result` picture, shared by every match.
inline constexpr int kFirstSideWins = 0;
inline constexpr int kSecondSideWins = 1;
inline constexpr int kPlayerWins = 2;
inline constexpr int kComputerWins = 3;
inline constexpr int kDraw = 4;

using common::kOverlayDepth;

// Lays the results on an overlay that is already there: `result` with the given frame, the
// score line that goes with it, the line telling why the match ended where the kind has one, and
// the kind's play-again and back-to-menu buttons.
void show_result_display(engine::World& world, const ResultsKind& results, int result_frame,
                         Ending ending);

// The sentence that tells why a match ended, with the kind's names for the sides.
std::string ending_text(const ResultsKind& results, Ending ending);

// Registers `white`, `result`, the score lines and the two-player result buttons.
void register_results(engine::World& world);

}  // namespace match
