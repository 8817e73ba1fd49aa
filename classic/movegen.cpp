#include "classic/movegen.h"

#include "classic/sides.h"

namespace classic {
namespace {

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

}  // namespace classic
