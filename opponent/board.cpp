#include "opponent/board.h"

#include "common/globals.h"
#include "numbered/movegen.h"
#include "numbered/setup.h"
#include "opponent/numbered_choice.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

// In the order of the two-player names.
constexpr numbered::GeneratorNames kNames{
    "check_upright_bot",
    "check_upleft_bot",
    "check_downright_bot",
    "check_downleft_bot",
    "check_eat_upright_bot",
    "check_eat_upleft_bot",
    "check_eat_downleft_bot",
    "check_eat_downright_bot",
    "check_downright1_bot",
    "check_downleft1_bot",
    "check_upright1_bot",
    "check_upleft1_bot",
    "check_eat_downright1_bot",
    "check_eat_downleft1_bot",
    "check_eat_upright1_bot",
    "check_eat_upleft1_bot",
    "check_upright_dama_bot",
    "check_upleft_dama_bot",
    "check_downleft_dama_bot",
    "check_downright_dama_bot",
    "check_eat_upright_dama_bot",
    "check_eat_upleft_dama_bot",
    "check_eat_downleft_dama_bot",
    "check_eat_downright_dama_bot",
    "check_upright_dama1_bot",
    "check_upleft_dama1_bot",
    "check_downleft_dama1_bot",
    "check_downright_dama1_bot",
    "check_eat_upright_dama1_bot",
    "check_eat_upleft_dama1_bot",
    "check_eat_downleft_dama1_bot",
    "check_eat_downright_dama1_bot",
};

// The computer's crowned chip lands only on the square right behind the chip it jumps.
constexpr board::GeneratorTable<32> kGenerators =
    numbered::numbered_generators(&kPlayer, &kComputer, kNames, board::Landing::first);

// As on the two-player board, but for its first choice the computer's crowned chip looks
// down-right before down-left.
constexpr numbered::CallRecipe kCrownedFirstChoice{
    board::Situation::selection,
    true,
    {"check_upright1_dama", "check_upleft1_dama", "check_downright1_dama", "check_downleft1_dama"}};
constexpr std::array<numbered::CallRecipe, 12> kRecipes =
    numbered::with_recipe(numbered::kTwoPlayerRecipes, kCrownedFirstChoice);

constexpr std::array<board::CallOrder, 12> kCallOrders =
    numbered::numbered_call_orders(kGenerators, kRecipes);

}  // namespace

const numbered::NumberedBoard kSinglePlayerBoard{kOperatorBot};

std::span<const board::CallOrder> single_player_call_orders() { return kCallOrders; }

const board::Generator* single_player_generator(std::string_view name) {
  return kGenerators.find(name);
}

void create_chips_bot(engine::World& world) {
  const bool random = difficulty(common::globals(world).difficulty).random_board;
  numbered::place_numbered_board(world, {kOperatorBot, &kPlayer, &kComputer, random, random});
}

}  // namespace opponent
