#pragma once
#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "board/side.h"
#include "engine/world.h"

namespace classic {

inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// `black_chip` or `white_chip`, or their twins on the board against the computer.
class ClassicChip : public board::Chip {
 public:
  using board::Chip::Chip;

  void on_press() override;
  void arrived() override;
  // While its side must capture and has not yet moved, a chip that can capture is ringed.
  void on_draw(engine::Canvas& canvas) override;

  // Shows its lights at its turn's start, as the rules core offers them.
  void show_moves();

  // Found by the compulsory-capture scan at the start of its side's turn.
  bool can_capture = false;
};

// `black_light` or `white_light`, or their twins: one destination of the selected chip.
class ClassicLight : public board::Light {
 public:
  explicit ClassicLight(const board::Side* side) : rules_(side) {}

  void on_press() override;
  // Plays its move: the core's step, the slide and, for a capture, the captured chip and the
  // further captures.
  void carry_out();

 protected:
  const board::Side& rules() const { return *rules_; }
  // Once its side has played a light, the turn is committed.
  void on_moved(board::Chip& mover) override;

 private:
  const board::Side* rules_;
};

// Whether `side`, about to move, has a capture anywhere: each of its chips' moves in the core
// raise what their lights would, and `capture_compulsory` is raised if any of them is a
// capture.
void compulsory_capture_scan(engine::World& world, const board::Side& side);

// "A capture is due", said when a chip that cannot capture is pressed while one must.
inline constexpr engine::TypeName kCaptureDueNote{"capture_due_note"};

void register_pieces(engine::World& world);

}  // namespace classic
