/*
 * Gives the front end one shared set of entity type names, so that registering a type, placing it
 * on a screen, freezing it and binding a key to it all go through the same constant. The string
 * inside is the type's name in the engine; ContinueButton, for one, passes it on when it is
 * registered. The using declarations let the front end's files use the common layout and button
 * helpers unqualified.
 */
#pragma once
#include "common/layout.h"
#include "common/table_button.h"
#include "engine/type_name.h"

// The front end's entity types.
namespace frontend {

using common::add_buttons;
using common::add_picture;
using common::ButtonDef;
using common::kGrowth;
using common::kMenuDepth;
using common::kMidX;
using common::kMidY;
using common::kOverlayDepth;
using common::kSmallGrowth;
using common::place;
using common::unplace;

inline constexpr engine::TypeName kSplashNull{"splash_null"};
inline constexpr engine::TypeName kLogo{"logo"};
// Leads to the main menu, by a click or by Enter.
inline constexpr engine::TypeName kHomePlay{"home_play"};
inline constexpr engine::TypeName kMultiPlayer{"multiplayer"};
inline constexpr engine::TypeName kTuts{"tuts"};
// Opens the exit confirmation. It stays active beneath the question, but Escape tries `no` before
// it, so a second Escape closes the question.
inline constexpr engine::TypeName kEndGame{"end_game"};
inline constexpr engine::TypeName kConfirmationExit{"confirmation_exit"};
// Ends the program. Like `no`, it has guard frames.
inline constexpr engine::TypeName kYes{"yes"};
inline constexpr engine::TypeName kNo{"no"};
// Shared by several screens and leads to rm_menu. The leaderboard panel places one more and lifts
// every `back` to its own depth, so the menu's is not hidden under the backdrop.
inline constexpr engine::TypeName kBack{"back"};
// Sets both layout modes to 1 before entering rm_game, undoing a random choice made on the
// customize screen; the turn time is kept.
inline constexpr engine::TypeName kClassic{"classic"};
inline constexpr engine::TypeName kCustomize{"customize"};
inline constexpr engine::TypeName kValues{"values"};
// Also stepped by the right arrow, as `decre` is by the left.
inline constexpr engine::TypeName kIncre{"incre"};
inline constexpr engine::TypeName kDecre{"decre"};
inline constexpr engine::TypeName kChipNext{"chip_next"};
inline constexpr engine::TypeName kOpeNext{"ope_next"};
// Enters rm_game with the modes and turn time as they stand, where `classic` resets the modes.
inline constexpr engine::TypeName kStart{"start"};
inline constexpr engine::TypeName kBackCustomize{"back_customize"};
inline constexpr engine::TypeName kClassicDamaMulti{"classic_dama_multi"};
inline constexpr engine::TypeName kBackDamaMulti{"back_dama_multi"};
inline constexpr engine::TypeName kDamaChipChoice1Multi{"dama_chip_choice1_multi"};
inline constexpr engine::TypeName kDamaChipChoice2Multi{"dama_chip_choice2_multi"};
// Sets dama_level to 0 and `classic_dama_expert` sets it to 1; both then lead to the same colour
// choice screen.
inline constexpr engine::TypeName kClassicDamaSingle{"classic_dama_single"};
inline constexpr engine::TypeName kClassicDamaExpert{"classic_dama_expert"};
inline constexpr engine::TypeName kBackDamaSingle{"back_dama_single"};
inline constexpr engine::TypeName kDamaChipChoice1Single{"dama_chip_choice1_single"};
inline constexpr engine::TypeName kDamaChipChoice2Single{"dama_chip_choice2_single"};

// The settings screen (with the menu's `back`) and the credits panel over it.
inline constexpr engine::TypeName kSettings{"settings"};
inline constexpr engine::TypeName kThemeChanger{"theme_changer"};
inline constexpr engine::TypeName kSnd{"snd"};
inline constexpr engine::TypeName kMusic{"music"};
inline constexpr engine::TypeName kClearContrast{"clear_contrast"};
inline constexpr engine::TypeName kCredits{"credits"};
inline constexpr engine::TypeName kLanguage{"language"};
inline constexpr engine::TypeName kRemember{"remember"};
// Destroys itself on creation when no match is kept, so code that looks for it must allow for
// none.
inline constexpr engine::TypeName kContinueMatch{"continue_match"};
// Turning Remember off asks first.
inline constexpr engine::TypeName kConfirmationForget{"confirmation_forget"};
inline constexpr engine::TypeName kYesForget{"yes_forget"};
// Escape presses this one, so backing out of the question gives the same answer as clicking it.
inline constexpr engine::TypeName kNoForget{"no_forget"};
// Everything on the settings screen that a panel or a question over it freezes.
inline constexpr engine::TypeName kSettingsScreenButtons[] = {
    kBack, kThemeChanger, kSnd, kMusic, kRemember, kLanguage, kCredits};
// The leaderboard panel uses this backdrop too, so a change to it shows in both places.
inline constexpr engine::TypeName kCreditsBg{"credits_bg"};
inline constexpr engine::TypeName kCreditsContent{"credits_content"};
// The credits' second tile, under the first.
inline constexpr engine::TypeName kCreditsContentNext{"credits_content_next"};
inline constexpr engine::TypeName kCreditsFront{"credits_front"};
// Comes before the front end's other Escape buttons in the key table, so the credits close before
// the screen under them is left.
inline constexpr engine::TypeName kCreditsDestroy{"credits_destroy"};

// The theme changer and its three sub-screens, each choice with its display and the two
// buttons stepping it round.
inline constexpr engine::TypeName kGameChip{"game_chip"};
inline constexpr engine::TypeName kGameBoard{"game_board"};
inline constexpr engine::TypeName kGameBackground{"game_background"};
inline constexpr engine::TypeName kBackSettings{"back_settings"};
// Enter presses this to apply the theme; Escape goes to the back buttons instead.
inline constexpr engine::TypeName kDone{"done"};
inline constexpr engine::TypeName kBackThemeChanger{"back_themechanger"};
inline constexpr engine::TypeName kChip1Choices{"chip1_choices"};
inline constexpr engine::TypeName kChip1Incre{"chip1_incre"};
inline constexpr engine::TypeName kChip1Decre{"chip1_decre"};
inline constexpr engine::TypeName kChip2Choices{"chip2_choices"};
inline constexpr engine::TypeName kChip2Incre{"chip2_incre"};
inline constexpr engine::TypeName kChip2Decre{"chip2_decre"};
inline constexpr engine::TypeName kBoardChoices{"board_choices"};
inline constexpr engine::TypeName kBoardIncre{"board_incre"};
inline constexpr engine::TypeName kBoardDecre{"board_decre"};
inline constexpr engine::TypeName kSidebarChoices{"sidebar_choices"};
inline constexpr engine::TypeName kSidebarIncre{"sidebar_incre"};
inline constexpr engine::TypeName kSidebarDecre{"sidebar_decre"};

// One player: the menu's way in, the difficulty screen, and the top five panel on the menu.
inline constexpr engine::TypeName kSinglePlayer{"singleplayer"};
inline constexpr engine::TypeName kEasy{"easy"};
inline constexpr engine::TypeName kMedium{"medium"};
inline constexpr engine::TypeName kHard{"hard"};
inline constexpr engine::TypeName kExpert{"expert"};
// Opens the top five as a panel over the menu instead of changing screens, and freezes the menu's
// buttons meanwhile.
inline constexpr engine::TypeName kLeaderboards{"leaderboards"};
inline constexpr engine::TypeName kLeaderboardTxt{"leaderboard_txt"};
// Its lines are drawn at fixed heights, so moving its placement does not move them.
inline constexpr engine::TypeName kScores{"scores"};

}  // namespace frontend
