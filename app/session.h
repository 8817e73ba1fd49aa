#pragma once
#include <istream>
#include <ostream>

#include "app/options.h"
#include "engine/world.h"
#include "platform/platform.h"

namespace app {

// The streams a run reads its script from (for `--script -`) and writes to.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  int in_fd = -1;  // the descriptor `in` reads, if any: a window waits on it without blocking
};

// Runs the game from its start-up screen on a platform, as the options say: the player's
// game, a script or a recorded game. Returns the exit status.
int run_session(const Options& options, engine::World& world, platform::Platform& platform,
                Streams streams);

}  // namespace app
