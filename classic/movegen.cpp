#include "classic/movegen.h"

#include <array>
#include <stdexcept>
#include <string>

#include "classic/sides.h"

namespace classic {
namespace {

using board::Landing;
using board::Plain;
using board::Reach;
using board::Situation;

// Plain moves only while capture is not compulsory. A capture found at the start of a move
// raises `dama_eat`, the compulsory-capture scan's answer; one found after a capture raises
// `touch_move` and counts in `moves`, which tells the light whether the series goes on.
constexpr board::Policy kManForward{Reach::one, Landing::first, Plain::unless_compulsory,
                                    true,       nullptr,        &Globals::dama_eat};
constexpr board::Policy kManBackward{Reach::one, Landing::first, Plain::never,
                                     true,       nullptr,        &Globals::dama_eat};
constexpr board::Policy kManFurther{Reach::one, Landing::first, Plain::never,
                                    true,       nullptr,        &Globals::touch_move};
constexpr board::Policy kCrownedMove{Reach::line, Landing::all, Plain::unless_compulsory,
                                     false,       nullptr,      &Globals::dama_eat};
constexpr board::Policy kCrownedFurther{Reach::line, Landing::all, Plain::never,
                                        true,        nullptr,      &Globals::touch_move};

// Four generators of one side and kind, named in the order up-right, up-left, down-right,
// down-left; `ahead` scans the side's two forward diagonals, `behind` the other two.
struct Family {
  const board::Side* side;
  bool crowned;
  bool continuation;
  board::Policy ahead, behind;
  std::array<std::string_view, 4> names;
};

constexpr Family kFamilies[] = {
    {&kBlack,
     false,
     false,
     kManForward,
     kManBackward,
     {"check_upright_dama_game", "check_upleft_dama_game", "check_downright_dama_game",
      "check_downleft_dama_game"}},
    {&kBlack,
     false,
     true,
     kManFurther,
     kManFurther,
     {"check_eat_upright_dama_game", "check_eat_upleft_dama_game", "check_eat_downright_dama_game",
      "check_eat_downleft_dama_game"}},
    {&kWhite,
     false,
     false,
     kManForward,
     kManBackward,
     {"check_upright1_dama_game", "check_upleft1_dama_game", "check_downright1_dama_game",
      "check_downleft1_dama_game"}},
    {&kWhite,
     false,
     true,
     kManFurther,
     kManFurther,
     {"check_eat_upright1_dama_game", "check_eat_upleft1_dama_game",
      "check_eat_downright1_dama_game", "check_eat_downleft1_dama_game"}},
    {&kBlack,
     true,
     false,
     kCrownedMove,
     kCrownedMove,
     {"check_upright_dama_dama_game", "check_upleft_dama_dama_game",
      "check_downright_dama_dama_game", "check_downleft_dama_dama_game"}},
    {&kBlack,
     true,
     true,
     kCrownedFurther,
     kCrownedFurther,
     {"check_eat_upright_dama_dama_game", "check_eat_upleft_dama_dama_game",
      "check_eat_downright_dama_dama_game", "check_eat_downleft_dama_dama_game"}},
    {&kWhite,
     true,
     false,
     kCrownedMove,
     kCrownedMove,
     {"check_upright_dama1_dama_game", "check_upleft_dama1_dama_game",
      "check_downright_dama1_dama_game", "check_downleft_dama1_dama_game"}},
    {&kWhite,
     true,
     true,
     kCrownedFurther,
     kCrownedFurther,
     {"check_eat_upright_dama1_dama_game", "check_eat_upleft_dama1_dama_game",
      "check_eat_downright_dama1_dama_game", "check_eat_downleft_dama1_dama_game"}},
};

constexpr size_t kFamilyCount = std::size(kFamilies);
constexpr std::array<board::Step, 4> kFamilyOrder{board::kUpRight, board::kUpLeft,
                                                  board::kDownRight, board::kDownLeft};

constexpr bool ahead(const board::Side& side, board::Step step) {
  return (step.dr > 0) == (side.far_row > 1);
}

constexpr board::GeneratorTable<4 * kFamilyCount> make_generators() {
  board::GeneratorTable<4 * kFamilyCount> table{};
  size_t i = 0;
  for (const Family& f : kFamilies)
    for (size_t d = 0; d < 4; ++d) {
      const board::Step step = kFamilyOrder[d];
      table.rows[i++] = {f.names[d], f.side, step, ahead(*f.side, step) ? f.ahead : f.behind};
    }
  return table;
}

constexpr board::GeneratorTable<4 * kFamilyCount> kGenerators = make_generators();

// Selection and the hand-over check run a chip's move generators; a capture its continuation.
constexpr std::array<board::CallOrder, 3 * kFamilyCount / 2> make_call_orders() {
  std::array<board::CallOrder, 3 * kFamilyCount / 2> orders{};
  size_t i = 0;
  for (size_t f = 0; f < kFamilyCount; ++f) {
    const Family& family = kFamilies[f];
    const std::array<const board::Generator*, 4> members{
        &kGenerators.rows[4 * f], &kGenerators.rows[4 * f + 1], &kGenerators.rows[4 * f + 2],
        &kGenerators.rows[4 * f + 3]};
    if (family.continuation) {
      orders[i++] = {Situation::continuation, family.side, family.crowned, members};
      continue;
    }
    orders[i++] = {Situation::selection, family.side, family.crowned, members};
    orders[i++] = {Situation::handover, family.side, family.crowned, members};
  }
  return orders;
}

constexpr auto kCallOrders = make_call_orders();

}  // namespace

std::span<const board::CallOrder> call_orders() { return kCallOrders; }

void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const board::Chip& chip) {
  const board::Generator* g = kGenerators.find(name);
  if (!g) throw std::invalid_argument("no generator named " + std::string(name));
  board::scan(world, *g, column, row, chip.id());
}

void run_generators(engine::World& world, Situation situation, const board::Chip& chip) {
  board::run_generators(world, kCallOrders, situation, chip);
}

}  // namespace classic
