#include "numbered/movegen.h"

#include <array>
#include <stdexcept>
#include <string>

#include "board/board.h"
#include "numbered/pieces.h"

namespace numbered {
namespace {

using board::kFirstSide;
using board::kSecondSide;

constexpr Generator kGenerators[] = {
    // Men of the first side move up; backwards they only capture.
    {"check_upright", kFirstSide, +1, +1, kManMoveOrCapture},
    {"check_upleft", kFirstSide, -1, +1, kManMoveOrCapture},
    {"check_downright", kFirstSide, +1, -1, kManCapture},
    {"check_downleft", kFirstSide, -1, -1, kManCapture},
    {"check_eat_upright", kFirstSide, +1, +1, kManCapture},
    {"check_eat_upleft", kFirstSide, -1, +1, kManCapture},
    {"check_eat_downleft", kFirstSide, -1, -1, kManCapture},
    {"check_eat_downright", kFirstSide, +1, -1, kManCapture},
    // Men of the second side move down.
    {"check_downright1", kSecondSide, +1, -1, kManMoveOrCapture},
    {"check_downleft1", kSecondSide, -1, -1, kManMoveOrCapture},
    {"check_upright1", kSecondSide, +1, +1, kManCapture},
    {"check_upleft1", kSecondSide, -1, +1, kManCapture},
    {"check_eat_downright1", kSecondSide, +1, -1, kManCapture},
    {"check_eat_downleft1", kSecondSide, -1, -1, kManCapture},
    {"check_eat_upright1", kSecondSide, +1, +1, kManCapture},
    {"check_eat_upleft1", kSecondSide, -1, +1, kManCapture},
    // Crowned chips fly both ways.
    {"check_upright_dama", kFirstSide, +1, +1, kCrownedFull},
    {"check_upleft_dama", kFirstSide, -1, +1, kCrownedFull},
    {"check_downleft_dama", kFirstSide, -1, -1, kCrownedFull},
    {"check_downright_dama", kFirstSide, +1, -1, kCrownedFull},
    {"check_eat_upright_dama", kFirstSide, +1, +1, kCrownedContinuation},
    {"check_eat_upleft_dama", kFirstSide, -1, +1, kCrownedContinuation},
    {"check_eat_downleft_dama", kFirstSide, -1, -1, kCrownedContinuation},
    {"check_eat_downright_dama", kFirstSide, +1, -1, kCrownedContinuation},
    {"check_upright1_dama", kSecondSide, +1, +1, kCrownedFull},
    {"check_upleft1_dama", kSecondSide, -1, +1, kCrownedFull},
    {"check_downleft1_dama", kSecondSide, -1, -1, kCrownedFull},
    {"check_downright1_dama", kSecondSide, +1, -1, kCrownedFull},
    {"check_eat_upright1_dama", kSecondSide, +1, +1, kCrownedContinuation},
    {"check_eat_upleft1_dama", kSecondSide, -1, +1, kCrownedContinuation},
    {"check_eat_downleft1_dama", kSecondSide, -1, -1, kCrownedContinuation},
    {"check_eat_downright1_dama", kSecondSide, +1, -1, kCrownedContinuation},
};

constexpr const Generator* find_generator(std::string_view name) {
  for (const Generator& g : kGenerators)
    if (g.name == name) return &g;
  return nullptr;
}

// The call orders name their generators; a misspelt name fails the build.
consteval const Generator* routine(std::string_view name) {
  const Generator* found = find_generator(name);
  if (!found) throw std::logic_error("no such generator");
  return found;
}

struct CallOrder {
  Situation situation;
  int side;
  bool crowned;
  std::array<const Generator*, 4> routines;
};

constexpr CallOrder kCallOrders[] = {
    {Situation::selection,
     kFirstSide,
     false,
     {routine("check_upright"), routine("check_upleft"), routine("check_downright"),
      routine("check_downleft")}},
    {Situation::handover,
     kFirstSide,
     false,
     {routine("check_upright"), routine("check_upleft"), routine("check_downleft"),
      routine("check_downright")}},
    {Situation::continuation,
     kFirstSide,
     false,
     {routine("check_eat_upright"), routine("check_eat_upleft"), routine("check_eat_downleft"),
      routine("check_eat_downright")}},
    {Situation::selection,
     kSecondSide,
     false,
     {routine("check_upright1"), routine("check_upleft1"), routine("check_downright1"),
      routine("check_downleft1")}},
    {Situation::handover,
     kSecondSide,
     false,
     {routine("check_upright1"), routine("check_upleft1"), routine("check_downright1"),
      routine("check_downleft1")}},
    {Situation::continuation,
     kSecondSide,
     false,
     {routine("check_eat_upright1"), routine("check_eat_upleft1"), routine("check_eat_downleft1"),
      routine("check_eat_downright1")}},
    {Situation::selection,
     kFirstSide,
     true,
     {routine("check_upright_dama"), routine("check_upleft_dama"), routine("check_downleft_dama"),
      routine("check_downright_dama")}},
    {Situation::handover,
     kFirstSide,
     true,
     {routine("check_upright_dama"), routine("check_upleft_dama"), routine("check_downleft_dama"),
      routine("check_downright_dama")}},
    {Situation::continuation,
     kFirstSide,
     true,
     {routine("check_eat_upright_dama"), routine("check_eat_upleft_dama"),
      routine("check_eat_downleft_dama"), routine("check_eat_downright_dama")}},
    {Situation::selection,
     kSecondSide,
     true,
     {routine("check_upright1_dama"), routine("check_upleft1_dama"),
      routine("check_downleft1_dama"), routine("check_downright1_dama")}},
    {Situation::handover,
     kSecondSide,
     true,
     {routine("check_upright1_dama"), routine("check_upleft1_dama"),
      routine("check_downleft1_dama"), routine("check_downright1_dama")}},
    {Situation::continuation,
     kSecondSide,
     true,
     {routine("check_eat_upright1_dama"), routine("check_eat_upleft1_dama"),
      routine("check_eat_downleft1_dama"), routine("check_eat_downright1_dama")}},
};

NumberedLight& show_light(engine::World& world, std::string_view type, int from_column,
                          int from_row, engine::EntityId chip, int column, int row) {
  const board::Square& origin = board::square(world, from_column, from_row);
  world.create("active_chip", origin.x, origin.y);
  const board::Square& target = board::square(world, column, row);
  auto& light = world.create_as<NumberedLight>(type, target.x, target.y);
  light.x_id = column;
  light.y_id = row;
  light.parent_id = chip;
  game::globals(world).touch_move = 1;
  return light;
}

// The chip the tables put on a square. After an end-turn press the other side may answer
// while the capturing chip still slides there, away from the square's position.
const engine::Entity* chip_on(const engine::World& world, std::string_view type, int column,
                              int row) {
  const engine::Entity* found = nullptr;
  world.each(type, [&](const engine::Entity& e) {
    const auto& chip = static_cast<const board::Chip&>(e);
    if (!found && chip.x_id == column && chip.y_id == row) found = &e;
  });
  return found;
}

}  // namespace

void scan(engine::World& world, const Generator& generator, const Side& side, int column, int row,
          engine::EntityId chip) {
  game::Globals& g = game::globals(world);
  const Policy& policy = generator.policy;
  int c = column + generator.dc, r = row + generator.dr;
  for (int steps = 0; board::on_board(c, r) && g.grid[r][c] == board::kEmpty;) {
    if (policy.plain) show_light(world, side.light_type, column, row, chip, c, r);
    if (++steps == policy.reach) return;
    c += generator.dc;
    r += generator.dr;
  }
  if (!board::on_board(c, r) || g.grid[r][c] != board::opponent(side.code)) return;
  const engine::Entity* victim = chip_on(world, side.opposing_chip_type, c, r);
  for (int landings = 0; landings < policy.landings; ++landings) {
    c += generator.dc;
    r += generator.dr;
    if (!board::on_board(c, r) || g.grid[r][c] != board::kEmpty) return;
    NumberedLight& light = show_light(world, side.capture_light_type, column, row, chip, c, r);
    if (!side.eat_picture.empty()) light.picture = world.picture(side.eat_picture);
    light.is_eat = 1;
    light.eat_id = victim ? victim->id() : engine::kNoEntity;
    const engine::Entity* sign = world.find_at(side.sign_type, light.x, light.y);
    light.operator_id = sign ? sign->id() : engine::kNoEntity;
    if (policy.counts_captures) ++g.moves;
  }
}

void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const NumberedChip& chip) {
  const Generator* g = find_generator(name);
  if (!g) throw std::invalid_argument("no generator named " + std::string(name));
  scan(world, *g, side_of(g->side), column, row, chip.id());
}

void run_generators(engine::World& world, Situation situation, const NumberedChip& chip) {
  const bool crowned = chip.is_dama == 1;
  for (const CallOrder& order : kCallOrders) {
    if (order.situation != situation || order.side != chip.side() || order.crowned != crowned)
      continue;
    for (const Generator* g : order.routines)
      scan(world, *g, side_of(g->side), chip.x_id, chip.y_id, chip.id());
    return;
  }
}

}  // namespace numbered
