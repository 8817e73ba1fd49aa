// The rules core's speed: every position a few steps from each game's opening, each reached
// through apply and retract on one thread (scores included in the numbered game). The counts
// are first checked at depths 1 to 6 against the rules stated again for the tests. Reports
// positions a second and nanoseconds per position, the median of several runs, to set beside
// movegen_bench's nanoseconds per light.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "board/position.h"
#include "classic/setup.h"
#include "numbered/setup.h"
#include "tests/classic/reference.h"
#include "tests/numbered/reference.h"
#include "tests/support/core_reference.h"

namespace {

constexpr int kCheckedDepth = 6;
constexpr int kTimedDepth = 7;
constexpr int kRuns = 7;

std::uint64_t reference_perft(const board::Position& opening, int depth) {
  if (opening.game == board::Game::classic)
    return classic_reference::perft(classic_reference::Match{}, depth);
  return numbered_reference::perft(core_reference::numbered_rules_of(opening), depth);
}

// Whether the core's counts are the rules' at every depth checked; prints them.
bool check_counts(const char* name, const board::Position& opening) {
  board::Position p = opening;
  bool same = true;
  std::printf("perft, %s:", name);
  for (int depth = 1; depth <= kCheckedDepth; ++depth) {
    const std::uint64_t core = board::perft(p, depth);
    const std::uint64_t rules = reference_perft(opening, depth);
    std::printf(" %llu", static_cast<unsigned long long>(core));
    if (core != rules) {
      std::printf(" (the rules count %llu)", static_cast<unsigned long long>(rules));
      same = false;
    }
  }
  std::printf(same ? ", as the rules count\n" : "\n");
  return same && p == opening;
}

void time_perft(const char* name, const board::Position& opening) {
  board::Position p = opening;
  // Every position down to the timed depth is made once by apply.
  std::uint64_t positions = 0;
  for (int depth = 1; depth <= kTimedDepth; ++depth) positions += board::perft(p, depth);
  std::vector<double> per_second;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t made = 0;
    for (int depth = 1; depth <= kTimedDepth; ++depth) made += board::perft(p, depth);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (made != positions) std::printf("perft, %s: counts differ between runs\n", name);
    per_second.push_back(static_cast<double>(positions) / seconds);
  }
  std::sort(per_second.begin(), per_second.end());
  const double median = per_second[kRuns / 2];
  std::printf(
      "perft, %s: depths 1 to %d, %llu positions, %.1f M positions/s, %.1f ns per "
      "position (median of %d runs)\n",
      name, kTimedDepth, static_cast<unsigned long long>(positions), median / 1e6, 1e9 / median,
      kRuns);
}

}  // namespace

int main() {
  const board::Position numbered =
      numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  const board::Position classic = classic::opening();
  const bool counts_hold =
      check_counts("numbered opening", numbered) && check_counts("classic opening", classic);
  time_perft("numbered opening", numbered);
  time_perft("classic opening", classic);
  return counts_hold ? 0 : 1;
}
