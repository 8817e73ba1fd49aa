/*
 * Builds the two-player board's generators and call orders at compile time and runs them, either
 * one routine picked by name or the four a chip needs for a situation.
 */
#include "numbered/movegen.h"

#include <string>

#include "numbered/pieces.h"

namespace numbered {
namespace {

constexpr board::GeneratorTable<32> kGenerators =
    numbered_generators(&kBlue, &kRed, kTwoPlayerNames, board::Landing::all);

// The orders keep pointers into kGenerators, so both tables are static.
constexpr std::array<board::CallOrder, 12> kCallOrders =
    numbered_call_orders(kGenerators, kTwoPlayerRecipes);

}  // namespace

std::span<const board::CallOrder> call_orders() { return kCallOrders; }

const NumberedBoard kTwoPlayerBoard{kCallOrders, kOperator};

void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const NumberedChip& chip) {
  const board::Generator* g = kGenerators.find(name);
  if (!g) throw std::invalid_argument("no generator named " + std::string(name));
  board::scan(world, *g, column, row, chip.id());
}

// Takes the orders from the chip's own board, so chips of other numbered boards work too.
void run_generators(engine::World& world, board::Situation situation, const NumberedChip& chip) {
  board::run_generators(world, chip.numbered_board().call_orders, situation, chip);
}

}  // namespace numbered
