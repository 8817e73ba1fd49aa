#pragma once
#include <array>

#include "board/position.h"
#include "board/side.h"
#include "engine/random.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace numbered {

// Operator codes, also the frames of the `operator` picture.
enum Operator { kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3 };

// An operator layout, indexed [layout row 1..4][column 1..8]; only the playable columns of
// each row are filled. Board rows 5 to 8 repeat layout rows 1 to 4.
using Layout = std::array<std::array<int, 9>, 5>;

Layout sign_layout0();
Layout sign_layout1();
Layout sign_layout2();
Layout sign_layout3();
Layout sign_layout4();

// Chip numbers: the first side takes them from the front, the second from the back.
using Numbers = std::array<int, 12>;
inline constexpr Numbers kFixedNumbers{12, 9, 5, 3, 1, 4, 11, 8, 10, 7, 2, 6};
Numbers random_numbers(engine::Random& random);

// What a numbered set-up places: the signs' type, the two sides, and whether the layout (one of
// layouts 1 to 4, else the fixed one) and the numbers are drawn at random.
struct Setup {
  engine::TypeName sign;
  const board::Side* first;
  const board::Side* second;
  bool random_layout;
  bool random_numbers;
};

// Places the 32 signs and the 24 chips on a board made by `create_board`, row by row from row 1,
// each from left to right; the generator is reseeded first, so every match draws afresh.
void place_numbered_board(engine::World& world, const Setup& setup);

// The position a numbered match starts from, placed as `place_numbered_board` places it.
board::Position opening(const Layout& signs, const Numbers& numbers);

// The two-player board, by the operator and chip options.
void create_chips(engine::World& world);

}  // namespace numbered
