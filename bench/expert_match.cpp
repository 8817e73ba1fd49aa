/*
 * Plays the side opposite the computer with random legal moves, made as clicks on the world's
 * entities. The caller runs before_frame ahead of each world step, and it queues at most one press
 * or release. Clicks wait in pending_; once that is empty, a begun turn goes on while its lights
 * show, and otherwise a new one begins when may_play allows.
 */
#include "bench/expert_match.h"

#include <vector>

#include "board/chip.h"
#include "board/light.h"
#include "common/globals.h"
#include "match/results.h"
#include "opponent/seen_position.h"

namespace bench {

// The chips of both sides must be at rest, because begin_turn chooses its move from the board as
// it stands.
bool RandomPresser::may_play() const {
  const common::Globals& g = common::globals(world_);
  if (g.turn != computer_.player->turn || g.touch_move != 0 || g.paused != 0) return false;
  for (engine::TypeName type : {computer_.player->chip_type, computer_.side->chip_type})
    for (const engine::Entity* e : world_.list(type))
      if (e->sliding()) return false;
  return true;
}

bool RandomPresser::match_over() const { return world_.count(match::kResult) > 0; }

// Press and release go out in separate frames, so the two clicks that open a turn take four
// frames.
void RandomPresser::click(const engine::Entity& e) {
  pending_.push_back({e.x, e.y, true});
  pending_.push_back({e.x, e.y, false});
}

void RandomPresser::before_frame() {
  if (!pending_.empty()) {
    const Event event = pending_.front();
    pending_.pop_front();
    if (event.press)
      world_.queue_press(event.x, event.y);
    else
      world_.queue_release(event.x, event.y);
    return;
  }
  if (in_turn_) {
    // A series goes on while the chip that captured has lights.
    const std::vector<engine::Entity*> lights = world_.list(computer_.player->light_type);
    if (!lights.empty()) return click(*lights[random_() % lights.size()]);
    in_turn_ = false;
  }
  if (may_play() && !match_over()) begin_turn();
}

void RandomPresser::begin_turn() {
  board::Position p = opponent::seen_position(world_, computer_.game, *computer_.player,
                                              *computer_.side, computer_.signs);
  p.to_move = static_cast<std::uint8_t>(computer_.player->code);
  const board::MoveList steps = board::moves(p);
  // Nothing is queued and in_turn_ stays false, so the next frame tries again.
  if (steps.empty()) return;
  const board::Move step = steps[static_cast<int>(random_() % steps.size())];
  const common::Globals& g = common::globals(world_);
  const engine::Entity* square =
      world_.get(g.tile[board::row_of(step.to)][board::column_of(step.to)]);
  for (const engine::Entity* e : world_.list(computer_.player->chip_type)) {
    const auto& chip = static_cast<const board::Chip&>(*e);
    if (square && board::square_at(chip.x_id, chip.y_id) == step.from) {
      click(*e);
      click(*square);
      in_turn_ = true;
      ++turns_;
    }
  }
}

}  // namespace bench
