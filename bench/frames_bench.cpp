// Frames per second of a running two-player match, headless: one left alone and one kept
// busy with moves and captures, several runs each, reporting the median.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/world.h"
#include "bench/busy_match.h"
#include "frontend/register.h"

namespace {

constexpr int kFrames = 36000;  // ten minutes of play, within the match's twenty
constexpr int kRuns = 5;

double seconds(const std::function<void()>& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double idle_match() {
  auto world = app::make_world();
  world->random().fix_seed(1);
  world->start(frontend::kStartScreen);
  world->queue_goto("rm_game");
  world->step();
  return seconds([&] { world->step(); });
}

double busy_match() {
  auto world = app::make_world();
  world->random().fix_seed(1);
  world->start(frontend::kStartScreen);
  bench::BusyMatch match(*world);
  return seconds([&] { match.step(); });
}

void report(const char* name, double (*run)()) {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(run());
  std::sort(runs.begin(), runs.end());
  const double median = runs[kRuns / 2];
  std::printf("headless %s match: %.0f frames/s (median of %d runs of %d frames); goal >= 500000\n",
              name, kFrames / median, kRuns, kFrames);
}

}  // namespace

int main() {
  report("idle", idle_match);
  report("busy", busy_match);
}
