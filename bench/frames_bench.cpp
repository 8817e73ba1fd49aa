// Frames per second of a running two-player match, headless: a whole 20-minute match's worth
// of frames, several times over, reporting the median.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/install.h"

namespace {

constexpr int kMatchFrames = 72000;
constexpr int kRuns = 5;

double seconds_for_a_match() {
  auto world = game::make_world();
  world->random().fix_seed(1);
  world->start(game::kStartScreen);
  world->queue_goto("rm_game");
  world->step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kMatchFrames; ++i) world->step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(seconds_for_a_match());
  std::sort(runs.begin(), runs.end());
  const double median = runs[kRuns / 2];
  std::printf("headless rm_game: %d frames in %.3f s (median of %d), %.0f frames/s; goal < 1 s\n",
              kMatchFrames, median, kRuns, kMatchFrames / median);
}
