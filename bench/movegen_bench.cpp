// The lights of every chip of one side, made from the rules core's moves as a selection makes
// them, in two positions: the opening, where most chips are hemmed in, and a middle game of
// crowned chips with captures open. Reports nanoseconds per light, the median of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/world.h"
#include "common/globals.h"
#include "frontend/register.h"
#include "match/numbered_match.h"
#include "numbered/pieces.h"

namespace {

constexpr int kScansPerRun = 200;
constexpr int kRuns = 15;

struct Placed {
  const board::Side* side;
  int column, row;
  bool crowned;
};

// Crowned first-side chips among second-side men, with captures in every direction.
const Placed kMiddleGame[] = {
    {&numbered::kBlue, 4, 5, true},  {&numbered::kBlue, 1, 2, true},
    {&numbered::kBlue, 8, 3, true},  {&numbered::kBlue, 5, 2, false},
    {&numbered::kBlue, 2, 5, false}, {&numbered::kBlue, 6, 7, true},
    {&numbered::kRed, 3, 4, false},  {&numbered::kRed, 6, 3, false},
    {&numbered::kRed, 5, 6, false},  {&numbered::kRed, 2, 7, false},
    {&numbered::kRed, 7, 4, false},  {&numbered::kRed, 7, 8, false},
};

std::unique_ptr<engine::World> match_world() {
  auto world = app::make_world();
  world->random().fix_seed(1);
  world->start(frontend::kStartScreen);
  world->queue_goto("rm_game");
  world->step();
  world->deactivate(match::kGameNull);  // no clock may end the match mid-run
  return world;
}

void set_up_middle_game(engine::World& world) {
  world.destroy_all(numbered::kBlueChip);
  world.destroy_all(numbered::kRedChip);
  common::Globals& g = common::globals(world);
  for (const Placed& p : kMiddleGame) {
    const board::Square& at = board::square(world, p.column, p.row);
    auto& chip = world.create_as<numbered::NumberedChip>(p.side->chip_type, at.x, at.y);
    chip.x_id = p.column;
    chip.y_id = p.row;
    chip.is_dama = p.crowned ? 1 : 0;
    chip.frame = 1;
    g.grid[p.row][p.column] = p.side->code;
  }
  world.step();
}

// Every first-side chip's lights, left on the board; returns how many.
int generate_side(engine::World& world) {
  for (engine::Entity* e : world.list(numbered::kBlueChip))
    static_cast<numbered::NumberedChip&>(*e).select();
  return world.count(numbered::kBlueLight);
}

void clear_lights(engine::World& world) {
  world.destroy_all(numbered::kBlueLight);
  world.destroy_all(board::kActiveChip);
}

void report(const char* position, const char* what, engine::World& world,
            int (*scan)(engine::World&)) {
  std::vector<double> ns_per_light;
  int lights_per_scan = 0;
  for (int run = 0; run < kRuns; ++run) {
    long lights = 0;
    std::chrono::steady_clock::duration elapsed{};
    for (int i = 0; i < kScansPerRun; ++i) {
      const auto start = std::chrono::steady_clock::now();
      lights += scan(world);
      elapsed += std::chrono::steady_clock::now() - start;
      clear_lights(world);
      world.step();  // frees the removed lights, as the frame after a hand-over does
    }
    lights_per_scan = static_cast<int>(lights / kScansPerRun);
    ns_per_light.push_back(std::chrono::duration<double, std::nano>(elapsed).count() /
                           static_cast<double>(lights));
  }
  std::sort(ns_per_light.begin(), ns_per_light.end());
  std::printf("%s, %s: %d lights, %.0f ns per light (median of %d runs)\n", what, position,
              lights_per_scan, ns_per_light[kRuns / 2], kRuns);
}

}  // namespace

int main() {
  auto opening = match_world();
  auto middle = match_world();
  set_up_middle_game(*middle);
  report("opening", "lights", *opening, generate_side);
  report("middle game", "lights", *middle, generate_side);
}
