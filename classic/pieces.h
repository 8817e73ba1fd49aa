#pragma once
#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "board/side.h"
#include "engine/world.h"

namespace classic {

inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// `black_chip` or `white_chip`.
class ClassicChip : public board::Chip {
 public:
  using board::Chip::Chip;

  void on_press() override;
  void arrived() override;
};

// `black_light` or `white_light`: one destination of the selected chip.
class ClassicLight : public board::Light {
 public:
  explicit ClassicLight(const board::Side* side) : rules_(side) {}

  void on_press() override;

 private:
  void capture(board::Chip& mover, board::MatchHooks& match);

  const board::Side* rules_;
};

// Whether `side`, about to move, has a capture anywhere: its chips' move generators run with
// capture not compulsory, their lights go at once, and `dama_restrict_eat` is raised if any of
// them found a capture.
void compulsory_capture_scan(engine::World& world, const board::Side& side);

void register_pieces(engine::World& world);

}  // namespace classic
