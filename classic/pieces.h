#pragma once
#include <span>

#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "board/scan.h"
#include "board/side.h"
#include "engine/world.h"

namespace classic {

inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// `black_chip` or `white_chip`, or their twins on the board against the computer; it runs the
// generators of its board.
class ClassicChip : public board::Chip {
 public:
  ClassicChip(const board::Side* side, std::span<const board::CallOrder> board)
      : board::Chip(side), call_orders_(board) {}

  void on_press() override;
  void arrived() override;
  // While its side must capture and has not yet moved, a chip that can capture is ringed.
  void on_draw(engine::Canvas& canvas) override;

  // Runs its four generators for the situation from its square.
  void show_moves(board::Situation situation);

  // Found by the compulsory-capture scan at the start of its side's turn.
  bool can_capture = false;

 private:
  std::span<const board::CallOrder> call_orders_;
};

// `black_light` or `white_light`, or their twins: one destination of the selected chip.
class ClassicLight : public board::Light {
 public:
  explicit ClassicLight(const board::Side* side) : rules_(side) {}

  void on_press() override;
  // Plays its move: the tables, the slide and, for a capture, the captured chip and the
  // further captures.
  void carry_out();

 protected:
  const board::Side& rules() const { return *rules_; }
  // After a capture, with the continuation's lights made: the turn ends when there are none;
  // otherwise the side goes on, or, where the match has one, ends its turn with the button.
  virtual void after_capture(board::Chip& mover, board::MatchHooks& match);

 private:
  void capture(ClassicChip& mover, board::MatchHooks& match);

  const board::Side* rules_;
};

// Whether `side`, about to move, has a capture anywhere: its chips' move generators run with
// capture not compulsory, their lights go at once, and `capture_compulsory` is raised if any of
// them found a capture.
void compulsory_capture_scan(engine::World& world, const board::Side& side);

// "A capture is due", said when a chip that cannot capture is pressed while one must.
inline constexpr engine::TypeName kCaptureDueNote{"capture_due_note"};

void register_pieces(engine::World& world);

}  // namespace classic
