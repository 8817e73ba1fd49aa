#include <initializer_list>

#include "board/square_numbers.h"
#include "classic/colours.h"
#include "common/layout.h"
#include "frontend/names.h"
#include "frontend/register.h"
#include "match/classic_match.h"
#include "match/dialogs.h"
#include "match/hint.h"
#include "match/move_list.h"
#include "match/numbered_match.h"
#include "match/single_player.h"
#include "match/undo.h"

namespace frontend {
namespace {

// A choice on a theme sub-screen: its display, with the buttons stepping it down and up
// `spread` to its left and right.
struct ChoiceRow {
  engine::TypeName previous, display, next;
  double x, y, spread;
};

// A theme sub-screen: its choices, Done under them and the way back.
engine::ScreenDef theme_screen(const char* name, const char* backdrop,
                               std::initializer_list<ChoiceRow> rows) {
  engine::ScreenDef screen{name, backdrop, "", {}};
  for (const ChoiceRow& row : rows) {
    screen.entities.push_back({row.previous, row.x - row.spread, row.y});
    screen.entities.push_back({row.display, row.x, row.y});
    screen.entities.push_back({row.next, row.x + row.spread, row.y});
  }
  screen.entities.push_back({kDone, kMidX, 425});
  screen.entities.push_back({kBackThemeChanger, 40, 40});
  return screen;
}

// The way back stands top left; where the screen it leads to has its own way back there, top
// right, where the panels over the menu and the settings have theirs.
constexpr double kSecondBackX = 752, kSecondBackY = 32;

// The matches' tools: in a numbered match on the line of the log's heading, in a classic one in
// the bottom player's sidebar.
constexpr double kNumberedToolsY = 72, kNumberedMoveListX = 640;
struct Place {
  double x, y;
};
constexpr Place kClassicMoveList{84, 372};
// Undo, redo and hint in a row under the player's ring, clear of the end-turn button that stands
// between them against the computer.
constexpr double kClassicHistoryY = 207;

// Every screen: its two backdrop layers and its entities in creation order. No button stands
// where the button that leads to its screen stood, so that a double click goes one screen on.
const engine::ScreenDef kScreens[] = {
    {kStartScreen, "bg_splash", "", {{kSplashNull, 0, 0}}},
    {"rm_home", "bg_home", "", {{kLogo, kMidX, 170}, {kHomePlay, kMidX, 440}}},
    {"rm_menu",
     "bg_menu",
     "",
     // Two columns wide apart, so that the buttons that lead here stand clear of them: the home
     // screen's Play, the answers in the middle and the results' Main menu on the right.
     {{kSinglePlayer, 210, 130},
      {kMultiPlayer, 590, 130},
      {kSettings, 210, 240},
      {kLeaderboards, 590, 240},
      {kTuts, 210, 350},
      {kEndGame, 590, 350},
      // Between the bottom row's buttons, where nothing that leads here stands.
      {kContinueMatch, kMidX, 350}}},
    {"rm_difficulty",
     "bg_difficulty",
     "",
     // Below the menu's One player, and clear of the next screens' buttons: the match's pause
     // top right, the colour panels above the classic row and their way back.
     {{kEasy, 145, 270},
      {kMedium, 315, 270},
      {kHard, 485, 270},
      {kExpert, 655, 270},
      {kClassicDamaSingle, 280, 400},
      {kClassicDamaExpert, 520, 400},
      {kBack, 40, 40}}},
    {"rm_settings",
     "bg_settings",
     "",
     {{kSnd, 520, 180},
      {kMusic, 520, 250},
      {kRemember, 520, 320},
      {kLanguage, kMidX, 392},
      {kThemeChanger, 290, 445},
      {kCredits, 510, 445},
      {kBack, 40, 40}}},
    {"rm_theme_changer",
     "bg_theme_changer",
     "",
     {{kGameChip, kMidX, 170},
      {kGameBoard, kMidX, 230},
      {kGameBackground, kMidX, 290},
      {kClearContrast, 520, 362},
      {kBackSettings, kSecondBackX, kSecondBackY}}},
    // Player 1's chip set beside player 2's.
    theme_screen("rm_game_chips", "bg_game_chips",
                 {{kChip1Decre, kChip1Choices, kChip1Incre, 220, 262, 125},
                  {kChip2Decre, kChip2Choices, kChip2Incre, 580, 262, 125}}),
    theme_screen("rm_game_board", "bg_game_board",
                 {{kBoardDecre, kBoardChoices, kBoardIncre, kMidX, 260, 185}}),
    theme_screen("rm_game_background", "bg_game_background",
                 {{kSidebarDecre, kSidebarChoices, kSidebarIncre, kMidX, 260, 185}}),
    {"rm_multi_choice",
     "bg_multi_choice",
     "",
     {{kClassic, kMidX, 270},
      {kCustomize, kMidX, 330},
      {kClassicDamaMulti, kMidX, 390},
      {kBack, 40, 40}}},
    {"rm_customize",
     "bg_customize",
     "",
     {{kValues, 0, 0},
      {kDecre, 265, 298},
      {kIncre, 555, 298},
      {kChipNext, 141, 383},
      {kOpeNext, 693, 383},
      {kStart, kMidX, 445},
      {kBackCustomize, kSecondBackX, kSecondBackY}}},
    // The controller sets its backdrops from the theme.
    {"rm_game",
     "",
     "",
     {{match::kGameNull, 0, 0},
      {match::kPauseMulti, 770, 28},
      {match::kUndo, 680, 72},
      {match::kRedo, 716, 72},
      {match::kHint, 752, 72},
      {board::kSquareNumbers, 0, 0},
      {match::kMoveList, kNumberedMoveListX, kNumberedToolsY}}},
    {"rm_dama_game_chips_choice_multi",
     "bg_dama_choice_multi",
     "",
     {{kDamaChipChoice1Multi, 230, 260},
      {kDamaChipChoice2Multi, 570, 260},
      {kBackDamaMulti, kSecondBackX, kSecondBackY}}},
    {"rm_dama_game1",
     "bg_dama_game_multi",
     "",
     {{match::kNullDama, 0, 0},
      {classic::kChipColour1, 84, 110},
      {classic::kChipColour2, 702, 110},
      {match::kPauseMultiDama, 770, 28},
      {match::kUndo, 44, kClassicHistoryY},
      {match::kRedo, 84, kClassicHistoryY},
      {match::kHint, 124, kClassicHistoryY},
      {board::kSquareNumbers, 0, 0},
      {match::kMoveList, kClassicMoveList.x, kClassicMoveList.y}}},
    {"rm_game2",
     "",
     "",
     {{match::kGameNullBot, 0, 0},
      {match::kPauseSingle, 770, 28},
      {match::kUndo, 680, 72},
      {match::kRedo, 716, 72},
      {match::kHint, 752, 72},
      {board::kSquareNumbers, 0, 0},
      {match::kMoveList, kNumberedMoveListX, kNumberedToolsY}}},
    {"rm_dama_game_chips_choice_single",
     "bg_dama_choice_single",
     "",
     {{kDamaChipChoice1Single, 230, 260},
      {kDamaChipChoice2Single, 570, 260},
      {kBackDamaSingle, kSecondBackX, kSecondBackY}}},
    {"rm_dama_game2",
     "bg_dama_game_single",
     "",
     {{match::kNullDamaBot, 0, 0},
      {classic::kChipColour1, 84, 110},
      {classic::kChipColour2, 702, 110},
      {match::kPauseSingleDama, 770, 28},
      {match::kUndo, 44, kClassicHistoryY},
      {match::kRedo, 84, kClassicHistoryY},
      {match::kHint, 124, kClassicHistoryY},
      {board::kSquareNumbers, 0, 0},
      {match::kMoveList, kClassicMoveList.x, kClassicMoveList.y}}},
};

}  // namespace

void add_screens(engine::World& world) {
  for (const engine::ScreenDef& screen : kScreens) world.add_screen(screen);
}

}  // namespace frontend
