#pragma once
#include "common/button.h"
#include "engine/type_name.h"
#include "match/controller.h"

namespace match {

inline constexpr engine::TypeName kGameNull{"game_null"};
inline constexpr engine::TypeName kPlayerTurn1{"player_turn1"};
inline constexpr engine::TypeName kPlayerTurn2{"player_turn2"};
inline constexpr engine::TypeName kEndTurn{"end_turn"};

// The two-player numbered match on `rm_game`.
extern const MatchKind kTwoPlayerNumbered;

// The controller of a numbered match: the shared flow plus the match clock and the turn clock,
// and the drawing of clocks, scores and the move log.
class NumberedMatch : public Controller {
 public:
  using Controller::Controller;

  void on_draw(engine::Canvas& canvas) override;

 protected:
  void tick() override;
  void on_end_turn(const board::Side& mover) override;
};

// Hands the turn to the other side in the middle of a capture sequence.
class EndTurn : public common::Button {
 public:
  EndTurn() : common::Button(1.1) {}

 protected:
  void act() override;
};

void register_numbered_match(engine::World& world);

}  // namespace match
