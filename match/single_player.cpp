/*
 * Sets up the numbered match against the computer and decides what happens when it ends.
 * kSinglePlayerNumbered gathers the tables and callbacks that NumberedMatch works from, with the
 * player as first side and the computer as second. An ending passes through end_next_frame, which
 * either leaves the result to NumberedMatch or first arms kTopFiveTimer. In that case on_timer
 * calls enter_top_five, which then arms the ordinary win timer, so both paths end at the same
 * result. Scores and top-five lists live in the globals, while the help that bars an entry lives
 * in the match's undo history.
 */
#include "match/single_player.h"

#include <ctime>
#include <string>

#include "common/chips.h"
#include "common/globals.h"
#include "match/dialogs.h"
#include "match/hint.h"
#include "match/results.h"
#include "match/top_five.h"
#include "match/undo.h"
#include "opponent/board.h"
#include "opponent/bot_control.h"
#include "opponent/sides.h"

namespace match {
namespace {

using common::Globals;

// The local day, as the top five shows it.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Room for ten characters such as 2031-04-09 and the closing zero.
  char text[16] = "";
  // Either failure gives an empty date, and the score is still entered with it.
  if (!localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0)
    return "";
  return text;
}

// The opening buttons fill the clock; the controller leaves it.
constexpr TurnClock kSinglePlayerClock{&Globals::single_turn_clock, nullptr, kFullTurn};

// The reset comes first so that the values set after it stand. The bot control is created last,
// when the chips it plays with are laid out.
void set_up_single_player(engine::World& w) {
  Globals& g = common::globals(w);
  reset_match_globals(g);
  g.bot_capturing_chip = engine::kNoEntity;
  g.chip = engine::kNoEntity;
  lay_out_numbered_match(w, opponent::create_chips_bot);
  w.create(opponent::kBotControl, 0, 0);
}

// Pairs each winning result with the score global of the side that won; a draw has no score line.
constexpr ResultsKind::ScoreLine kSinglePlayerScoreLines[] = {{kPlayerWins, kP1Score},
                                                              {kComputerWins, kP2Score}};
constexpr ResultsKind kSinglePlayerResults{.play_again = kPlayAgainSingle,
                                           .back_to_menu = kBackMenuSingle,
                                           .score_lines = kSinglePlayerScoreLines,
                                           .reason = ResultsKind::Reason{136, true},
                                           .against_computer = true};

constexpr engine::TypeName kFrozen[] = {opponent::kBlueChipBot,
                                        opponent::kRedChipBot,
                                        kPauseSingle,
                                        kGameNullBot,
                                        kPlayerTurn2,
                                        kPlayerTurn1,
                                        board::kActiveChip,
                                        opponent::kBlueLightBot,
                                        opponent::kRedLightBot,
                                        opponent::kRedLightEatBot,
                                        kUndo,
                                        kRedo,
                                        kHint};
// Shorter than kFrozen: the turn banners, the active chip and the lights are left out, while the
// chips, the controller and the pause, undo, redo and hint buttons are in both lists.
constexpr engine::TypeName kFrozenAtEnd[] = {
    opponent::kBlueChipBot, opponent::kRedChipBot, kPauseSingle, kGameNullBot, kUndo, kRedo, kHint};

// A new match with a full turn clock: the pause menu's restart and the results' play again.
void play_again(engine::World& world) {
  // Filled before the restart, so the new match does not begin with what the last turn left on the
  // clock.
  common::globals(world).single_turn_clock = kFullTurn;
  world.restart_screen();
}

// Guarded like every result's buttons: the result must be seen before it is pressed away.
const common::ButtonDef kResultButtons[] = {
    {.type = kPlayAgainSingle, .action = play_again, .guard_frames = common::kAnswerGuardFrames},
    {.type = kBackMenuSingle, .screen = "rm_menu", .guard_frames = common::kAnswerGuardFrames},
};

}  // namespace

// Holds pointers to the constants above, so those must keep static lifetime. The order of the
// sides matters: first_side_wins means the player has won only because kPlayer is first, and the
// banners follow the same order.
const MatchKind kSinglePlayerNumbered{
    .controller = kGameNullBot,
    .first = &opponent::kPlayer,
    .second = &opponent::kComputer,
    .set_up = set_up_single_player,
    .turn_clock = &kSinglePlayerClock,
    .result_frames = {kPlayerWins, kComputerWins, kDraw},
    .results = &kSinglePlayerResults,
    .banners = {kPlayerTurn1, kPlayerTurn2},
    .banner_pictures = {"player_turn1_single", "player_turn2_single"},
    .end_turn = kEndTurnBot,
    .end_turn_at = {{{560, 385}, {736, 385}}},
    .end_turn_frees_at_once = false,
    .frozen = kFrozen,
    .frozen_at_end = kFrozenAtEnd,
    .opponent = &opponent::kNumberedOpponent,
};

const common::ButtonDef kRestartButton{kRestart, play_again};

// kTopFiveTimer is handled here alone and never reaches NumberedMatch. Every other timer goes to
// the base first, and a result timer may then add the help line.
void SinglePlayerMatch::on_timer(int index) {
  if (index == kTopFiveTimer) return enter_top_five();
  NumberedMatch::on_timer(index);
  const bool shows_result =
      index == kFirstSideWinsTimer || index == kSecondSideWinsTimer || index == kDrawTimer;
  // Comes after the base has handled the result timer, so the line joins a result rather than
  // preceding it.
  if (shows_result && history().help.any()) show_help_line(world(), history().help);
}

void SinglePlayerMatch::end_next_frame(board::Outcome outcome) {
  // Tells a win by capturing every chip from a win on other grounds, which enters no top five.
  const bool took_the_last_chip = common::globals(world()).p2_chips_lost >= common::kChipsPerSide;
  if (outcome == board::Outcome::first_side_wins && took_the_last_chip && !history().help.any())
    set_timer(kTopFiveTimer, 1);
  else
    NumberedMatch::end_next_frame(outcome);
}

// Works on a copy of the five scores, which the globals keep as separate members reached through
// kTopFive. Level and date are arrays and are changed in place. All three take the same place, so
// a row's score, level and date stay together.
void SinglePlayerMatch::enter_top_five() {
  Globals& g = common::globals(world());
  // Set even when the score turns out to enter nowhere.
  g.newscore = g.p1_score;
  TopFive list;
  for (size_t i = 0; i < list.size(); ++i) list[i] = g.*common::kTopFive[i];
  // With 90, 70, 50, 30, 10 and a new 70, the first entry beaten is 50, so the place is 2 and the
  // list becomes 90, 70, 70, 50, 30.
  if (const std::optional<std::size_t> place = entry_place(list, g.newscore)) {
    insert_entry(list, *place, g.newscore);
    insert_entry(g.top_five_level, *place, g.difficulty);
    insert_entry(g.top_five_date, *place, today());
  }
  for (size_t i = 0; i < list.size(); ++i) g.*common::kTopFive[i] = list[i];
  // The result was held back for the entry, as end_next_frame armed only the top-five timer;
  // without this line the win would never be shown.
  set_timer(kFirstSideWinsTimer, 1);
}

// Supplies the types behind the controller and end_turn names in kSinglePlayerNumbered, and the
// result's two buttons.
void register_single_player_match(engine::World& world) {
  world.add_type<SinglePlayerMatch>(kGameNullBot, "", 0);
  world.add_type<EndTurn>(kEndTurnBot, "end_turn_bot", common::kBannerDepth);
  common::add_buttons(world, kResultButtons, kOverlayDepth);
}

}  // namespace match
