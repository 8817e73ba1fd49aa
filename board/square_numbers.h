#pragma once
#include "engine/entity.h"
#include "engine/type_name.h"

namespace board {

inline constexpr engine::TypeName kSquareNumbers{"square_numbers"};

// The number of every empty dark square, small in its top left corner, as draughts boards
// carry them; a square counts as taken while a chip or a lesson's piece stands on it.
class SquareNumbers : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override;
};

}  // namespace board
