/*
 * Runs the clocks of a numbered match, draws its sidebar and describes the two-player game as a
 * `MatchKind` row. Registration ties that row to the controller type; its `set_up` resets the
 * shared globals and lays out the board. From then on `tick` counts both clocks down in those
 * globals once a second and ends the match when one runs out. Drawing reads the clocks and the log
 * from the same globals, but takes the scores and the side to move from a `Standing`, so another
 * position can be drawn with the clocks stopped.
 */
#include "match/numbered_match.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "common/fonts.h"
#include "common/globals.h"
#include "common/layout.h"
#include "common/side_dot.h"
#include "engine/number.h"
#include "match/dialogs.h"
#include "match/hint.h"
#include "match/results.h"
#include "match/undo.h"
#include "numbered/pieces.h"
#include "numbered/setup.h"
#include "numbered/sides.h"

namespace match {
namespace {

constexpr int kMatchMinutes = 20;

struct Text {
  double x, y;
};
constexpr Text kClock{660, 11};
constexpr Text kFirstScore{560, 415};
constexpr Text kSecondScore{735, 415};
constexpr Text kTurnClock{649, 390};
constexpr double kLogX = 620;
constexpr double kLogTop = 100;
constexpr double kLogSpacing = 25;
constexpr int kLogLinesShown = 10;

// Each side's name tag under its score, lit while that side is to move.
constexpr double kSideLabelY = 459;
// Frame numbers in the side label's picture, passed straight to `sprite`, so their order has to
// match the picture's frames.
enum SideLabel { kFirstUnlit, kFirstLit, kSecondUnlit, kSecondLit };

// A clock turns amber as its end nears and red in its last seconds; the last five tick.
struct ClockWarning {
  int amber, red;  // seconds left
};
constexpr ClockWarning kTurnClockWarning{10, 5}, kMatchClockWarning{60, 10};
constexpr int kTickingSeconds = 5;

// Both limits are inclusive and red is tested first, as a red second is also within the amber
// limit. The turn clock is white at 11, amber from 10 and red from 5.
engine::Rgb clock_colour(int seconds_left, ClockWarning warning) {
  constexpr engine::Rgb kCalm = 0xFFFFFF, kAmber = 0xFFB347, kRed = 0xFF5A4F;
  if (seconds_left <= warning.red) return kRed;
  return seconds_left <= warning.amber ? kAmber : kCalm;
}

// The match font, or a smaller size of it when the score would not fit its place beside the
// turn clock. Bold figures run about 0.7 of the size wide, a point or a minus about 0.4.
engine::Font score_font(const std::string& score) {
  using engine::Font;
  // "-12.5" has three figures and two marks: 3 * 0.7 + 2 * 0.4 = 2.9 ems, which fits at up to 104
  // / 2.9, about 35 pixels. The fonts have to stand largest first, because the first that fits is
  // taken; the smallest is the fallback and is not measured.
  constexpr double kPlaceWidth = 104, kFigureWidth = 0.7, kMarkWidth = 0.4;
  double ems = 0;
  for (char c : score) ems += c >= '0' && c <= '9' ? kFigureWidth : kMarkWidth;
  for (Font font : {Font::font0, Font::font0_22, Font::font0_17})
    if (ems * common::face(font).pixel_size <= kPlaceWidth) return font;
  return Font::font0_13;
}

// The columns under the board and the rows beside it, numbered as the move log numbers them.
void draw_board_numbers(engine::Canvas& canvas, int log_origin) {
  // `log_origin` is the number of the first column and of the bottom row. With an origin of 1, `i`
  // = 3 writes a 4 at x 85 + 150 = 235 under the board and at y 419 - 150 = 269 beside it; rows
  // count upwards while y grows downwards.
  constexpr engine::Rgb kOnTheFrame = 0xC8B68F;
  constexpr float kColumnsY = 456, kRowsX = 51, kFirstRowY = 419;
  for (int i = 0; i < board::kColumns; ++i) {
    char digits[8];
    const auto written = std::to_chars(digits, std::end(digits), i + log_origin);
    // `to_chars` writes no closing null, so the length has to come from `written.ptr`.
    const std::string_view number(digits, written.ptr);
    canvas.text(engine::Font::font0_13, number, static_cast<float>(85 + 50 * i), kColumnsY,
                kOnTheFrame);
    canvas.text(engine::Font::font0_13, number, kRowsX, kFirstRowY - static_cast<float>(50 * i),
                kOnTheFrame);
  }
}

constexpr engine::Rgb kTextColour = 0xFFFFFF;
// A clock that does not run, as in the review.
constexpr engine::Rgb kStoppedClockColour = 0x8A97A6;
constexpr std::string_view kNoMatchClock = "--:--", kNoTurnClock = "--";

std::string clock_text(int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minute, second);
  return text;
}

}  // namespace

// Leaves `turn`, `paused` and the turn clock alone, so a kind's `set_up` has to fill its turn
// clock itself, as `set_up_two_player` does. The move count and the log texts are emptied together
// because `on_draw` reads them as a pair.
void reset_match_globals(common::Globals& g) {
  g.no_of_moves = 0;
  g.blue_history.clear();
  g.log_mover.clear();
  g.log_from.clear();
  g.log_to.clear();
  g.minute = kMatchMinutes;
  g.second = 0;
  g.p1_score = 0;
  g.p2_score = 0;
  g.p1_mover_number = g.p1_taken_number = g.p2_mover_number = g.p2_taken_number = 0;
  g.capture_sign = 0;
  g.p1_chips_lost = g.p2_chips_lost = 0;
  g.moves = 0;
}

// The kind's own `place_chips` comes last, when both sides are set up and the board has been
// created.
void lay_out_numbered_match(engine::World& w, void (*place_chips)(engine::World&)) {
  const common::Globals& g = common::globals(w);
  w.set_backdrop(0, w.pictures().backdrop_by_id(g.sidebar_picture));
  w.set_backdrop(1, w.pictures().backdrop_by_id(g.board_picture));
  board::set_up_numbered_second_side(w);
  board::set_up_numbered_first_side(w);
  board::create_board(w, 35, 25, 50);
  place_chips(w);
}

namespace {

// Pointers to members, so `tick` and the drawing reach the seconds through the row without knowing
// which global a kind uses. With a length global given, `full()` returns `turn_time` and the fixed
// length is not used.
constexpr TurnClock kTwoPlayerClock{&common::Globals::turn_clock, &common::Globals::turn_time};

void set_up_two_player(engine::World& w) {
  common::Globals& g = common::globals(w);
  reset_match_globals(g);
  g.turn_clock = g.turn_time;
  lay_out_numbered_match(w, numbered::create_chips);
}

// The move log as drawn: its last ten lines at most, oldest at the top.
struct LogLine {
  int index;  // 1-based line of the log
  double y;
};

std::vector<LogLine> visible_log(int lines) {
  std::vector<LogLine> shown;
  const int first = lines < kLogLinesShown ? 1 : lines - kLogLinesShown + 1;
  for (int k = first; k <= lines; ++k) shown.push_back({k, kLogTop + kLogSpacing * (k - first)});
  return shown;
}

// A draw has no entry, and so no score line of its own; the reason line below still carries both
// scores.
constexpr ResultsKind::ScoreLine kTwoPlayerScoreLines[] = {{kFirstSideWins, kP1Score},
                                                           {kSecondSideWins, kP2Score}};
// The reason and both scores between the result's title and its score line.
constexpr ResultsKind kTwoPlayerResults{.play_again = kPlayAgainMulti,
                                        .back_to_menu = kBackMenuMulti,
                                        .score_lines = kTwoPlayerScoreLines,
                                        .reason = ResultsKind::Reason{136, true}};

constexpr engine::TypeName kTwoPlayerFrozen[] = {numbered::kBlueChip,
                                                 numbered::kRedChip,
                                                 kPauseMulti,
                                                 kGameNull,
                                                 kPlayerTurn2,
                                                 kPlayerTurn1,
                                                 board::kActiveChip,
                                                 numbered::kBlueLight,
                                                 numbered::kRedLight,
                                                 kUndo,
                                                 kRedo,
                                                 kHint};
// The pause list without the banners, the active chip and the two lights.
constexpr engine::TypeName kTwoPlayerFrozenAtEnd[] = {
    numbered::kBlueChip, numbered::kRedChip, kPauseMulti, kGameNull, kUndo, kRedo, kHint};

}  // namespace

// The pairs run first side, then second, and `result_frames` follows `board::Outcome`; swapping
// entries would show the wrong side's banner or result. Fields left out keep their defaults: the
// turn passes at the hand-over check and no computer plays the second side. Designated
// initialisers must stay in the struct's declaration order to compile.
const MatchKind kTwoPlayerNumbered{
    .controller = kGameNull,
    .first = &numbered::kBlue,
    .second = &numbered::kRed,
    .set_up = set_up_two_player,
    .turn_clock = &kTwoPlayerClock,
    .result_frames = {kFirstSideWins, kSecondSideWins, kDraw},
    .results = &kTwoPlayerResults,
    .banners = {kPlayerTurn1, kPlayerTurn2},
    .banner_pictures = {},
    .end_turn = kEndTurn,
    .end_turn_at = {{{560, 385}, {736, 385}}},
    .end_turn_frees_at_once = true,
    .frozen = kTwoPlayerFrozen,
    .frozen_at_end = kTwoPlayerFrozenAtEnd,
};

// One second of the match. The timer is set again at the end even while paused, so counting picks
// up by itself once `paused` is back to 0, and paused seconds cost neither side time.
void NumberedMatch::tick() {
  common::Globals& g = common::globals(world());
  // A reference into the globals, so the decrement below is what the drawing shows.
  int& turn_clock = g.*kind().turn_clock->seconds;
  world().debug("tick ", clock_text(g.minute, g.second), " turn clock ", turn_clock);
  if (g.paused == 0) {
    // Tested before counting down, so 0:00 stays on screen for a second: from 20:00, 1200 unpaused
    // ticks reach zero and the next one ends the match.
    if (g.minute == 0 && g.second == 0) {
      // Out of time: equal scores go to the second side.
      const bool first_leads = g.p1_score > g.p2_score;
      using Why = Ending::Why;
      // `first_leads` is a strict comparison, so a tie falls to the second side with a reason of
      // its own. The side in the `Ending` is the winner here, unlike for the turn clock below.
      end_with(first_leads ? board::Outcome::first_side_wins : board::Outcome::second_side_wins,
               {g.p1_score == g.p2_score ? Why::time_up_tie : Why::time_up, first_leads ? 0 : 1});
      // Keeps the following ticks from ending the match a second time, since the timer goes on
      // running.
      g.paused = 1;
    } else {
      // Borrows a minute: 20:00 becomes 19:59.
      if (g.second == 0) {
        g.second = 59;
        --g.minute;
      } else {
        --g.second;
      }
      const int match_seconds = g.minute * 60 + g.second;
      // The match clock has already been counted down here but the turn clock has not, hence the -
      // 1. The turn clock thus sounds as it reaches 5, 4, 3, 2 and 1; the test for more than 1
      // keeps the second that ends the turn silent.
      if (turn_clock > 1 && std::min(turn_clock - 1, match_seconds) <= kTickingSeconds)
        world().play_sound("snd_tick");
      // The step from 1 to 0 is what loses the match, so a turn has to start with at least one
      // second for this clock to end it.
      if (--turn_clock == 0) {
        const board::Side& mover = side_to_move(kind(), g.turn);
        // The outcome goes to the other side, while the `Ending` names the mover, whose time ran
        // out.
        end_with(&mover == kind().first ? board::Outcome::second_side_wins
                                        : board::Outcome::first_side_wins,
                 {Ending::Why::turn_clock, index_of(mover)});
        g.paused = 1;
      }
    }
  }
  set_timer(kTick, kOneSecond);
}

// Clears `hands_over` on all the mover's chips, so none carries it past the end of the turn. The
// cast is unchecked: a kind run by this controller must have sides whose `chip_type` is a
// `NumberedChip`.
void NumberedMatch::on_end_turn(const board::Side& mover) {
  for (engine::Entity* e : world().list(mover.chip_type))
    static_cast<numbered::NumberedChip&>(*e).hands_over = false;
}

void NumberedMatch::on_draw(engine::Canvas& canvas) {
  const common::Globals& g = common::globals(world());
  draw_standing(canvas, standing(), true);
  // The smaller of the two counts, so that the index below stays inside `blue_history` even if
  // they differ.
  const int lines = std::min(g.no_of_moves, static_cast<int>(g.blue_history.size()));
  for (const LogLine& line : visible_log(lines))
    canvas.text(engine::Font::font2, g.blue_history[static_cast<size_t>(line.index - 1)],
                static_cast<float>(kLogX), static_cast<float>(line.y), kTextColour);
}

// The scores and the side to move come from `standing`, the clock times from the globals. With
// `clocks_run` false both clocks show dashes in grey, whatever the globals hold.
void NumberedMatch::draw_standing(engine::Canvas& canvas, const Standing& standing,
                                  bool clocks_run) {
  const common::Globals& g = common::globals(world());
  using engine::Font;
  // Looked up at the first drawing and then kept, so later frames skip the search by name.
  if (side_label_picture_ == engine::kNoPicture) side_label_picture_ = world().picture(side_label_);
  const bool first_to_move = standing.first_to_move;
  canvas.sprite(side_label_picture_, first_to_move ? kFirstLit : kFirstUnlit,
                static_cast<float>(kFirstScore.x), kSideLabelY);
  canvas.sprite(side_label_picture_, first_to_move ? kSecondUnlit : kSecondLit,
                static_cast<float>(kSecondScore.x), kSideLabelY);
  // Each tag's dot, lit with it; 41 left of the tag's centre.
  constexpr double kDotLeft = 41, kUnlitDot = 0.55;
  // The dot's picture comes from the side's `man_picture` global, read at each drawing, so it
  // follows the pieces in use. The first dot stands at x 560 - 41 = 519, the second at 735 - 41 =
  // 694.
  common::draw_side_dot(canvas, world(), kFirstScore.x - kDotLeft, kSideLabelY,
                        g.*kind().first->man_picture.id, first_to_move ? 1 : kUnlitDot);
  common::draw_side_dot(canvas, world(), kSecondScore.x - kDotLeft, kSideLabelY,
                        g.*kind().second->man_picture.id, first_to_move ? kUnlitDot : 1);
  // A clock that does not run shows no time, greyed.
  auto clock = [&](std::string_view running, std::string_view stopped, Text at, int seconds_left,
                   ClockWarning warning) {
    canvas.text(Font::font0, clocks_run ? running : stopped, static_cast<float>(at.x),
                static_cast<float>(at.y),
                clocks_run ? clock_colour(seconds_left, warning) : kStoppedClockColour);
  };
  clock(
      match_clock_.of({g.minute, g.second},
                      [](std::pair<int, int> left) { return clock_text(left.first, left.second); }),
      kNoMatchClock, kClock, g.minute * 60 + g.second, kMatchClockWarning);
  for (size_t side = 0; side < 2; ++side) {
    const std::string& shown = score_texts_[side].of(
        standing.score[side], [](engine::Fraction score) { return engine::format_number(score); });
    const Font font = score_font(shown);
    const Text at = side == 0 ? kFirstScore : kSecondScore;
    // A smaller size stands on the same middle line.
    const double lower =
        (common::face(Font::font0).pixel_size - common::face(font).pixel_size) / 2.0;
    // Half the difference in size moves the text down: were the full size 30 pixels and the chosen
    // one 22, it would stand 4 lower.
    canvas.text(font, shown, static_cast<float>(at.x), static_cast<float>(at.y + lower),
                kTextColour);
  }
  const int turn_seconds = g.*kind().turn_clock->seconds;
  clock(turn_clock_.of(turn_seconds, [](int seconds) { return std::to_string(seconds); }),
        kNoTurnClock, kTurnClock, turn_seconds, kTurnClockWarning);
  // The first side's origin numbers the board for both sides.
  draw_board_numbers(canvas, kind().first->log_origin);
}

// The button only passes the press on; the controller decides what it does. If the match object is
// not a `Controller`, the press has no effect.
void EndTurn::act() {
  if (auto* controller = dynamic_cast<Controller*>(board::match(world())))
    controller->end_turn_pressed();
}

// The controller gets the address of its row, which works because the row is a global that lasts
// as long as the program. The banners are plain entities with no behaviour of their own, while the
// end-turn button needs its own type for `act`.
void register_numbered_match(engine::World& world) {
  world.add_type<NumberedMatch>(kGameNull, "", 0, &kTwoPlayerNumbered, "side_label");
  world.add_type<engine::Entity>(kPlayerTurn1, "player_turn1", common::kBannerDepth);
  world.add_type<engine::Entity>(kPlayerTurn2, "player_turn2", common::kBannerDepth);
  world.add_type<EndTurn>(kEndTurn, "end_turn", common::kBannerDepth);
}

}  // namespace match
