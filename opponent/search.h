#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "board/position.h"
#include "opponent/evaluation.h"

namespace opponent {

// How a player looks ahead. Depths count whole turns: a capture series is one turn, however
// many steps it takes.
struct SearchStyle {
  Weights numbered;
  Weights classic;
  // At the last turn, play capture series out (each side may instead stand on the position
  // where capturing is not compulsory) before judging the position.
  bool quiescence;
  // A transposition table, killer steps and a history of good steps order the search.
  bool table;
};

// The looking-ahead computer: principal-variation search deepened a turn at a time.
inline constexpr SearchStyle kExpertStyle{
    .numbered = {.point = 100, .man = 800, .crowned = 600, .advance = 10, .guard = 40},
    .classic = {.point = 0, .man = 100, .crowned = 200, .advance = 4, .guard = 15},
    .quiescence = true,
    .table = true,
};
// The yardstick: plain alpha-beta two turns deep on material alone.
inline constexpr SearchStyle kReferenceStyle{
    .numbered = kPlainNumbered, .classic = kPlainClassic, .quiescence = false, .table = false};

struct SearchLimits {
  // Steps the search may play, counted over every iteration; 0 for no limit. A budget rather
  // than a clock, so the same position gives the same turn on any machine.
  std::uint64_t nodes = 0;
  int depth = 64;  // the deepest iteration, in whole turns
};

// The looking-ahead computer's budget: its median turn takes well under 0.3 s on the
// development machine.
inline constexpr SearchLimits kExpertLimits{.nodes = 600'000, .depth = 64};
inline constexpr SearchLimits kReferenceLimits{.nodes = 0, .depth = 2};

struct SearchResult {
  std::vector<board::Move> turn;  // the chosen turn's steps in order; empty when there is none
  int depth = 0;                  // the deepest iteration completed, in whole turns
  std::uint64_t nodes = 0;
  int value = 0;           // of the chosen turn, from the side to move's view
  bool forced = false;     // the only turn there was, played without a search
  bool cancelled = false;  // stopped from outside: `turn` is not to be played
};

// The best turn for the side to move, from the start of its turn or in the middle of a series.
// Of turns that look equally good the seed picks one, so a seeded match repeats. In classic
// dama the side must capture whenever it can, the computer's side too. `cancel`, when set from
// another thread, stops the search within a few thousand steps.
SearchResult search(const board::Position& position, const SearchStyle& style,
                    const SearchLimits& limits, std::uint64_t seed,
                    const std::atomic<bool>* cancel = nullptr);

// The steps the search plays from a position: `moves`, with the classic compulsory capture
// held for the computer's side as well.
void search_steps(const board::Position& position, board::MoveList& out);

}  // namespace opponent
