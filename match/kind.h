#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "board/match_hooks.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "opponent/bot_control.h"

namespace match {

struct Point {
  double x, y;
};

// Why a match ended, and the side it names: the side that took the last chip, ran out of time,
// could not move or surrendered; when the match clock ran out, the winner.
struct Ending {
  enum class Why { last_chip, time_up, time_up_tie, turn_clock, no_move, surrender };
  Why why;
  int side;  // 0 the first side, 1 the second
};

// The results display of one kind of match.
struct ResultsKind {
  engine::TypeName play_again, back_to_menu;
  // The score line shown with a result frame, where there is one.
  struct ScoreLine {
    int result_frame;
    engine::TypeName line;
  };
  std::span<const ScoreLine> score_lines;
  std::string_view result_picture{};  // empty: the `result` type's own
  // The line that tells why the match ended: the top of its text, and whether both sides'
  // scores follow on the line under it.
  struct Reason {
    double y;
    bool with_scores;
  };
  std::optional<Reason> reason{};
  bool against_computer = false;  // the sides are "You" and "The computer", not the players
};

// When `global.turn` passes to the side that may move: at the hand-over check, so its banner
// already shows it to move, or when its banner ends.
enum class TurnPasses { at_check, after_banner };

// The turn clock of a kind of match: the global that counts the side to move's seconds down,
// and the turn length it starts each turn from.
struct TurnClock {
  int common::Globals::*seconds;
  int common::Globals::*length = nullptr;  // null: a fixed length
  int fixed_length = 0;

  int full(const common::Globals& g) const { return length ? g.*length : fixed_length; }
};

// One kind of match: everything the shared match flow needs to know of it. Each controller type
// is this flow run with its row.
struct MatchKind {
  engine::TypeName controller;
  const board::Side* first;
  const board::Side* second;
  void (*set_up)(engine::World&);  // resets its globals, lays out the board and the pieces
  const TurnClock* turn_clock;     // null for a game without clocks
  // The `result` frame of each outcome, in the order of board::Outcome.
  std::array<int, 3> result_frames;
  const ResultsKind* results;
  std::array<engine::TypeName, 2> banners;          // the first side's, the second side's
  std::array<std::string_view, 2> banner_pictures;  // empty: the banner type's own
  std::optional<engine::TypeName> end_turn;         // none in a game without one
  std::array<Point, 2> end_turn_at;                 // the first side's, the second side's
  // Whether an end-turn press opens selection and restarts the tick at once; otherwise the
  // banner's end opens it, and the receiving side goes on with the seconds that were left.
  bool end_turn_frees_at_once;
  std::span<const engine::TypeName> frozen;         // what a pause freezes
  std::span<const engine::TypeName> frozen_at_end;  // what the end of the match freezes
  TurnPasses turn_passes = TurnPasses::at_check;
  // Runs for the side about to move just before the turn passes to it.
  void (*before_turn)(engine::World&, const board::Side&) = nullptr;
  // The globals holding the banners' frames, the first side's and the second's; null: frame 0.
  std::array<int common::Globals::*, 2> banner_frames{};
  // The computer that plays the second side, asked to move when its turn has passed to it.
  const opponent::OpponentKind* opponent = nullptr;
  // Whether an end-turn press checks at once that the other side can move, which then gets its
  // banner next frame or loses; otherwise its banner follows half a second later.
  bool end_turn_checks_next_side = false;
};

// The side to move, and the other.
inline const board::Side& side_to_move(const MatchKind& kind, int turn) {
  return turn == kind.first->turn ? *kind.first : *kind.second;
}
inline const board::Side& side_waiting(const MatchKind& kind, int turn) {
  return turn == kind.first->turn ? *kind.second : *kind.first;
}

}  // namespace match
