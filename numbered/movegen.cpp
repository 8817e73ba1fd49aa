#include "numbered/movegen.h"

#include <stdexcept>
#include <string>

#include "numbered/pieces.h"
#include "numbered/sides.h"

namespace numbered {
namespace {

using board::kDownLeft;
using board::kDownRight;
using board::kUpLeft;
using board::kUpRight;
using board::Landing;
using board::Plain;
using board::Reach;
using board::Situation;

// Capture is never compulsory; every light blocks further selections.
constexpr board::Policy kManMoveOrCapture{Reach::one, Landing::first, Plain::always, true,
                                          &Globals::touch_move};
constexpr board::Policy kManCapture{Reach::one, Landing::first, Plain::never, true,
                                    &Globals::touch_move};
constexpr board::Policy kCrownedFull{Reach::line, Landing::all, Plain::always, false,
                                     &Globals::touch_move};
constexpr board::Policy kCrownedContinuation{Reach::line, Landing::all, Plain::never, true,
                                             &Globals::touch_move};

constexpr board::GeneratorTable<32> kGenerators{{{
    // Men of the first side move up; backwards they only capture.
    {"check_upright", &kBlue, kUpRight, kManMoveOrCapture},
    {"check_upleft", &kBlue, kUpLeft, kManMoveOrCapture},
    {"check_downright", &kBlue, kDownRight, kManCapture},
    {"check_downleft", &kBlue, kDownLeft, kManCapture},
    {"check_eat_upright", &kBlue, kUpRight, kManCapture},
    {"check_eat_upleft", &kBlue, kUpLeft, kManCapture},
    {"check_eat_downleft", &kBlue, kDownLeft, kManCapture},
    {"check_eat_downright", &kBlue, kDownRight, kManCapture},
    // Men of the second side move down.
    {"check_downright1", &kRed, kDownRight, kManMoveOrCapture},
    {"check_downleft1", &kRed, kDownLeft, kManMoveOrCapture},
    {"check_upright1", &kRed, kUpRight, kManCapture},
    {"check_upleft1", &kRed, kUpLeft, kManCapture},
    {"check_eat_downright1", &kRed, kDownRight, kManCapture},
    {"check_eat_downleft1", &kRed, kDownLeft, kManCapture},
    {"check_eat_upright1", &kRed, kUpRight, kManCapture},
    {"check_eat_upleft1", &kRed, kUpLeft, kManCapture},
    // Crowned chips fly both ways.
    {"check_upright_dama", &kBlue, kUpRight, kCrownedFull},
    {"check_upleft_dama", &kBlue, kUpLeft, kCrownedFull},
    {"check_downleft_dama", &kBlue, kDownLeft, kCrownedFull},
    {"check_downright_dama", &kBlue, kDownRight, kCrownedFull},
    {"check_eat_upright_dama", &kBlue, kUpRight, kCrownedContinuation},
    {"check_eat_upleft_dama", &kBlue, kUpLeft, kCrownedContinuation},
    {"check_eat_downleft_dama", &kBlue, kDownLeft, kCrownedContinuation},
    {"check_eat_downright_dama", &kBlue, kDownRight, kCrownedContinuation},
    {"check_upright1_dama", &kRed, kUpRight, kCrownedFull},
    {"check_upleft1_dama", &kRed, kUpLeft, kCrownedFull},
    {"check_downleft1_dama", &kRed, kDownLeft, kCrownedFull},
    {"check_downright1_dama", &kRed, kDownRight, kCrownedFull},
    {"check_eat_upright1_dama", &kRed, kUpRight, kCrownedContinuation},
    {"check_eat_upleft1_dama", &kRed, kUpLeft, kCrownedContinuation},
    {"check_eat_downleft1_dama", &kRed, kDownLeft, kCrownedContinuation},
    {"check_eat_downright1_dama", &kRed, kDownRight, kCrownedContinuation},
}}};

constexpr const board::GeneratorTable<32>& G = kGenerators;

constexpr board::CallOrder kCallOrders[] = {
    {Situation::selection,
     &kBlue,
     false,
     {G["check_upright"], G["check_upleft"], G["check_downright"], G["check_downleft"]}},
    {Situation::handover,
     &kBlue,
     false,
     {G["check_upright"], G["check_upleft"], G["check_downleft"], G["check_downright"]}},
    {Situation::continuation,
     &kBlue,
     false,
     {G["check_eat_upright"], G["check_eat_upleft"], G["check_eat_downleft"],
      G["check_eat_downright"]}},
    {Situation::selection,
     &kRed,
     false,
     {G["check_upright1"], G["check_upleft1"], G["check_downright1"], G["check_downleft1"]}},
    {Situation::handover,
     &kRed,
     false,
     {G["check_upright1"], G["check_upleft1"], G["check_downright1"], G["check_downleft1"]}},
    {Situation::continuation,
     &kRed,
     false,
     {G["check_eat_upright1"], G["check_eat_upleft1"], G["check_eat_downleft1"],
      G["check_eat_downright1"]}},
    {Situation::selection,
     &kBlue,
     true,
     {G["check_upright_dama"], G["check_upleft_dama"], G["check_downleft_dama"],
      G["check_downright_dama"]}},
    {Situation::handover,
     &kBlue,
     true,
     {G["check_upright_dama"], G["check_upleft_dama"], G["check_downleft_dama"],
      G["check_downright_dama"]}},
    {Situation::continuation,
     &kBlue,
     true,
     {G["check_eat_upright_dama"], G["check_eat_upleft_dama"], G["check_eat_downleft_dama"],
      G["check_eat_downright_dama"]}},
    {Situation::selection,
     &kRed,
     true,
     {G["check_upright1_dama"], G["check_upleft1_dama"], G["check_downleft1_dama"],
      G["check_downright1_dama"]}},
    {Situation::handover,
     &kRed,
     true,
     {G["check_upright1_dama"], G["check_upleft1_dama"], G["check_downleft1_dama"],
      G["check_downright1_dama"]}},
    {Situation::continuation,
     &kRed,
     true,
     {G["check_eat_upright1_dama"], G["check_eat_upleft1_dama"], G["check_eat_downleft1_dama"],
      G["check_eat_downright1_dama"]}},
};

}  // namespace

std::span<const board::CallOrder> call_orders() { return kCallOrders; }

void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const NumberedChip& chip) {
  const board::Generator* g = kGenerators.find(name);
  if (!g) throw std::invalid_argument("no generator named " + std::string(name));
  board::scan(world, *g, column, row, chip.id());
}

void run_generators(engine::World& world, Situation situation, const NumberedChip& chip) {
  board::run_generators(world, kCallOrders, situation, chip);
}

}  // namespace numbered
