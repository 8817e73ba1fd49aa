/*
 * Builds the start of a numbered match: a sign on each playable square and twelve numbered chips a
 * side. The match options become a Setup, from which place_numbered_board picks a layout and a
 * list of numbers, then creates the entities in one walk over the rows. The function opening makes
 * the same walk over a bare position, so a change to the order, the row tests or the number
 * indices in one must be made in the other too.
 */
#include "numbered/setup.h"

#include "board/board.h"
#include "common/globals.h"
#include "numbered/pieces.h"
#include "numbered/sides.h"

namespace numbered {
namespace {

constexpr int kRandom = 2;  // option value that asks for a random choice

// The five layouts, each row's signs from left to right over its playable columns.
constexpr int kLayoutSigns[5][4][4] = {
    {{0, 1, 3, 2}, {1, 0, 2, 3}, {3, 2, 0, 1}, {2, 3, 1, 0}},
    {{3, 0, 1, 2}, {2, 1, 0, 3}, {2, 3, 1, 0}, {3, 1, 0, 2}},
    {{2, 0, 3, 1}, {1, 2, 0, 3}, {2, 1, 0, 3}, {3, 2, 1, 0}},
    {{1, 3, 2, 0}, {3, 2, 0, 1}, {1, 2, 3, 0}, {1, 2, 3, 0}},
    {{1, 0, 2, 3}, {1, 2, 3, 0}, {1, 3, 1, 0}, {1, 2, 3, 0}},
};

Layout layout(int index) {
  // Zeroed first, so the unplayable cells hold 0, which is also the code of kPlus: a read outside
  // the playable columns would pass for a plus sign.
  Layout table{};
  for (int row = 1; row <= 4; ++row) {
    const auto columns = board::playable_columns(row);
    for (int k = 0; k < 4; ++k) table[row][columns[k]] = kLayoutSigns[index][row - 1][k];
  }
  return table;
}

Layout choose_layout(engine::World& world, bool random) {
  if (!random) return sign_layout0();
  using Routine = Layout (*)();
  constexpr Routine kRandomLayouts[] = {sign_layout1, sign_layout2, sign_layout3, sign_layout4};
  // Layout 0 is the fixed one and is not among the draws, so a draw of 3 takes index 2,
  // sign_layout3.
  const int drawn = world.random().range(1, 4);
  world.debug("operator layout ", drawn);
  return kRandomLayouts[drawn - 1]();
}

Numbers choose_numbers(engine::World& world, bool random) {
  if (!random) return kFixedNumbers;
  return random_numbers(world.random());
}

}  // namespace

Layout sign_layout0() { return layout(0); }
Layout sign_layout1() { return layout(1); }
Layout sign_layout2() { return layout(2); }
Layout sign_layout3() { return layout(3); }
Layout sign_layout4() { return layout(4); }

// Draws each entry until it differs from all the earlier ones, checking from the first again
// after every clash.
Numbers random_numbers(engine::Random& random) {
  Numbers numbers{};
  numbers[0] = random.range(1, 12);
  for (size_t k = 1; k < numbers.size(); ++k) {
    int candidate = random.range(1, 12);
    for (size_t earlier = 0; earlier < k;) {
      if (candidate == numbers[earlier]) {
        candidate = random.range(1, 12);
        // The new candidate may equal an entry already passed. With 5 and 9 placed, a 9 passes the
        // 5 and clashes; if the redraw gives 5, only a fresh start finds it.
        earlier = 0;
      } else {
        ++earlier;
      }
    }
    numbers[k] = candidate;
  }
  return numbers;
}

board::Position opening(const Layout& signs, const Numbers& numbers) {
  board::Position p;
  // Both sides use the same twelve numbers from opposite ends: with the fixed ones, row 1 starts
  // with 12, row 6 with 6, and row 8 ends with 12.
  size_t front = 0, back = numbers.size();
  for (int row = 1; row <= board::kRows; ++row) {
    for (int column : board::playable_columns(row)) {
      p.sign[board::square_at(column, row)] =
          static_cast<std::uint8_t>(signs[(row - 1) % 4 + 1][column]);
      if (row <= 3) board::add_chip(p, board::kFirstSide, column, row, numbers[front++]);
      if (row >= 6) board::add_chip(p, board::kSecondSide, column, row, numbers[--back]);
    }
  }
  return p;
}

void create_chips(engine::World& world) {
  const common::Globals& g = common::globals(world);
  // The two options are independent, and a value other than kRandom gives the fixed choice.
  place_numbered_board(
      world, {kOperator, &kBlue, &kRed, g.operator_mode == kRandom, g.chip_mode == kRandom});
}

void place_numbered_board(engine::World& world, const Setup& setup) {
  world.random().reseed_from_clock();
  const Layout signs = choose_layout(world, setup.random_layout);
  const Numbers numbers = choose_numbers(world, setup.random_numbers);
  size_t front = 0, back = numbers.size();
  for (int row = 1; row <= board::kRows; ++row) {
    for (int column : board::playable_columns(row)) {
      const board::Square& at = board::square(world, column, row);
      // Row 5 reads layout row 1 and row 8 reads layout row 4, which needs rows four apart to have
      // the same playable columns.
      world.create(setup.sign, at.x, at.y).frame = signs[(row - 1) % 4 + 1][column];
      if (row <= 3) board::place_chip(world, *setup.first, at).frame = numbers[front++];
      if (row >= 6) board::place_chip(world, *setup.second, at).frame = numbers[--back];
    }
  }
}

}  // namespace numbered
