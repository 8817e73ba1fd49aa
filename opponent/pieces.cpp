#include "opponent/pieces.h"

#include "common/globals.h"
#include "opponent/board.h"
#include "opponent/bot_control.h"
#include "opponent/sides.h"

namespace opponent {

void ComputerLight::on_timer(int index) {
  if (index == 0) carry_out();
}

void ComputerLight::after_capture(numbered::NumberedChip& mover, board::MatchHooks& match) {
  common::Globals& g = common::globals(world());
  g.multiple_eating_id = mover.id();
  if (engine::Entity* bot = world().first(kBotControl))
    bot->set_timer(kContinuationTimer, kContinuationDelay);
  if (g.moves == 0) match.turn_over();
}

void register_types(engine::World& world) {
  using numbered::kChipDepth, numbered::kLightDepth, numbered::kSignDepth;
  const numbered::NumberedBoard* on = &kSinglePlayerBoard;
  world.add_type<engine::Entity>(kOperatorBot, "operator", kSignDepth);
  world.add_type<numbered::NumberedChip>(kBlueChipBot, "", kChipDepth, &kPlayer, on);
  world.add_type<ComputerChip>(kRedChipBot, "", kChipDepth, &kComputer, on);
  world.add_type<numbered::NumberedLight>(kBlueLightBot, "blue_light", kLightDepth, &kPlayer, on);
  world.add_type<ComputerLight>(kRedLightBot, "red_light_bot", kLightDepth, &kComputer, on);
  world.add_type<ComputerLight>(kRedLightEatBot, "red_light_eat_bot", kLightDepth, &kComputer, on);
  world.add_type<BotControl>(kBotControl, "", 0);
}

}  // namespace opponent
