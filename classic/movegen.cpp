/*
 * Holds the two-player board's generators and call orders, both built at compile time from the two
 * sides' rules. The call orders keep pointers into kGenerators, so that table must be defined
 * first and have static storage. Chips run generators through call_orders, while run_routine
 * reaches a single one by name at run time.
 */
#include "classic/movegen.h"

#include <stdexcept>
#include <string>

#include "classic/sides.h"

namespace classic {
namespace {

// A name gets its direction from its position alone: the first two lists follow kManOrder, the
// last two kCrownedOrder, which swaps the down pair. Two names exchanged would still compile, but
// each would scan the other's diagonal.
constexpr SideRules kFirstSideRules{
    &kBlack,
    kCompulsoryCapture,
    {{"check_upright_dama_game", "check_upleft_dama_game", "check_downright_dama_game",
      "check_downleft_dama_game"},
     {"check_eat_upright_dama_game", "check_eat_upleft_dama_game", "check_eat_downright_dama_game",
      "check_eat_downleft_dama_game"},
     {"check_upright_dama_dama_game", "check_upleft_dama_dama_game",
      "check_downleft_dama_dama_game", "check_downright_dama_dama_game"},
     {"check_eat_upright_dama_dama_game", "check_eat_upleft_dama_dama_game",
      "check_eat_downleft_dama_dama_game", "check_eat_downright_dama_dama_game"}}};

// The lists keep the first side's order. As this side's far_row is 1, the two down generators get
// man_ahead and the two up ones man_behind.
constexpr SideRules kSecondSideRules{
    &kWhite,
    kCompulsoryCapture,
    {{"check_upright1_dama_game", "check_upleft1_dama_game", "check_downright1_dama_game",
      "check_downleft1_dama_game"},
     {"check_eat_upright1_dama_game", "check_eat_upleft1_dama_game",
      "check_eat_downright1_dama_game", "check_eat_downleft1_dama_game"},
     {"check_upright_dama1_dama_game", "check_upleft_dama1_dama_game",
      "check_downleft_dama1_dama_game", "check_downright_dama1_dama_game"},
     {"check_eat_upright_dama1_dama_game", "check_eat_upleft_dama1_dama_game",
      "check_eat_downleft_dama1_dama_game", "check_eat_downright_dama1_dama_game"}}};

constexpr ClassicGenerators kGenerators = classic_generators(kFirstSideRules, kSecondSideRules);
constexpr ClassicCallOrders kCallOrders = classic_call_orders(kGenerators);

}  // namespace

std::span<const board::CallOrder> call_orders() { return kCallOrders; }

void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const board::Chip& chip) {
  const board::Generator* g = kGenerators.find(name);
  if (!g) throw std::invalid_argument("no generator named " + std::string(name));
  // The walk starts from the square given, which is not compared with the chip's own x_id and
  // y_id.
  board::scan(world, *g, column, row, chip.id());
}

}  // namespace classic
