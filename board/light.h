#pragma once
#include "board/position.h"
#include "engine/entity.h"

namespace board {

class Chip;
class MatchHooks;

// One move of the rules core, shown on its destination square. Pressing it plays the move: the
// core applies it, and the board shows it with the slide, the sound, the burst of a captured
// chip and, after a capture, the lights of the further captures the core offers.
class Light : public engine::Entity {
 public:
  // Called once a capture light has `captured_id` set.
  virtual void on_capture_found() {}
  // Itself, and the mark clear contrast adds to a capture.
  void on_draw(engine::Canvas& canvas) override;
  void fields(engine::Fields& out) const override;

  // Plays its move for `mover`, the chip it was made for.
  void play(Chip& mover, MatchHooks& match);

  Move move{};
  int x_id = 0;
  int y_id = 0;
  engine::EntityId parent_id = engine::kNoEntity;
  int is_capture = 0;
  engine::EntityId captured_id = engine::kNoEntity;

 protected:
  // Its game's part of every move, once the chip has been sent to its square.
  virtual void on_moved(Chip& /*mover*/) {}
  // A capture's, once the core has scored it, before the captured chip goes.
  virtual void on_captured(const engine::Entity& /*victim*/) {}
  // After a plain move, with the lights gone.
  virtual void after_plain_move(MatchHooks& /*match*/) {}
  // After a capture, with the further captures' lights made: the turn ends when there are
  // none; otherwise the side may go on, or end its turn where the match has the button.
  virtual void after_capture(Chip& mover, MatchHooks& match);
};

}  // namespace board
