#pragma once
#include <string_view>

#include "engine/world.h"
#include "numbered/sides.h"

namespace numbered {

class NumberedChip;

// How far a piece reaches along a diagonal, before and beyond the chip it jumps, and which
// lights one of its scans creates.
struct Policy {
  int reach;             // squares before the jumped chip: 1 for a man, 7 for a crowned chip
  int landings;          // empty squares beyond it that may be landed on
  bool plain;            // creates plain lights on empty squares
  bool counts_captures;  // adds every capture light to `global.moves`
};

inline constexpr Policy kManMoveOrCapture{1, 1, true, true};
inline constexpr Policy kManCapture{1, 1, false, true};
inline constexpr Policy kCrownedFull{7, 7, true, false};
inline constexpr Policy kCrownedContinuation{7, 7, false, true};

// One named move generator: a scan of one diagonal for one side.
struct Generator {
  std::string_view name;
  int side;  // occupancy code
  int dc, dr;
  Policy policy;
};

// When the generators run.
enum class Situation { selection, handover, continuation };

// Scans one diagonal from (column, row) for `chip`, creating a marker and a light of `side`
// for every destination found. The light types must be `NumberedLight`s.
void scan(engine::World& world, const Generator& generator, const Side& side, int column, int row,
          engine::EntityId chip);

// Runs the generator of that name (e.g. "check_upleft1_dama") for the chip on (column, row).
void run_routine(engine::World& world, std::string_view name, int column, int row,
                 const NumberedChip& chip);

// Runs the chip's four generators for the situation, in their order, from its square.
void run_generators(engine::World& world, Situation situation, const NumberedChip& chip);

}  // namespace numbered
