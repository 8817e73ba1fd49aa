/*
 * Compares one frame's board, lights, globals and rules core with one another and returns the
 * first disagreement as text, or nothing when they agree. The checks run in a fixed order because
 * later ones lean on earlier ones: chips are proved to stand on distinct squares of the board
 * before the core is asked about those squares. The capture check alone keeps a baseline between
 * calls, so one object has to follow one world from frame to frame. A global changed from outside
 * has to be reported before the next check, or the change may be taken for a fault.
 */
#include "tests/soak/invariants.h"

#include <cmath>
#include <vector>

#include "board/chip.h"
#include "board/light.h"
#include "common/globals.h"
#include "match/controller.h"

namespace soak {
namespace {

using Fails = std::optional<std::string>;

std::string square(int column, int row) {
  return std::to_string(column) + "," + std::to_string(row);
}

std::vector<const board::Chip*> chips_on_board(const engine::World& world) {
  std::vector<const board::Chip*> chips;
  for (const engine::Entity* e : world.all_entities())
    if (const auto* chip = dynamic_cast<const board::Chip*>(e)) chips.push_back(chip);
  return chips;
}

// Squares are numbered 1 to 8 each way.
bool on_board(int column, int row) { return column >= 1 && column <= 8 && row >= 1 && row <= 8; }

// The occupancy table holds each chip's side on its square and nothing where no chip stands.
Fails check_occupancy(const common::Globals& g, const std::vector<const board::Chip*>& chips) {
  // Indexed row first and from 1, like the grid, so a chip on column 4, row 3 is counted in
  // standing[3][4].
  int standing[9][9] = {};
  for (const board::Chip* chip : chips) {
    const int c = chip->x_id, r = chip->y_id;
    // This has to come before the counting below, since a column or row outside 0 to 8 would index
    // past the array.
    if (!on_board(c, r)) return "a chip off the board at " + square(c, r);
    if (++standing[r][c] > 1) return "two chips on " + square(c, r);
    if (g.grid[r][c] != chip->side())
      return "the table holds " + std::to_string(g.grid[r][c]) + " on " + square(c, r) +
             " where a chip of side " + std::to_string(chip->side()) + " stands";
  }
  // The loop above visits only squares with chips, so a side left behind on a square where nothing
  // stands shows up only here.
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 8; ++c)
      if (g.grid[r][c] != 0 && standing[r][c] == 0)
        return "the table holds " + std::to_string(g.grid[r][c]) + " on empty " + square(c, r);
  return std::nullopt;
}

// Only the side to move has lights.
Fails check_lights(const engine::World& world, const common::Globals& g) {
  for (const engine::Entity* e : world.all_entities()) {
    const auto* light = dynamic_cast<const board::Light*>(e);
    if (!light || !light->active()) continue;
    // A light whose parent is gone or is no chip is passed over, as there is no side to compare
    // with the turn.
    const auto* chip = dynamic_cast<const board::Chip*>(world.get(light->parent_id));
    if (chip && chip->rules().turn != g.turn)
      return "a light of side " + std::to_string(chip->side()) + " on " +
             square(light->x_id, light->y_id) + " while turn is " + std::to_string(g.turn);
  }
  return std::nullopt;
}

Fails check_controllers(const engine::World& world) {
  int controllers = 0;
  for (const engine::Entity* e : world.all_entities())
    controllers += dynamic_cast<const match::Controller*>(e) != nullptr;
  if (controllers > 1) return std::to_string(controllers) + " match controllers on one screen";
  return std::nullopt;
}

Fails check_scores(const common::Globals& g) {
  const std::pair<const char*, engine::Fraction> scores[] = {
      {"p1_score", g.p1_score}, {"p2_score", g.p2_score}, {"newscore", g.newscore},
      {"score1", g.score1},     {"score2", g.score2},     {"score3", g.score3},
      {"score4", g.score4},     {"score5", g.score5}};
  for (const auto& [name, score] : scores)
    if (score.denominator() <= 0 || !std::isfinite(score.value()))
      return std::string(name) + " is not a finite fraction: " + std::to_string(score.numerator()) +
             "/" + std::to_string(score.denominator());
  return std::nullopt;
}

const match::Controller* controller_of(const engine::World& world) {
  for (const engine::Entity* e : world.all_entities())
    if (const auto* c = dynamic_cast<const match::Controller*>(e)) return c;
  return nullptr;
}

// A chip still on its way to its square is crowned by the core already.
bool settled(const board::Chip& chip) {
  return chip.active() && !chip.sliding() && chip.timer(0) <= 0;
}

// The rules core's position holds the board's chips, numbers, crowns, scores and counts (those
// last two unless a script set one of them by hand: the core keeps what the game made).
Fails check_position(const engine::World& world, const std::vector<const board::Chip*>& chips,
                     bool tallies_set_by_hand) {
  const match::Controller* controller = controller_of(world);
  if (!controller) return std::nullopt;
  const board::Position& p = controller->position();
  const common::Globals& g = common::globals(world);
  int standing = 0;
  // A slot without a square is left out of the count, so chip_count may be larger than the number
  // of chips standing.
  for (int i = 0; i < p.chip_count; ++i)
    standing += p.chips[static_cast<size_t>(i)].square != board::kNoSquare;
  if (standing != static_cast<int>(chips.size()))
    return "the core holds " + std::to_string(standing) + " chips, the board " +
           std::to_string(chips.size());
  // Equal counts, and a core chip found for each board chip on squares already known to be
  // distinct, together mean that neither the core nor the board holds a chip the other lacks.
  for (const board::Chip* chip : chips) {
    const std::string at = square(chip->x_id, chip->y_id);
    const board::ChipState* held = board::chip_at(p, board::square_at(chip->x_id, chip->y_id));
    if (!held || held->side != chip->side()) return "the core holds no chip of its side on " + at;
    if (p.game == board::Game::numbered && held->number != chip->frame)
      return "the core numbers the chip on " + at + " " + std::to_string(held->number);
    if (settled(*chip) && held->crowned != chip->crowned())
      return std::string("the core has the chip on ") + at + (held->crowned ? "" : " not") +
             " crowned";
  }
  if (tallies_set_by_hand) return std::nullopt;
  const board::Side* sides[] = {controller->kind().first, controller->kind().second};
  for (const board::Side* side : sides) {
    const size_t index = static_cast<size_t>(side->code - 1);
    // score and opponent_losses are pointers to members of Globals; where a side has a null one,
    // that comparison is skipped.
    if (side->score && !(p.score[index] == g.*side->score))
      return "the core scores side " + std::to_string(side->code) + " " +
             engine::format_number(p.score[index]);
    if (side->opponent_losses && p.captured[index] != g.*side->opponent_losses)
      return "the core counts " + std::to_string(p.captured[index]) + " captures for side " +
             std::to_string(side->code);
  }
  return std::nullopt;
}

}  // namespace

// Captures counted since the board was set up equal the chips gone since then.
Fails Invariants::check_captures(const engine::World& world) {
  const std::vector<const board::Chip*> chips = chips_on_board(world);
  const common::Globals& g = common::globals(world);
  // The board counts as the same while each chip on it is known from the baseline. Chips may
  // vanish, but one unknown id, or no chips at all, means a new start.
  bool same_board = !chips.empty();
  for (const board::Chip* chip : chips) same_board = same_board && board_.chips.count(chip->id());
  if (!same_board) turn_set_by_hand_ = tallies_set_by_hand_ = false;
  if (!same_board || recount_captures_) {  // a board set up afresh, or none, or counts set
    // The counters are stored as they stand now, not assumed to be zero, and nothing is compared
    // on this call.
    board_ = {};
    recount_captures_ = false;
    for (const board::Chip* chip : chips) {
      board_.chips.insert(chip->id());
      const board::Side& side = chip->rules();
      board_.chips_of_side[side.turn] += 1;
      if (side.opponent_losses) board_.losses_of_side[side.turn] = g.*side.opponent_losses;
    }
    return std::nullopt;
  }
  int now[2] = {0, 0};
  const board::Side* sides[2] = {nullptr, nullptr};
  for (const board::Chip* chip : chips) {
    now[chip->rules().turn] += 1;
    sides[chip->rules().turn] = &chip->rules();
  }
  for (int side = 0; side < 2; ++side) {
    // A side's rules are reached through its chips, so a side with none left is skipped here; the
    // loss of its chips is still compared on the other side's pass through the loop.
    if (!sides[side] || !sides[side]->opponent_losses) continue;
    // With 12 opposing chips and a counter of 0 in the baseline, 11 chips and a counter of 1 now
    // give 1 and 1. Raising the counter without removing a chip gives 1 against 0.
    const int captured = g.*sides[side]->opponent_losses - board_.losses_of_side[side];
    const int gone = board_.chips_of_side[1 - side] - now[1 - side];
    if (captured != gone)
      return "side " + std::to_string(side) + " has " + std::to_string(captured) +
             " captures counted but " + std::to_string(gone) + " opposing chips are gone";
  }
  return std::nullopt;
}

void Invariants::set_by_hand(const std::string& global) {
  if (global == "turn") turn_set_by_hand_ = true;
  const bool count = global == "p1_chip_eaten" || global == "p2_chip_eaten";
  // A capture count sets both marks: the baseline is retaken at the next check, and the core's
  // tallies go uncompared until the board changes. A score needs only the second mark.
  if (count) recount_captures_ = true;
  if (count || global == "p1_score" || global == "p2_score") tallies_set_by_hand_ = true;
}

Fails Invariants::check(const engine::World& world) {
  const common::Globals& g = common::globals(world);
  if (g.turn != 0 && g.turn != 1) return "the turn flag is " + std::to_string(g.turn);
  if (Fails f = check_scores(g)) return f;
  if (Fails f = check_controllers(world)) return f;
  const std::vector<const board::Chip*> chips = chips_on_board(world);
  if (!chips.empty()) {
    if (Fails f = check_occupancy(g, chips)) return f;
    // This reads the mark before check_captures can clear it, so on the first frame of a new board
    // the old mark still spares the lights.
    if (!turn_set_by_hand_)
      if (Fails f = check_lights(world, g)) return f;
  }
  // Called on an empty board too, which drops the old baseline and marks. It must run before the
  // position check, which takes the tallies mark that may just have been cleared.
  if (Fails f = check_captures(world)) return f;
  return chips.empty() ? std::nullopt : check_position(world, chips, tallies_set_by_hand_);
}

}  // namespace soak
