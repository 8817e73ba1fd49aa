#pragma once
#include <cstddef>

#include "engine/world.h"

namespace bench {

// A two-player match kept busy: plain moves and captures, each with its lights, slide,
// particles and hand-over, played over and over from a fresh board.
class BusyMatch {
 public:
  // Enters the match.
  explicit BusyMatch(engine::World& world);
  // Queues this frame's clicks, if it has any, and runs the frame.
  void step();

 private:
  engine::World& world_;
  std::size_t frame_ = 0;
};

}  // namespace bench
