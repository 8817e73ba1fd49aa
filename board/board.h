#pragma once
#include <array>

#include "engine/particles.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace board {

inline constexpr engine::TypeName kGrid{"grid"};
// The marker on a selected chip's square, one with each of its lights.
inline constexpr engine::TypeName kActiveChip{"active_chip"};
// The two squares of the last move, marked until the next one.
inline constexpr engine::TypeName kLastMove{"last_move"};

// Occupancy codes of `global.grid`; the sides use the same numbers.
inline constexpr int kEmpty = 0;
inline constexpr int kFirstSide = 1;
inline constexpr int kSecondSide = 2;

inline constexpr int kRows = 8;
inline constexpr int kColumns = 8;

inline constexpr int kSquareDepth = 100;
inline constexpr int kMarkerDepth = 40;
inline constexpr int kSquareNumberDepth = 85;  // over the squares and signs
inline constexpr int kLastMoveDepth = 80;      // over the squares and signs, under the chips
inline constexpr int kParticleDepth = -5;

inline bool on_board(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}
inline bool playable(int column, int row) { return (column + row) % 2 == 1; }
// Playable columns of a row, left to right.
inline std::array<int, 4> playable_columns(int row) {
  return row % 2 == 1 ? std::array{2, 4, 6, 8} : std::array{1, 3, 5, 7};
}
inline int opponent(int side) { return side == kFirstSide ? kSecondSide : kFirstSide; }

// A square of the board; its position is where everything on it stands.
class Square : public engine::Entity {
 public:
  int x_id = 0;
  int y_id = 0;

  void on_press() override;
  void fields(engine::Fields& out) const override;
};

// Lays out the 8 x 8 squares (row r, column c at origin + size * (c, 9 - r)), fills
// `global.tile` and empties `global.grid`.
void create_board(engine::World& world, double origin_x, double origin_y, double size);

// The square entity at a place; the board must have been created.
Square& square(engine::World& world, int column, int row);

// The removal effect of one side: its particle system and kind, in the globals of that side.
struct SideEffect {
  engine::ParticleShape shape;
  engine::Rgb color;
};
// Creates the side's effect and gives that side the move.
void set_up_side(engine::World& world, int side, SideEffect effect);

// The numbered game's pair; whichever runs last moves first.
void set_up_numbered_first_side(engine::World& world);
void set_up_numbered_second_side(engine::World& world);

}  // namespace board
