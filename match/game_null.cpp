/*
 * Runs the two-player numbered match from one entity's timers: a one-second tick lowers the match
 * and turn clocks, while a hand-over check passes the turn, shows a banner and lets it end. The
 * match state is kept in game::Globals, where turn is 1 for the first side and 0 for the second.
 * With paused at 1 both clocks hold and an end-turn press does nothing. Endings go through timers
 * to end_match, which freezes the match and shows the results. Drawing only reads the globals.
 */
#include "match/game_null.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "engine/number.h"
#include "game/globals.h"
#include "match/results.h"
#include "numbered/controller.h"
#include "numbered/movegen.h"
#include "numbered/pieces.h"
#include "numbered/setup.h"

namespace match {
namespace {

constexpr double kMidX = engine::kScreenWidth / 2.0;
constexpr double kMidY = engine::kScreenHeight / 2.0;
constexpr int kBannerFrames = 30;
constexpr int kMatchMinutes = 20;
constexpr int kBannerDepth = -20;

using numbered::kOneSecond;
using enum numbered::ControllerTimer;

// Where each side's end-turn button stands, under its score.
constexpr double kEndTurnY = 385;
constexpr double kFirstEndTurnX = 560;
constexpr double kSecondEndTurnX = 736;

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
enum SideLabel { kFirstUnlit, kFirstLit, kSecondUnlit, kSecondLit };

// Pads both numbers to two digits, so 9 and 5 give 09:05. snprintf cuts a text that would not fit
// the buffer.
std::string clock_text(int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minute, second);
  return text;
}

// Null when there is no controller. The static_cast checks nothing, so whatever is registered
// under kController must be a GameNull.
GameNull* controller(engine::World& world) {
  return static_cast<GameNull*>(world.first(numbered::kController));
}

// Sets neither the turn nor the pause flag; on_create clears the flag itself. The turn clock
// starts full from g.timer.
void reset_match_globals(game::Globals& g) {
  g.no_of_moves = 0;
  g.blue_history.clear();
  g.str_name.clear();
  g.str_from.clear();
  g.str_to.clear();
  g.time = g.timer;
  g.minute = kMatchMinutes;
  g.second = 0;
  g.p1_score = 0;
  g.p2_score = 0;
  g.first_num = g.second_num = g.first_num1 = g.second_num1 = 0;
  g.operator_use = 0;
  g.p1_chip_eaten = g.p2_chip_eaten = 0;
  g.moves = 0;
}

void remove_banners(engine::World& world) {
  world.destroy_all("player_turn1");
  world.destroy_all("player_turn2");
}

void remove_moves_and_banners(engine::World& world) {
  for (const char* type : {"blue_light", "red_light", "active_chip", "end_turn"})
    world.destroy_all(type);
  remove_banners(world);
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

}  // namespace

void GameNull::on_create() {
  engine::World& w = world();
  game::Globals& g = game::globals(w);
  reset_match_globals(g);
  w.set_backdrop(0, w.pictures().backdrop_by_id(g.sidebar));
  w.set_backdrop(1, w.pictures().backdrop_by_id(g.board));
  board::global_game1(w);
  board::global_game(w);
  board::create_board(w, 35, 25, 50);
  numbered::create_chips(w);
  // One frame, not a second, so the match clock goes from 20:00 to 19:59 almost at once.
  set_timer(kTick, 1);
  g.paused = 0;
}

void GameNull::on_timer(int index) {
  switch (index) {
    case kTick:
      return tick();
    case kFirstSideWinsTimer:
      return end_match(kFirstSideWins);
    case kSecondSideWinsTimer:
      return end_match(kSecondSideWins);
    case kDrawTimer:
      return end_match(kDraw);
    case kEndTurnButtonTimer:
      return show_end_turn();
    case kHandOverTimer:
      return hand_over();
    case kFirstBannerTimer:
      return show_banner("player_turn1", 1);
    case kSecondBannerTimer:
      return show_banner("player_turn2", 0);
    case kBannerEndTimer:
      return end_banner();
    default:
      return;
  }
}

// The match clock is tested before it is lowered, so 00:00 stays up for a second before the match
// ends, while the turn clock ends it in the very tick that reaches 0. g.time must start at 1 or
// more, since the test is for exactly 0. The tick arms itself again even while paused is 1, so
// counting goes on once that is cleared.
void GameNull::tick() {
  game::Globals& g = game::globals(world());
  world().debug("tick ", clock_text(g.minute, g.second), " turn clock ", g.time);
  if (g.paused == 0) {
    if (g.minute == 0 && g.second == 0) {
      // Out of time: equal scores go to the second side.
      set_timer(g.p1_score > g.p2_score ? kFirstSideWinsTimer : kSecondSideWinsTimer, 1);
      // Set a frame ahead of the result, so that an end-turn press cannot change the turn in
      // between.
      g.paused = 1;
    } else {
      // Borrows from the minutes: 05:00 becomes 04:59. The minute is at least 1 here, because
      // 00:00 took the other branch.
      if (g.second == 0) {
        g.second = 59;
        --g.minute;
      } else {
        --g.second;
      }
      if (--g.time == 0) {
        set_timer(g.turn == 1 ? kSecondSideWinsTimer : kFirstSideWinsTimer, 1);
        g.paused = 1;
      }
    }
  }
  set_timer(kTick, kOneSecond);
}

void GameNull::end_match(int result_frame) {
  engine::World& w = world();
  game::globals(w).paused = 1;
  // The controller freezes itself along with the chips, so its tick does not run on under the
  // results.
  for (const char* type : {"blue_chip", "red_chip", "pause_multi", "game_null"}) w.deactivate(type);
  w.create("white", kMidX, kMidY);
  show_results(w, result_frame);
  remove_moves_and_banners(w);
}

// The side about to move must have a legal move; its first chip that has one passes the turn.
void GameNull::hand_over() {
  engine::World& w = world();
  game::Globals& g = game::globals(w);
  const numbered::Side& next = g.turn == 0 ? numbered::kBlue : numbered::kRed;
  for (engine::Entity* e : w.list(next.chip_type)) {
    numbered::run_generators(w, numbered::Situation::handover,
                             static_cast<numbered::NumberedChip&>(*e));
    const int lights = w.count(next.light_type);
    w.destroy_all(next.light_type);
    w.destroy_all("active_chip");
    if (lights > 0) {
      remove_banners(w);  // one an end-turn press put up, if the answer came quickly
      g.turn = next.turn;
      set_timer(next.code == board::kFirstSide ? kFirstBannerTimer : kSecondBannerTimer, 1);
      return;
    }
  }
  set_timer(next.code == board::kFirstSide ? kSecondSideWinsTimer : kFirstSideWinsTimer, 1);
}

// An end-turn press arms its banner 30 frames ahead; a quick answer may have brought the turn
// back by then.
void GameNull::show_banner(const char* banner, int turn) {
  // Turn 1 belongs with player_turn1 and 0 with player_turn2. On a mismatch the banner is dropped
  // and its end timer is not armed.
  if (game::globals(world()).turn != turn) return;
  world().create(banner, 300, kMidY);
  set_timer(kBannerEndTimer, kBannerFrames);
}

void GameNull::end_banner() {
  // After a normal hand-over this waits for the banner to end; EndTurn::act clears it at once.
  game::globals(world()).touch_move = 0;
  remove_banners(world());
}

void GameNull::show_end_turn() {
  const bool first = game::globals(world()).turn == 1;
  world().create("end_turn", first ? kFirstEndTurnX : kSecondEndTurnX, kEndTurnY);
}

void GameNull::on_draw(engine::Canvas& canvas) {
  const game::Globals& g = game::globals(world());
  constexpr engine::Rgb kWhite = 0xFFFFFF;
  using engine::Font;
  const engine::PictureRef label = world().picture("side_label");
  const bool first_to_move = g.turn == 1;
  // Both tags take their frame from g.turn, so exactly one of them is lit.
  canvas.sprite(label, first_to_move ? kFirstLit : kFirstUnlit, static_cast<float>(kFirstScore.x),
                kSideLabelY);
  canvas.sprite(label, first_to_move ? kSecondUnlit : kSecondLit,
                static_cast<float>(kSecondScore.x), kSideLabelY);
  auto text = [&](Font font, std::string s, Text at) {
    canvas.text(font, std::move(s), static_cast<float>(at.x), static_cast<float>(at.y), kWhite);
  };
  text(Font::font0, clock_text(g.minute, g.second), kClock);
  text(Font::font0, engine::format_number(g.p1_score), kFirstScore);
  text(Font::font0, engine::format_number(g.p2_score), kSecondScore);
  text(Font::font0, std::to_string(g.time), kTurnClock);
  // Takes the smaller count, so a move count ahead of the history cannot index past its end.
  const int lines = std::min(g.no_of_moves, static_cast<int>(g.blue_history.size()));
  for (const LogLine& line : visible_log(lines))
    text(Font::font2, g.blue_history[static_cast<size_t>(line.index - 1)], {kLogX, line.y});
}

void EndTurn::act() {
  engine::World& w = world();
  game::Globals& g = game::globals(w);
  GameNull* match = controller(w);
  if (g.paused != 0 || !match) return;
  // Must come before the turn changes below, since side_to_move picks the chips by it.
  for (engine::Entity* e : w.list(numbered::side_to_move(g.turn).chip_type))
    static_cast<numbered::NumberedChip&>(*e).hands_over = false;
  if (g.turn == 1) {
    match->set_timer(kSecondBannerTimer, kBannerFrames);
    g.turn = 0;
  } else {
    match->set_timer(kFirstBannerTimer, kBannerFrames);
    g.turn = 1;
  }
  g.touch_move = 0;
  for (const char* type : {"blue_light", "red_light", "end_turn", "active_chip"})
    w.destroy_all(type);
  // Gives the receiving side a whole first second, but g.time is not refilled here, so that side
  // plays on with the seconds that were left.
  match->set_timer(kTick, kOneSecond);
}

void register_game_null(engine::World& world) {
  world.add_type<GameNull>("game_null", "", 0);
  // The banners are plain entities with no behaviour of their own: the controller creates them and
  // its timer removes them.
  world.add_type<engine::Entity>("player_turn1", "player_turn1", kBannerDepth);
  world.add_type<engine::Entity>("player_turn2", "player_turn2", kBannerDepth);
  world.add_type<EndTurn>("end_turn", "end_turn", kBannerDepth);
}

}  // namespace match
