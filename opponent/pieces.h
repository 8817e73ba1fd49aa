#pragma once
#include "engine/type_name.h"
#include "engine/world.h"
#include "numbered/pieces.h"

namespace opponent {

// `red_chip_bot`: moved by the computer, never pressed.
class ComputerChip : public numbered::NumberedChip {
 public:
  using NumberedChip::NumberedChip;
  void on_press() override {}
};

// `red_light_bot` and `red_light_eat_bot`: the computer's chosen light plays its move when its
// timer 0 fires; pressing them does nothing.
class ComputerLight : public numbered::NumberedLight {
 public:
  using NumberedLight::NumberedLight;
  void on_press() override {}
  void on_timer(int index) override;

 protected:
  // The opponent looks for a further capture 30 frames later; the turn ends at once when
  // there is none.
  void after_capture(numbered::NumberedChip& mover, board::MatchHooks& match) override;
};

// The pieces of the single-player numbered board and the opponent.
void register_types(engine::World& world);

}  // namespace opponent
