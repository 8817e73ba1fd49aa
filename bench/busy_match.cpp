#include "bench/busy_match.h"

#include <array>

namespace bench {
namespace {

struct Move {
  double from_x, from_y, to_x, to_y;
};

// From the fixed board: a plain move each, then a capture each.
constexpr std::array<Move, 4> kRound{{
    {235, 325, 285, 275},
    {185, 175, 235, 225},
    {285, 275, 185, 175},
    {135, 125, 235, 225},
}};
// A click on the chip, one on its light, then the slide, burst and hand-over play out.
constexpr std::size_t kFramesPerMove = 64;

}  // namespace

BusyMatch::BusyMatch(engine::World& world) : world_(world) {
  world_.queue_goto("rm_game");
  world_.step();
}

void BusyMatch::step() {
  const std::size_t move = frame_ / kFramesPerMove, at = frame_ % kFramesPerMove;
  if (move == kRound.size()) {
    world_.queue_goto("rm_game");
    frame_ = 0;
  } else {
    const Move& m = kRound[move];
    const double x = at < 2 ? m.from_x : m.to_x, y = at < 2 ? m.from_y : m.to_y;
    if (at == 0 || at == 2) world_.queue_press(x, y);
    if (at == 1 || at == 3) world_.queue_release(x, y);
    ++frame_;
  }
  world_.step();
}

}  // namespace bench
