#pragma once
#include "board/chip.h"
#include "board/match_hooks.h"
#include "classic/pieces.h"
#include "common/globals.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "numbered/pieces.h"
#include "opponent/bot_control.h"

namespace opponent {

// A computer chip of either game: moved by the computer, never pressed.
template <class Chip>
class ComputerChipOf : public Chip {
 public:
  using Chip::Chip;
  void on_press() override {}
};

// A computer light of either game: the computer's chosen light plays its move when its timer 0
// fires; pressing it does nothing. After a capture the opponent `bot` looks for a further
// capture 30 frames later; the turn ends at once when there is none.
template <class Light, const engine::TypeName& bot>
class ComputerLightOf : public Light {
 public:
  using Light::Light;
  void on_press() override {}
  void on_timer(int index) override {
    if (index == 0) this->carry_out();
  }

 protected:
  void after_capture(board::Chip& mover, board::MatchHooks& match) override {
    common::Globals& g = common::globals(this->world());
    g.bot_capturing_chip = mover.id();
    if (engine::Entity* opponent = this->world().first(bot))
      opponent->set_timer(kContinuationTimer, kContinuationDelay);
    if (g.moves == 0) match.turn_over();
  }
};

// `red_chip_bot`, `red_light_bot` and `red_light_eat_bot`.
using ComputerChip = ComputerChipOf<numbered::NumberedChip>;
using ComputerLight = ComputerLightOf<numbered::NumberedLight, kBotControl>;
// `white_chip_bot`, `white_light_bot` and `white_light_eat_bot`.
using ComputerDamaChip = ComputerChipOf<classic::ClassicChip>;
using ComputerDamaLight = ComputerLightOf<classic::ClassicLight, kBotDamaControl>;

// The pieces of both single-player boards and the two opponents.
void register_types(engine::World& world);

}  // namespace opponent
