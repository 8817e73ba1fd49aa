/*
 * Registers the entity types of both single-player games with the world. Each type is bound to its
 * side, and each bot type to the record that drives it. The chip types are also entered in the
 * shared lists of entity kinds, which tell other code which types are chips and which of those
 * belong to a computer.
 */
#include "opponent/pieces.h"

#include "opponent/board.h"
#include "opponent/classic_board.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

// The player's chips and the computer's, which alone may have captured for it.
void add_chip_types(engine::World& world, engine::TypeId player, engine::TypeId computer) {
  // The lists are appended to, so the second game's types join the first's; registering twice
  // would enter them twice.
  common::Globals::EntityKinds& kinds = common::globals(world).entity_kinds;
  kinds.chips.insert(kinds.chips.end(), {player, computer});
  kinds.computer_chips.push_back(computer);
}

// The computer's plain light and its capture light share one class and side, and differ in type
// name and sprite. The same class for both means either plays its move on timer 0.
void register_numbered(engine::World& world) {
  using numbered::kChipDepth, numbered::kLightDepth, numbered::kSignDepth;
  const numbered::NumberedBoard* on = &kSinglePlayerBoard;
  world.add_type<engine::Entity>(kOperatorBot, "operator", kSignDepth);
  // The roles go by argument position: the second id is the one that also lands in
  // `computer_chips`.
  add_chip_types(world,
                 world.add_type<numbered::NumberedChip>(kBlueChipBot, "", kChipDepth, &kPlayer, on),
                 world.add_type<ComputerChip>(kRedChipBot, "", kChipDepth, &kComputer, on));
  world.add_type<numbered::NumberedLight>(kBlueLightBot, "blue_light", kLightDepth, &kPlayer, on);
  world.add_type<ComputerLight>(kRedLightBot, "red_light_bot", kLightDepth, &kComputer, on);
  world.add_type<ComputerLight>(kRedLightEatBot, "red_light_eat_bot", kLightDepth, &kComputer, on);
  world.add_type<BotControl>(kBotControl, "", 0, &kNumberedOpponent);
}

void register_classic(engine::World& world) {
  using classic::kChipDepth, classic::kLightDepth;
  add_chip_types(world,
                 world.add_type<classic::ClassicChip>(kBlackChipBot, "", kChipDepth, &kDamaPlayer),
                 world.add_type<ComputerDamaChip>(kWhiteChipBot, "", kChipDepth, &kDamaComputer));
  world.add_type<classic::ClassicLight>(kBlackLightBot, "", kLightDepth, &kDamaPlayer);
  world.add_type<ComputerDamaLight>(kWhiteLightBot, "", kLightDepth, &kDamaComputer);
  world.add_type<ComputerDamaLight>(kWhiteLightEatBot, "", kLightDepth, &kDamaComputer);
  world.add_type<BotControl>(kBotDamaControl, "", 0, &kClassicOpponent);
}

}  // namespace

// Both games are registered whichever is to be played.
void register_types(engine::World& world) {
  register_numbered(world);
  register_classic(world);
}

}  // namespace opponent
