/*
 * Holds the generators and call orders of the classic match against the computer as compile-time
 * tables. Each side's rules join a board side, its policies and its routine names; the generators
 * are built from both sets of rules, and the call orders from the generators. The accessors hand
 * out views of and pointers into these constants, which stay valid for the whole run.
 */
#include "opponent/classic_board.h"

#include "classic/movegen.h"
#include "classic/setup.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

using board::Landing;
using board::Plain;
using board::Reach;
using common::Globals;

// Every light of the computer's marks its turn as begun; plain moves are always offered and no
// capture raises the compulsory-capture flag.
constexpr classic::Policies kComputerPolicies{
    .man_ahead = {Reach::one, Landing::first, Plain::always, true, &Globals::touch_move},
    .man_behind = {Reach::one, Landing::first, Plain::never, true, &Globals::touch_move},
    .man_further = classic::kCompulsoryCapture.man_further,
    .crowned_move = {Reach::line, Landing::first, Plain::always, false, &Globals::touch_move},
    .crowned_further = {Reach::line, Landing::first, Plain::never, true, &Globals::touch_move},
};

// The four name groups do not share one order of directions: the first two end with downright,
// downleft and the last two with downleft, downright. Names therefore can't be copied from one
// group to another by position.
constexpr classic::SideRules kPlayerRules{
    &kDamaPlayer,
    classic::kCompulsoryCapture,
    {{"check_upright_dama_game_bot", "check_upleft_dama_game_bot",
      "check_downright_dama_game_bot", "check_downleft_dama_game_bot"},
     {"check_eat_upright_dama_game_bot", "check_eat_upleft_dama_game_bot",
      "check_eat_downright_dama_game_bot", "check_eat_downleft_dama_game_bot"},
     {"check_upright_dama_dama_game_bot", "check_upleft_dama_dama_game_bot",
      "check_downleft_dama_dama_game_bot", "check_downright_dama_dama_game_bot"},
     {"check_eat_upright_dama_dama_game_bot", "check_eat_upleft_dama_dama_game_bot",
      "check_eat_downleft_dama_dama_game_bot", "check_eat_downright_dama_dama_game_bot"}}};

// The groups follow the same layout as the player's, including the swapped last two directions.
// The names are also the lookup keys, so renaming one changes what
// classic_single_player_generator() finds.
constexpr classic::SideRules kComputerRules{
    &kDamaComputer,
    kComputerPolicies,
    {{"check_upright1_dama_game_bot", "check_upleft1_dama_game_bot",
      "check_downright1_dama_game_bot", "check_downleft1_dama_game_bot"},
     {"check_eat_upright1_dama_game_bot", "check_eat_upleft1_dama_game_bot",
      "check_eat_downright1_dama_game_bot", "check_eat_downleft1_dama_game_bot"},
     {"check_upright_dama1_dama_game_bot", "check_upleft_dama1_dama_game_bot",
      "check_downleft_dama1_dama_game_bot", "check_downright_dama1_dama_game_bot"},
     {"check_eat_upright_dama1_dama_game_bot", "check_eat_upleft_dama1_dama_game_bot",
      "check_eat_downleft_dama1_dama_game_bot", "check_eat_downright_dama1_dama_game_bot"}}};

constexpr classic::ClassicGenerators kGenerators =
    classic::classic_generators(kPlayerRules, kComputerRules);
// The order of routines affects play as well as display: the classic computer takes the first
// capture found, so reordering its routines can change its move.
constexpr classic::ClassicCallOrders kCallOrders = classic::classic_call_orders(kGenerators);

}  // namespace

std::span<const board::CallOrder> classic_single_player_call_orders() { return kCallOrders; }

const board::Generator* classic_single_player_generator(std::string_view name) {
  return kGenerators.find(name);
}

void create_chips_dama_bot(engine::World& world) {
  classic::place_classic_chips(world, kDamaPlayer, kDamaComputer);
}

}  // namespace opponent
