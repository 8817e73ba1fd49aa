#pragma once
#include "engine/entity.h"

namespace board {

inline constexpr double kSlideSpeed = 5;

// What every chip of every game shares: its square, the slide to a new square on timer 0,
// and the burst and cleared square when it is removed.
class Chip : public engine::Entity {
 public:
  explicit Chip(int side) : side_(side) {}

  int side() const { return side_; }

  // Takes the chip to a square at once in the tables' eyes; the slide follows on timer 0.
  void assign_square(int column, int row, double target_x, double target_y);

  void on_timer(int index) override;
  void on_destroy() override;
  void fields(engine::Fields& out) const override;

  int x_id = 0;
  int y_id = 0;
  double end_x = 0;
  double end_y = 0;

 private:
  int side_;
};

}  // namespace board
