/*
 * Turns the match on screen into a Snapshot value and sets the screen back to one. Taking reads
 * the position and record from the controller and the clocks and log from the globals. Restoring
 * checks everything first, then shows the chips, rewrites the globals and finally restarts the
 * controller, so that all three agree on the same position.
 */
#include "match/snapshot.h"

#include "common/globals.h"
#include "match/board_view.h"
#include "match/controller.h"
#include "match/results.h"

namespace match {
namespace {

// Read-only search through all entities; null when none is a controller, which is how
// take_snapshot knows that no match is on screen.
const Controller* controller_of(const engine::World& world) {
  for (const engine::Entity* e : world.all_entities())
    if (const auto* c = dynamic_cast<const Controller*>(e)) return c;
  return nullptr;
}

// Keeps a snapshot of a match against the computer out of a two-player match, and one game out of
// another.
bool same_kind(const board::Position& a, const board::Position& b) {
  return a.game == b.game && a.computer == b.computer;
}

}  // namespace

std::optional<Snapshot> take_snapshot(const engine::World& world) {
  const Controller* controller = controller_of(world);
  if (!controller) return std::nullopt;
  const common::Globals& g = common::globals(world);
  // The 0 holds the place of turn_seconds, and stays where the kind has no turn clock.
  Snapshot s{controller->position(), g.minute, g.second, 0, g.blue_history, controller->record()};
  if (const TurnClock* clock = controller->kind().turn_clock) s.turn_seconds = g.*clock->seconds;
  return s;
}

bool restore_snapshot(engine::World& world, const Snapshot& s) {
  Controller* controller = current_controller(world);
  const common::Globals& now = common::globals(world);
  // Every refusal is decided before the first change, so a false return leaves the match as it
  // was.
  if (!controller || !controller->active() || now.paused != 0 || world.count(kResult) > 0 ||
      !same_kind(controller->position(), s.position) || s.position.series_chip != board::kNoChip ||
      s.position.result != board::Result::running)
    return false;
  const MatchKind& kind = controller->kind();
  show_position(world, kind, s.position);
  common::Globals& g = common::globals(world);
  const board::Side& to_move = s.position.to_move == kind.first->code ? *kind.first : *kind.second;
  g.turn = to_move.turn;
  g.touch_move = 0;
  g.moves = 0;
  g.capture_shown = g.capture_compulsory = 0;
  // Classic compulsory capture binds the player from the turn's start, as its scan would find.
  if (s.position.game == board::Game::classic && !to_move.computer)
    for (const board::Move& m : board::moves(s.position))
      if (m.is_capture()) g.capture_shown = g.capture_compulsory = 1;
  // Either member pointer may be null, where a side keeps no such global; that value is then
  // skipped.
  for (const board::Side* side : {kind.first, kind.second}) {
    // Side codes count from 1 and the arrays from 0, so code 2 reads element 1.
    const size_t index = static_cast<size_t>(side->code - 1);
    if (side->score) g.*side->score = s.position.score[index];
    // What one side has captured is what its opponent has lost.
    if (side->opponent_losses) g.*side->opponent_losses = s.position.captured[index];
  }
  g.minute = s.minute;
  g.second = s.second;
  if (kind.turn_clock) g.*kind.turn_clock->seconds = s.turn_seconds;
  g.blue_history = s.log;
  // Derived from the log rather than stored, so the count and the list cannot disagree.
  g.no_of_moves = static_cast<int>(s.log.size());
  controller->restart_from(s.position, s.record);
  return true;
}

}  // namespace match
