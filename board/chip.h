#pragma once
#include <vector>

#include "board/board.h"
#include "board/light.h"
#include "board/side.h"
#include "engine/entity.h"

namespace board {

inline constexpr double kSlideSpeed = 5;

// The burst of a side's capture effect where one of its chips is removed.
void burst(engine::World& world, int side, double x, double y);

// What every chip of every game shares: its side's row, its square, the slide to a new square on
// timer 0, crowning, and the burst and cleared square when it is removed.
class Chip : public engine::Entity {
 public:
  explicit Chip(const Side* side) : rules_(side) { pictured_while_inactive = true; }

  const Side& rules() const { return *rules_; }
  int side() const { return rules_->code; }
  bool crowned() const { return is_dama == 1; }

  // Takes the chip to a square at once in the tables' eyes; the slide follows on timer 0. Sent
  // on before it has reached the square it was heading for, it goes there first, so that every
  // jump of a quick capture series shows.
  void assign_square(int column, int row, double target_x, double target_y);
  // Crowns it, with its side's crowned picture.
  void crown();
  // Takes it off the board without its burst, as a match set from a snapshot does.
  void remove_quietly();

  void on_timer(int index) override;
  // Itself, and the marks clear contrast adds.
  void on_draw(engine::Canvas& canvas) override;
  // Goes on to the next square of its path; at its last square, `arrived`.
  void on_arrive() final;
  void on_destroy() override;
  void fields(engine::Fields& out) const override;

  int x_id = 0;
  int y_id = 0;
  double end_x = 0;
  double end_y = 0;
  int is_dama = 0;

 protected:
  // The end of its slide, at the square it was sent to last.
  virtual void arrived() {}

 private:
  struct Point {
    double x, y;
  };

  void slide_on();

  const Side* rules_;
  bool quiet_ = false;       // removed without its burst
  std::vector<Point> path_;  // squares to pass on the way to (end_x, end_y)
};

// A chip or light that a dialog has only just given back: the press that follows the one that
// closed the dialog, a double click's second, must not select or move what lay under it.
bool just_given_back(const engine::Entity& piece);

// Places a man of `side` on a square, with its side's picture and occupancy code; it is the
// chip `global.chip` names.
Chip& place_chip(engine::World& world, const Side& side, const Square& at);

// The tables' side of playing a light: the chip takes the light's square at once (the slide
// follows on timer 0), the markers go, and the two squares of the move are marked as the last.
void move_to_light(engine::World& world, Chip& chip, const Light& light);

}  // namespace board
