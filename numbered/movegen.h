#pragma once
#include <array>
#include <stdexcept>
#include <string_view>

#include "board/scan.h"
#include "numbered/sides.h"

namespace numbered {

// Every numbered board has the same 32 generators, in this order; each board names them its own
// way.
using GeneratorNames = std::array<std::string_view, 32>;

// The two-player board's names. They also name the rows of every other numbered board in call
// orders, since every board lists its generators in this order.
inline constexpr GeneratorNames kTwoPlayerNames{
    "check_upright",
    "check_upleft",
    "check_downright",
    "check_downleft",
    "check_eat_upright",
    "check_eat_upleft",
    "check_eat_downleft",
    "check_eat_downright",
    "check_downright1",
    "check_downleft1",
    "check_upright1",
    "check_upleft1",
    "check_eat_downright1",
    "check_eat_downleft1",
    "check_eat_upright1",
    "check_eat_upleft1",
    "check_upright_dama",
    "check_upleft_dama",
    "check_downleft_dama",
    "check_downright_dama",
    "check_eat_upright_dama",
    "check_eat_upleft_dama",
    "check_eat_downleft_dama",
    "check_eat_downright_dama",
    "check_upright1_dama",
    "check_upleft1_dama",
    "check_downleft1_dama",
    "check_downright1_dama",
    "check_eat_upright1_dama",
    "check_eat_upleft1_dama",
    "check_eat_downleft1_dama",
    "check_eat_downright1_dama",
};

// The generators of a numbered board with these sides: men step forward and jump either way,
// crowned chips fly; a crowned chip of the second side lands as `second_crowned_landing` says.
constexpr board::GeneratorTable<32> numbered_generators(const board::Side* first,
                                                        const board::Side* second,
                                                        const GeneratorNames& names,
                                                        board::Landing second_crowned_landing) {
  using board::kDownLeft, board::kDownRight, board::kUpLeft, board::kUpRight;
  using board::Landing, board::Plain, board::Reach;
  // Capture is never compulsory; every light blocks further selections.
  constexpr board::Policy kManMoveOrCapture{Reach::one, Landing::first, Plain::always, true,
                                            &Globals::touch_move};
  constexpr board::Policy kManCapture{Reach::one, Landing::first, Plain::never, true,
                                      &Globals::touch_move};
  constexpr auto crowned = [](Landing landing, bool full) {
    return board::Policy{Reach::line, landing, full ? Plain::always : Plain::never, !full,
                         &Globals::touch_move};
  };
  const board::Policy full = crowned(Landing::all, true), further = crowned(Landing::all, false);
  const board::Policy second_full = crowned(second_crowned_landing, true);
  const board::Policy second_further = crowned(second_crowned_landing, false);
  return {{{
      // Men of the first side move up; backwards they only capture.
      {names[0], first, kUpRight, kManMoveOrCapture},
      {names[1], first, kUpLeft, kManMoveOrCapture},
      {names[2], first, kDownRight, kManCapture},
      {names[3], first, kDownLeft, kManCapture},
      {names[4], first, kUpRight, kManCapture},
      {names[5], first, kUpLeft, kManCapture},
      {names[6], first, kDownLeft, kManCapture},
      {names[7], first, kDownRight, kManCapture},
      // Men of the second side move down.
      {names[8], second, kDownRight, kManMoveOrCapture},
      {names[9], second, kDownLeft, kManMoveOrCapture},
      {names[10], second, kUpRight, kManCapture},
      {names[11], second, kUpLeft, kManCapture},
      {names[12], second, kDownRight, kManCapture},
      {names[13], second, kDownLeft, kManCapture},
      {names[14], second, kUpRight, kManCapture},
      {names[15], second, kUpLeft, kManCapture},
      // Crowned chips fly both ways.
      {names[16], first, kUpRight, full},
      {names[17], first, kUpLeft, full},
      {names[18], first, kDownLeft, full},
      {names[19], first, kDownRight, full},
      {names[20], first, kUpRight, further},
      {names[21], first, kUpLeft, further},
      {names[22], first, kDownLeft, further},
      {names[23], first, kDownRight, further},
      {names[24], second, kUpRight, second_full},
      {names[25], second, kUpLeft, second_full},
      {names[26], second, kDownLeft, second_full},
      {names[27], second, kDownRight, second_full},
      {names[28], second, kUpRight, second_further},
      {names[29], second, kUpLeft, second_further},
      {names[30], second, kDownLeft, second_further},
      {names[31], second, kDownRight, second_further},
  }}};
}

// A call order by the two-player names of its generators.
struct CallRecipe {
  board::Situation situation;
  bool crowned;
  std::array<std::string_view, 4> routines;
};

inline constexpr std::array<CallRecipe, 12> kTwoPlayerRecipes{{
    {board::Situation::selection,
     false,
     {"check_upright", "check_upleft", "check_downright", "check_downleft"}},
    {board::Situation::handover,
     false,
     {"check_upright", "check_upleft", "check_downleft", "check_downright"}},
    {board::Situation::continuation,
     false,
     {"check_eat_upright", "check_eat_upleft", "check_eat_downleft", "check_eat_downright"}},
    {board::Situation::selection,
     false,
     {"check_upright1", "check_upleft1", "check_downright1", "check_downleft1"}},
    {board::Situation::handover,
     false,
     {"check_upright1", "check_upleft1", "check_downright1", "check_downleft1"}},
    {board::Situation::continuation,
     false,
     {"check_eat_upright1", "check_eat_upleft1", "check_eat_downleft1", "check_eat_downright1"}},
    {board::Situation::selection,
     true,
     {"check_upright_dama", "check_upleft_dama", "check_downleft_dama", "check_downright_dama"}},
    {board::Situation::handover,
     true,
     {"check_upright_dama", "check_upleft_dama", "check_downleft_dama", "check_downright_dama"}},
    {board::Situation::continuation,
     true,
     {"check_eat_upright_dama", "check_eat_upleft_dama", "check_eat_downleft_dama",
      "check_eat_downright_dama"}},
    {board::Situation::selection,
     true,
     {"check_upright1_dama", "check_upleft1_dama", "check_downleft1_dama",
      "check_downright1_dama"}},
    {board::Situation::handover,
     true,
     {"check_upright1_dama", "check_upleft1_dama", "check_downleft1_dama",
      "check_downright1_dama"}},
    {board::Situation::continuation,
     true,
     {"check_eat_upright1_dama", "check_eat_upleft1_dama", "check_eat_downleft1_dama",
      "check_eat_downright1_dama"}},
}};

// The recipes with `row` in place of the one for the same situation and chip that runs the same
// four generators, in another order. A row that reorders no recipe fails the build.
constexpr std::array<CallRecipe, 12> with_recipe(std::array<CallRecipe, 12> recipes,
                                                 const CallRecipe& row) {
  constexpr auto runs_the_same = [](const CallRecipe& a, const CallRecipe& b) {
    for (std::string_view name : a.routines) {
      bool found = false;
      for (std::string_view other : b.routines) found = found || other == name;
      if (!found) return false;
    }
    return true;
  };
  int replaced = 0;
  for (CallRecipe& recipe : recipes)
    if (recipe.situation == row.situation && recipe.crowned == row.crowned &&
        runs_the_same(recipe, row)) {
      recipe = row;
      ++replaced;
    }
  if (replaced != 1) throw std::logic_error("the row reorders no recipe");
  return recipes;
}

// The call orders of a numbered board from its recipes: each two-player name stands for the row
// of `table` at its place. A name that is not a generator's fails the build.
constexpr std::array<board::CallOrder, 12> numbered_call_orders(
    const board::GeneratorTable<32>& table, const std::array<CallRecipe, 12>& recipes) {
  constexpr auto row_of = [](std::string_view name) {
    for (size_t i = 0; i < kTwoPlayerNames.size(); ++i)
      if (kTwoPlayerNames[i] == name) return i;
    throw std::logic_error("no such generator");
  };
  std::array<board::CallOrder, 12> orders{};
  for (size_t k = 0; k < recipes.size(); ++k) {
    const CallRecipe& recipe = recipes[k];
    orders[k] = {recipe.situation, table.rows[row_of(recipe.routines[0])].side, recipe.crowned, {}};
    for (size_t i = 0; i < 4; ++i) orders[k].routines[i] = &table.rows[row_of(recipe.routines[i])];
  }
  return orders;
}

}  // namespace numbered
