#pragma once
#include "board/position.h"
#include "engine/world.h"

namespace board {

// How a match ends, as the pieces see it; each kind of match shows it with its own result.
enum class Outcome { first_side_wins, second_side_wins, draw };

// What pieces tell the controller of their match. Each request takes effect on the next frame,
// by the controller's own timers.
class MatchHooks {
 public:
  virtual ~MatchHooks() = default;
  virtual void hand_over_next_frame() = 0;
  virtual void show_end_turn_next_frame() = 0;
  virtual void end_next_frame(Outcome outcome) = 0;
  // The side to move has finished its turn by itself: its clock starts afresh.
  virtual void turn_over() = 0;
  // A finished move waits for its hand-over check.
  virtual bool hand_over_due() const = 0;
  // A step the board plays, before the board shows it: the rules core's position follows.
  virtual void play(const Move& move) = 0;
  // The rules core's position, as the last step left it.
  virtual const Position& position() const = 0;
  // The same at a turn's start, read off the board afresh if the board no longer shows it (laid
  // out by hand since, as tests and tools do); the lights of a selection are made from it.
  virtual const Position& board_position() = 0;
};

// Makes `controller` the match that pieces talk to, until another one is made so.
void set_match(engine::World& world, const engine::Entity& controller);
// The active controller of the match on screen; null when there is none or it is frozen.
MatchHooks* match(engine::World& world);

}  // namespace board
