#pragma once
#include "engine/world.h"
#include "game/button.h"

namespace match {

// The controller of the two-player numbered match on `rm_game`: set-up, the match clock and
// the turn clock, the hand-over after every move, banners, the end-turn button, the endings
// and the drawing of clocks, scores and the move log.
class GameNull : public engine::Entity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Canvas& canvas) override;

 private:
  void tick();
  void end_match(int result_frame);
  void hand_over();
  void show_banner(const char* banner, int turn);
  void end_banner();
  void show_end_turn();
};

// Hands the turn to the other side in the middle of a capture sequence.
class EndTurn : public game::Button {
 public:
  EndTurn() : game::Button(1.1) {}

 protected:
  void act() override;
};

void register_game_null(engine::World& world);

}  // namespace match
