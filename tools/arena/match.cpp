/*
 * Plays one match between two players, turn by turn, and records how it ended and what the
 * searched turns cost. The position is built first. Then each pass asks the board for an outcome,
 * lets the side to move choose its steps and replays them through the rules before the next pass.
 * The players never change the position themselves, so an illegal step surfaces as an exception,
 * not as a result.
 */
#include "tools/arena/match.h"

#include <time.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "classic/setup.h"
#include "engine/random.h"
#include "numbered/setup.h"

namespace arena {
namespace {

using board::Position;

bool allowed(const Position& p, const board::Move& step) {
  const board::MoveList list = board::moves(p);
  return std::find(list.begin(), list.end(), step) != list.end();
}

void play_turn(Position& p, const std::vector<board::Move>& steps) {
  const int side = p.to_move;
  if (steps.empty()) throw std::logic_error("a player with a move played none");
  for (const board::Move& step : steps) {
    // Checked afresh before each step, because applying one changes which moves are allowed. A
    // step that comes after the turn has passed is refused even if the other side could play it.
    if (p.result != board::Result::running || p.to_move != side || !allowed(p, step))
      throw std::logic_error("a step the rules do not allow");
    board::apply(p, step);
  }
  if (p.result == board::Result::running && p.to_move == side)
    throw std::logic_error("a turn left in the middle of a series");
}

Ending ending_of(board::Result result) {
  switch (result) {
    case board::Result::first_side_wins:
      return Ending::first_side;
    case board::Result::second_side_wins:
      return Ending::second_side;
    case board::Result::draw:
      return Ending::draw;
    case board::Result::running:
      break;
  }
  return Ending::stopped;
}

// The processor time of the calling thread, so that a loaded machine does not lengthen a turn.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Position opening(const MatchRules& rules, std::uint64_t seed) {
  if (rules.game == board::Game::classic) return classic::opening();
  if (!rules.random_board)
    return numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  engine::Random random;
  random.seed(seed);
  using Layout = numbered::Layout (*)();
  constexpr Layout kLayouts[] = {numbered::sign_layout1, numbered::sign_layout2,
                                 numbered::sign_layout3, numbered::sign_layout4};
  // The layout is drawn before the numbers, and both come from one generator, so swapping the
  // draws would give a seed another board.
  const numbered::Layout layout = kLayouts[random.range(0, 3)]();
  return numbered::opening(layout, numbered::random_numbers(random));
}

int computer_side(const opponent::Player& first, const opponent::Player& second) {
  if (second.parts_computer) return 2;
  if (first.parts_computer) return 1;
  if (second.searches) return 2;
  if (first.searches) return 1;
  return 0;
}

MatchRecord play(const opponent::Player& first, const opponent::Player& second,
                 const MatchRules& rules, std::uint64_t seed) {
  Position p = opening(rules, seed);
  p.computer = static_cast<std::uint8_t>(computer_side(first, second));
  engine::Random random;
  // The players get a generator of their own, started from the same seed, so their draws do not
  // depend on how many the board used.
  random.seed(seed);
  MatchRecord record;
  for (; record.turns < rules.turn_limit; ++record.turns) {
    const board::Result now = board::outcome(p);
    if (now != board::Result::running) {
      record.ending = ending_of(now);
      return record;
    }
    const opponent::Player& player = p.to_move == 1 ? first : second;
    opponent::SearchResult report;
    const double start = thread_seconds();
    // A copy, so the override below leaves the player's own limits alone.
    opponent::SearchLimits limits = player.limits;
    if (rules.expert_nodes && player.name == "expert") limits.nodes = *rules.expert_nodes;
    const std::vector<board::Move> steps = player.turn(p, random, limits, &report);
    // Read before the steps are checked and applied, so that work is not charged to the player.
    const double took = thread_seconds() - start;
    if (player.searches && !report.forced)
      record.searches.push_back({p.to_move, report.depth, report.nodes, took});
    play_turn(p, steps);
  }
  // Reached only at the turn limit. The outcome is asked once more, so a win made on the last
  // allowed turn still counts, and only a running match becomes stopped.
  record.ending = ending_of(board::outcome(p));
  return record;
}

}  // namespace arena
