#pragma once
#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "engine/world.h"
#include "numbered/sides.h"

namespace numbered {

inline constexpr int kSignDepth = 90;
inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// `blue_chip` or `red_chip`: its number is its frame.
class NumberedChip : public board::Chip {
 public:
  explicit NumberedChip(const board::Side* side) : board::Chip(side) {}

  int number() const { return frame; }

  void on_press() override;
  void on_arrive() override;

  // Whether its arrival may hand the turn over: not once its side has ended the turn while it
  // still slides, since the other side's own move does that then.
  bool hands_over = true;

 private:
  bool may_select() const;
  void select();
};

// `blue_light` or `red_light`: one destination of the selected chip.
class NumberedLight : public board::Light {
 public:
  explicit NumberedLight(const board::Side* side) : rules_(side) {}

  void on_press() override;
  // A capture scores by the sign on its landing square.
  void on_capture_found() override;
  void fields(engine::Fields& out) const override;

  engine::EntityId operator_id = engine::kNoEntity;

 private:
  void write_log_line();
  void capture(NumberedChip& mover, board::MatchHooks& match);
  void plain_move(NumberedChip& mover, board::MatchHooks& match);
  void decide_end_by_capture(board::MatchHooks& match);

  const board::Side* rules_;
};

// What a capture adds to its side's score: the capturing and the captured number combined by the
// sign of the landing square.
engine::Fraction capture_value(int sign, int capturing, int captured);

void register_pieces(engine::World& world);

}  // namespace numbered
