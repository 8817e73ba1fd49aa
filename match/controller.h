#pragma once
#include <array>
#include <optional>

#include "board/match_hooks.h"
#include "board/notation.h"
#include "engine/canvas.h"
#include "engine/number.h"
#include "engine/types.h"
#include "engine/world.h"
#include "match/kind.h"
#include "match/undo.h"
#include "opponent/bot_control.h"

namespace match {

// The timers of every controller, those only some kinds run included, in one list so that no
// two share an index.
enum ControllerTimer {
  kTick = 0,
  kFirstSideWinsTimer = 1,
  kSecondSideWinsTimer = 2,
  kDrawTimer = 3,
  kEndTurnButtonTimer = 4,
  kHandOverTimer = 5,
  kFirstBannerTimer = 8,
  kSecondBannerTimer = 9,
  kBannerEndTimer = 10,
  kTopFiveTimer = 11,  // against the computer: enters the winning score, then shows the win
};
static_assert(kTopFiveTimer < engine::kTimerCount);

inline constexpr int kOneSecond = 60;  // frames
inline constexpr int kBannerFrames = 30;

// How a match stands as its sidebar shows it, the first side's figures first: the scores (the
// numbered game's), the opposing chips each side has taken, and whose turn it is.
struct Standing {
  std::array<engine::Fraction, 2> score{};
  std::array<int, 2> taken{};
  bool first_to_move = true;
};

// The standing of `kind`'s match at `position`.
Standing standing_at(const MatchKind& kind, const board::Position& position);

// The flow every match shares, run with the row of its kind: set-up, the hand-over check after
// every turn, the turn banners, the end-turn button and the results. Kinds with a clock or a
// computer add to it.
class Controller : public engine::Entity, public board::MatchHooks {
 public:
  explicit Controller(const MatchKind* kind) : kind_(kind) {}

  const MatchKind& kind() const { return *kind_; }

  void on_create() override;
  void on_timer(int index) override;

  void hand_over_next_frame() override { set_timer(kHandOverTimer, 1); }
  void show_end_turn_next_frame() override { set_timer(kEndTurnButtonTimer, 1); }
  void end_next_frame(board::Outcome outcome) override;
  void turn_over() override;
  bool hand_over_due() const override { return timer(kHandOverTimer) > 0; }
  void play(const board::Move& move) override;

  // The rules core's position of the match, step by step as the board plays it.
  const board::Position& position() const override { return position_; }
  const board::Position& board_position() override;
  // The match as played up to `position()`: from its set-up, or from where the board was last
  // read afresh.
  const board::Record& record() const { return record_; }

  // A match set from a snapshot at a turn's start: no light, banner, button or pending
  // hand-over is left, the core takes `position`, and the computer is asked to move if it is
  // its turn. The record goes on from `record` where it leads to `position`, else afresh.
  void restart_from(const board::Position& position, const board::Record& record);

  // A finished game shown on this match's board, for its review: the core takes its record and
  // its end, and nothing of the match moves again.
  void show_game(const board::Record& record);

  // How the match ended, once its result shows; none while it runs.
  std::optional<board::Outcome> outcome() const { return outcome_; }
  void ended_as(board::Outcome outcome) { outcome_ = outcome; }

  // Scores and capture counts set from outside the match (a script's `set`): the core takes
  // them, so that the next capture scores and counts on from them.
  void take_scores_and_counts();

  // The standing the globals hold now.
  Standing standing() const;
  // What the match draws of `standing` in the sidebar and round the board: while it is played,
  // its own; in the review, a turn's, when no clock runs.
  virtual void draw_standing(engine::Canvas& /*canvas*/, const Standing& /*standing*/,
                             bool /*clocks_run*/) {}

  // The side to move ends its turn in the middle of a capture sequence.
  void end_turn_pressed();

  // The side to move, or, while a turn that passes after its banner is being handed over, the
  // side whose banner shows.
  const board::Side& side_to_play() const;

  // The turn starts undo and redo go to, and the help the player had.
  UndoHistory& history() { return history_; }
  const UndoHistory& history() const { return history_; }
  // Steps played since the match began, undone ones included.
  long steps_played() const { return steps_; }

  // The turn under way as it stood at its start, and the steps played by then: what leaving
  // the match keeps of it. None until the first turn has opened.
  const std::optional<TurnStart>& turn_start() const { return turn_start_; }
  long turn_start_steps() const { return turn_start_steps_; }
  // The turn's start is now, with no step of it played.
  void mark_turn_start();
  // The match goes on from a kept one: its turn's start, its count of steps, its undo history
  // and the help had. False, changing nothing, where the turn's start is not one of this match.
  bool resume(const TurnStart& start, long steps, UndoTurns undo, Help help);
  // Whether this match goes on from a kept one.
  bool resumed() const { return resumed_; }
  // Whether the match is decided: its result shows or is due.
  bool decided() const;

 protected:
  virtual void tick() {}
  virtual void hand_over();
  virtual void end_banner();
  // The side that ends its turn by the end-turn button, before the turn passes.
  virtual void on_end_turn(const board::Side& /*mover*/) {}
  void end_match(board::Outcome outcome);
  // Passes the turn to `next`, whose banner shows next frame, if it has a legal move; otherwise
  // it loses on the next frame.
  void check_moves_of(const board::Side& next);
  // Ends the match next frame for a reason the controller itself found.
  void end_with(board::Outcome outcome, Ending ending);
  // 0 for the first side, 1 for the second.
  int index_of(const board::Side& side) const { return &side == kind_->first ? 0 : 1; }
  // Passes the turn to `next`, whose banner shows next frame.
  void pass_turn(const board::Side& next);
  void remove_moves_and_banners();
  void remove_all_lights();
  void remove_end_turn();
  void remove_banners();
  // The timer that shows `next`'s banner.
  int banner_timer(const board::Side& next) const;

 private:
  void show_banner(int side_index);
  void show_end_turn();
  void restart_turn_clock();
  opponent::BotControl* thinking_computer(const board::Side& next);
  // Asks the computer for the first move of its turn, if it plays `side`.
  void ask_computer(int side_turn);
  // A player may choose a chip: a turn's start for undo, unless it was recorded already.
  void turn_opened();

  // The match stands still as at its end: nothing can be pressed and no clock runs.
  void freeze_at_end();
  // No timer of the flow, light, banner or button is left, and the computer stops thinking.
  void stop_the_flow();

  // The core's position is read off the board again: the record starts from there.
  void read_board_afresh();

  const MatchKind* kind_;
  board::Position position_;
  board::Record record_;
  bool resync_ = false;                         // the board played a step the core did not offer
  const board::Side* about_to_move_ = nullptr;  // while a banner precedes the turn
  std::optional<Ending> ending_;                // none: the pieces ended it by the last capture
  std::optional<board::Outcome> outcome_;
  UndoHistory history_;
  long steps_ = 0;
  std::optional<TurnStart> turn_start_;
  long turn_start_steps_ = 0;
  bool resumed_ = false;
};

// The controller of the match on screen, frozen or not; null off a match screen.
Controller* current_controller(engine::World& world);

// After a global was set by name: the match on screen, if any, takes its scores and counts.
void follow_set_globals(engine::World& world);

// Shows the results of `outcome` for a match of `kind` over an overlay that is already there.
void show_results(engine::World& world, const MatchKind& kind, board::Outcome outcome,
                  Ending ending);

}  // namespace match
