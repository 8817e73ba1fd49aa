#pragma once
#include "board/chip.h"
#include "engine/world.h"
#include "numbered/sides.h"

namespace numbered {

inline constexpr int kSignDepth = 90;
inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// `blue_chip` or `red_chip`: its number is its frame.
class NumberedChip : public board::Chip {
 public:
  explicit NumberedChip(const Side* side) : board::Chip(side->code), rules_(side) {}

  const Side& rules() const { return *rules_; }
  int number() const { return frame; }

  void on_press() override;
  void on_arrive() override;
  void fields(engine::Fields& out) const override;
  void crown();

  int is_dama = 0;
  // Whether its arrival may hand the turn over: not once its side has ended the turn while it
  // still slides, since the other side's own move does that then.
  bool hands_over = true;

 private:
  bool may_select() const;
  void select();

  const Side* rules_;
};

// `blue_light` or `red_light`: one destination of the selected chip.
class NumberedLight : public engine::Entity {
 public:
  explicit NumberedLight(const Side* side) : rules_(side) {}

  void on_press() override;
  void fields(engine::Fields& out) const override;

  int x_id = 0;
  int y_id = 0;
  engine::EntityId parent_id = engine::kNoEntity;
  int is_eat = 0;
  engine::EntityId eat_id = engine::kNoEntity;
  engine::EntityId operator_id = engine::kNoEntity;

 private:
  void write_log_line();
  void capture(NumberedChip& mover, engine::Entity& match);
  void plain_move(NumberedChip& mover, engine::Entity& match);
  void decide_end_by_capture(engine::Entity& controller);

  const Side* rules_;
};

// What a capture adds to its side's score: the capturing and the captured number combined by the
// sign of the landing square.
engine::Fraction capture_value(int sign, int capturing, int captured);

void register_pieces(engine::World& world);

}  // namespace numbered
