#pragma once
#include <array>
#include <stdexcept>
#include <string_view>

#include "board/side.h"
#include "board/walk.h"

namespace board {

// Whether a generator offers plain moves: `unless_compulsory` reads `global.dama_restrict_eat`.
enum class Plain { never, always, unless_compulsory };

// What differs between one game's generators and another's.
struct Policy {
  Reach reach;
  Landing landing;
  Plain plain;
  bool counts_captures;                               // each capture light adds to `moves`
  int common::Globals::*raised_by_light = nullptr;    // set to 1 by every light
  int common::Globals::*raised_by_capture = nullptr;  // set to 1 by every capture light
};

// One named move generator: the scan of one diagonal for one side.
struct Generator {
  std::string_view name;
  const Side* side;
  Step step;
  Policy policy;
};

// A game's named generators; a misspelt name in a call order fails the build.
template <size_t N>
struct GeneratorTable {
  std::array<Generator, N> rows;

  constexpr const Generator* find(std::string_view name) const {
    for (const Generator& g : rows)
      if (g.name == name) return &g;
    return nullptr;
  }
  consteval const Generator* operator[](std::string_view name) const {
    const Generator* found = find(name);
    if (!found) throw std::logic_error("no such generator");
    return found;
  }
};

// When generators run.
enum class Situation { selection, handover, continuation };

// The four generators a chip runs in a situation, in their order.
struct CallOrder {
  Situation situation;
  const Side* side;
  bool crowned;
  std::array<const Generator*, 4> routines;
};

// Whether a generator with this policy offers plain moves, by `global.dama_restrict_eat`.
bool offers_plain(const Policy& policy, int capture_compulsory);

}  // namespace board
