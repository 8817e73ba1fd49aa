#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/world.h"
#include "engine/world.h"
#include "frontend/register.h"

namespace fuzzing {

// Frames one input may run: a script may `wait` as long as it likes, which is not a hang.
inline constexpr long kFrameBudget = 600;

// A fresh game on its start-up screen with a fixed seed, so every input runs alike.
inline std::unique_ptr<engine::World> started_world() {
  std::unique_ptr<engine::World> world = app::make_world();
  world->random().fix_seed(1);
  world->start(frontend::kStartScreen);
  return world;
}

// Runs frames until the budget is spent, then ends the program as a closed window would.
class FrameBudget {
 public:
  explicit FrameBudget(engine::World& world) : world_(world) {}
  void run_frame() {
    if (++frames_ > kFrameBudget) world_.end_program();
    if (!world_.ended()) world_.step();
  }

 private:
  engine::World& world_;
  long frames_ = 0;
};

// A broken promise of the program: libFuzzer keeps the input that caused it.
[[noreturn]] inline void fault(const std::string& what) {
  std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzing
