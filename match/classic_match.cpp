/*
 * Describes the two classic matches as MatchKind data for the shared Controller and draws the
 * standing that goes with them. The Controller runs a kind's set_up when it is created,
 * before_turn when a banner ends, and reads the other fields as the match goes on. Both matches
 * use the same ClassicMatch class, so their differences in play lie in the two kinds.
 * register_classic_match ties each controller type to its kind.
 */
#include "match/classic_match.h"

#include <string>

#include "board/board.h"
#include "classic/pieces.h"
#include "classic/setup.h"
#include "classic/sides.h"
#include "common/globals.h"
#include "common/layout.h"
#include "engine/cached_text.h"
#include "match/controller.h"
#include "match/dialogs.h"
#include "match/hint.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "match/undo.h"
#include "opponent/bot_control.h"
#include "opponent/classic_board.h"
#include "opponent/sides.h"

namespace match {
namespace {

using common::Globals;

// The chips each side has taken, left-aligned: player 1's on the left, player 2's on the right.
constexpr Point kFirstCount{76, 268};
constexpr Point kSecondCount{700, 268};

// The colour indicators; the side to move has a gold ring around its own.
constexpr Point kIndicators[] = {{84, 110}, {702, 110}};

// The reason under the title; classic dama keeps no scores.
constexpr ResultsKind kTwoPlayerClassicResults{.play_again = kPlayAgainMultiDama,
                                               .back_to_menu = kBackMenuMultiDama,
                                               .score_lines = {},
                                               .result_picture = "result_dama",
                                               .reason = ResultsKind::Reason{196, false}};
// Differs from the two-player results in its two buttons and in against_computer; the reason
// stands at the same height.
constexpr ResultsKind kSinglePlayerClassicResults{.play_again = kPlayAgainSingleDama,
                                                  .back_to_menu = kBackMenuSingleDama,
                                                  .score_lines = {},
                                                  .result_picture = "result_dama",
                                                  .reason = ResultsKind::Reason{196, false},
                                                  .against_computer = true};

constexpr engine::TypeName kTwoPlayerClassicFrozen[] = {classic::kBlackChip,
                                                        classic::kBlackLight,
                                                        classic::kWhiteChip,
                                                        classic::kWhiteLight,
                                                        kPauseMultiDama,
                                                        kNullDama,
                                                        kPlayerTurn2,
                                                        kPlayerTurn1,
                                                        board::kActiveChip,
                                                        kUndo,
                                                        kRedo,
                                                        kHint};
// Controller::freeze_at_end deactivates these types one by one. The turn banners are in the longer
// list but not here, because the end of a match destroys them instead.
constexpr engine::TypeName kTwoPlayerClassicFrozenAtEnd[] = {
    classic::kBlackChip, classic::kWhiteChip, kPauseMultiDama, kNullDama, kUndo, kRedo, kHint};

// Types are listed singly, so the computer match needs its own chip and light types here rather
// than the classic ones. A new piece type for this match has to be added by hand.
constexpr engine::TypeName kSinglePlayerClassicFrozen[] = {opponent::kBlackChipBot,
                                                           opponent::kBlackLightBot,
                                                           opponent::kWhiteChipBot,
                                                           opponent::kWhiteLightBot,
                                                           kPauseSingleDama,
                                                           kNullDamaBot,
                                                           kPlayerTurn1,
                                                           kPlayerTurn2,
                                                           board::kActiveChip,
                                                           opponent::kWhiteLightEatBot,
                                                           kUndo,
                                                           kRedo,
                                                           kHint};
// The counterpart of kTwoPlayerClassicFrozenAtEnd, with this match's own chips, pause button and
// controller.
constexpr engine::TypeName kSinglePlayerClassicFrozenAtEnd[] = {opponent::kBlackChipBot,
                                                                opponent::kWhiteChipBot,
                                                                kPauseSingleDama,
                                                                kNullDamaBot,
                                                                kUndo,
                                                                kRedo,
                                                                kHint};

// The opponent stands on the screen from the match's start, once.
void set_up_single_player_classic(engine::World& w) {
  // Cleared before the layout, so that no capturing chip of an earlier match is still on record
  // when this one starts.
  common::globals(w).bot_capturing_chip = engine::kNoEntity;
  // The chips must be standing when set_up returns, because Controller::on_create reads its
  // position off the board right after.
  classic::lay_out_classic_match(w, opponent::create_chips_dama_bot);
  w.create(opponent::kBotDamaControl, 0, 0);
}

// The computer's chips know nothing of compulsory capture: only the player's are scanned.
void scan_the_players_chips(engine::World& w, const board::Side& side) {
  // The Controller calls this for whichever side is about to move, so the computer's side has to
  // be passed over here.
  if (!side.computer) classic::compulsory_capture_scan(w, side);
}

}  // namespace

// With after_banner, pass_turn only notes the next side; end_banner then runs the capture scan for
// it and changes the turn. The scan thus comes before the side can move. A null turn_clock means
// no tick timer is set, and without an end_turn type no button is made or removed. The result
// frames are indexed by board::Outcome, so they must stay in the order first side, second side,
// draw. The banner frames are pointers to members, read when a banner is shown, so they give the
// colours held at that moment.
const MatchKind kTwoPlayerClassic{
    .controller = kNullDama,
    .first = &classic::kBlack,
    .second = &classic::kWhite,
    .set_up = classic::set_up_classic_match,
    .turn_clock = nullptr,
    .result_frames = {kFirstSideWins, kSecondSideWins, kDraw},
    .results = &kTwoPlayerClassicResults,
    .banners = {kPlayerTurn1, kPlayerTurn2},
    .banner_pictures = {"player_turn1_dama", "player_turn2_dama"},
    .end_turn = std::nullopt,
    .end_turn_at = {},
    .end_turn_frees_at_once = false,
    .frozen = kTwoPlayerClassicFrozen,
    .frozen_at_end = kTwoPlayerClassicFrozenAtEnd,
    .turn_passes = TurnPasses::after_banner,
    .before_turn = classic::compulsory_capture_scan,
    .banner_frames = {&Globals::chip_color1, &Globals::chip_color2},
};

// Here the second side is the computer, which ask_computer wakes when its banner ends. Because
// end_turn_checks_next_side is set, a press of the end-turn button goes straight to
// check_moves_of: the next side either gets its banner or, having no move, loses. That path
// returns before end_turn_frees_at_once is looked at. The button stands at x 70 in the first
// side's turn and at x 703 in the second's.
const MatchKind kSinglePlayerClassic{
    .controller = kNullDamaBot,
    .first = &opponent::kDamaPlayer,
    .second = &opponent::kDamaComputer,
    .set_up = set_up_single_player_classic,
    .turn_clock = nullptr,
    .result_frames = {kPlayerWins, kComputerWins, kDraw},
    .results = &kSinglePlayerClassicResults,
    .banners = {kPlayerTurn1, kPlayerTurn2},
    .banner_pictures = {"player_turn1_single_dama", "player_turn2_single_dama"},
    .end_turn = kEndTurnDamaGameBot,
    .end_turn_at = {{{70, 165}, {703, 165}}},
    .end_turn_frees_at_once = false,
    .frozen = kSinglePlayerClassicFrozen,
    .frozen_at_end = kSinglePlayerClassicFrozenAtEnd,
    .turn_passes = TurnPasses::after_banner,
    .before_turn = scan_the_players_chips,
    .banner_frames = {&Globals::chip_color1, &Globals::chip_color2},
    .opponent = &opponent::kClassicOpponent,
    .end_turn_checks_next_side = true,
};

namespace {

// Shared by the play-again button and the pause menu's restart, so both begin a new match in the
// same way.
void restart_match(engine::World& world) { world.restart_screen(); }

// Play again and restart keep the colours chosen; back to menu leaves for the main menu.
const common::ButtonDef kSinglePlayerResultButtons[] = {
    {kPlayAgainSingleDama, restart_match},
    {kBackMenuSingleDama, nullptr, "rm_menu"},
};

// Adds only drawing to the Controller; the flow of the match is inherited unchanged. Which match
// it plays depends on the kind handed over at registration.
class ClassicMatch : public Controller {
 public:
  using Controller::Controller;
  // Draws the live standing, taken from the globals. Since draw_standing gets its standing as an
  // argument, it can equally draw one that standing_at has worked out from a position. The last
  // argument has no effect here, as the classic matches have no clock.
  void on_draw(engine::Canvas& canvas) override { draw_standing(canvas, standing(), true); }
  void draw_standing(engine::Canvas& canvas, const Standing& standing,
                     bool /*clocks_run*/) override;

 private:
  engine::CachedText<int> counts_[2];  // the first count, then the second
};

void ClassicMatch::draw_standing(engine::Canvas& canvas, const Standing& standing,
                                 bool /*clocks_run*/) {
  // `place` picks both the count and its cached text, so each side keeps its own. With 3 chips
  // taken by the first side, count(0, kFirstCount) draws "3" at 76, 268.
  auto count = [&](size_t place, Point at) {
    const std::string& shown =
        counts_[place].of(standing.taken[place], [](int taken) { return std::to_string(taken); });
    canvas.text(engine::Font::font0, shown, static_cast<float>(at.x), static_cast<float>(at.y),
                0xFFFFFF, engine::Align::left);
  };
  count(0, kFirstCount);
  count(1, kSecondCount);
  // It follows the banner: a turn that passes after its banner already shows as the next one's.
  const Point ring = kIndicators[standing.first_to_move ? 0 : 1];
  canvas.sprite(world().picture("turn_ring"), 0, static_cast<float>(ring.x),
                static_cast<float>(ring.y));
}

}  // namespace

// Stands outside the unnamed namespaces, like the two kinds, because the header declares it extern
// for other code to use.
const common::ButtonDef kRestartDamaButton{kRestartDama, restart_match};

void register_classic_match(engine::World& world) {
  // The kinds are passed by address and not copied here; as namespace-scope constants they last as
  // long as the program.
  world.add_type<ClassicMatch>(kNullDama, "", 0, &kTwoPlayerClassic);
  world.add_type<ClassicMatch>(kNullDamaBot, "", 0, &kSinglePlayerClassic);
  // Only the match against the computer names an end-turn type, so only one is registered.
  world.add_type<EndTurn>(kEndTurnDamaGameBot, "end_turn_dama_game_bot", common::kBannerDepth);
  common::add_buttons(world, kSinglePlayerResultButtons, kOverlayDepth);
}

}  // namespace match
