// The computer that looks ahead: its speed and depth over the turns of seeded matches against
// the reference player, and the longest frame of a busy match against it, its frames paced at
// 60 a second as the window paces them, so its worker thinks while they run.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/world.h"
#include "bench/expert_match.h"
#include "classic/setup.h"
#include "common/globals.h"
#include "frontend/register.h"
#include "numbered/setup.h"
#include "opponent/bot_control.h"
#include "opponent/numbered_choice.h"
#include "opponent/players.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 3;
constexpr int kTurnLimit = 300;
constexpr int kComputerTurns = 8;  // of the paced match

// The processor time of the calling thread: a loaded machine does not lengthen a search.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sorts its own copy, so the caller's values keep their order. An even count gives the upper of
// the two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Plays the matches on bare positions, without a world or frames. Each starts from the same
// opening, and the seed changes only the random source that both players draw from. The expert
// moves as side 2, and only its turns are measured.
void search_figures(board::Game game, const char* name) {
  const opponent::Player& expert = *opponent::player_named("expert");
  const opponent::Player& reference = *opponent::player_named("reference");
  std::vector<double> seconds, depths;
  double nodes = 0, total = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    board::Position p = game == board::Game::classic
                            ? classic::opening()
                            : numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
    p.computer = 2;
    engine::Random random;
    random.seed(static_cast<std::uint64_t>(seed));
    for (int turn = 0; turn < kTurnLimit && board::outcome(p) == board::Result::running; ++turn) {
      const opponent::Player& player = p.to_move == 2 ? expert : reference;
      opponent::SearchResult report;
      const double start = thread_seconds();
      const std::vector<board::Move> steps = player.turn(p, random, player.limits, &report);
      const double took = thread_seconds() - start;
      // Turns reported as forced are left out of the times, depths and nodes alike, so the printed
      // figures all cover the same turns.
      if (&player == &expert && !report.forced) {
        seconds.push_back(took);
        depths.push_back(report.depth);
        nodes += static_cast<double>(report.nodes);
        total += took;
      }
      // A turn can hold several steps. They are applied in order before the next pass reads whose
      // move it is and whether the match goes on.
      for (const board::Move& step : steps) board::apply(p, step);
    }
  }
  // The speed is nodes over seconds over a million: 3,000,000 nodes in 1.5 s print as 2.00.
  std::printf(
      "expert search, %s game: %zu turns of %d matches against the reference, %.2f M steps a "
      "second, depth least %.0f median %.0f (goal >= 6), processor time a turn median %.3f s "
      "(goal <= 0.3) longest %.3f s (goal < 1.0)\n",
      name, seconds.size(), kSeeds, total > 0 ? nodes / total / 1e6 : 0,
      *std::min_element(depths.begin(), depths.end()), median(depths), median(seconds),
      *std::max_element(seconds.begin(), seconds.end()));
}

// Frames are timed by the wall clock, not by thread time as the searches are, so time a frame
// spends waiting counts too.
void longest_frame(const opponent::OpponentKind& computer, const char* screen, const char* name) {
  auto world = app::make_world();
  world->random().fix_seed(1);
  world->start(frontend::kStartScreen);
  common::Globals& g = common::globals(*world);
  g.difficulty = opponent::kExpertLevel;
  g.dama_level = 1;
  g.single_turn_clock = 60;
  world->queue_goto(screen);
  world->step();
  bench::RandomPresser player(*world, computer, 1);
  constexpr auto kFrame = std::chrono::microseconds(16'667);
  double longest = 0;
  long frames = 0;
  auto next = Clock::now();
  // The count is of the presser's turns, so the loop ends with the frame that begins its ninth,
  // which leaves room for eight turns of the computer in between.
  while (!player.match_over() && player.turns_played() <= kComputerTurns) {
    // Sleeping before the clock starts keeps idle time out of the figure. Deadlines advance by a
    // fixed period: after a 20 ms frame about 13.3 ms remain for the next, and a deadline already
    // past causes no sleep.
    std::this_thread::sleep_until(next);
    next += kFrame;
    const auto start = Clock::now();
    player.before_frame();
    world->step();
    longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    ++frames;
  }
  std::printf(
      "busy %s match against expert, frames paced at 60 a second: %ld frames, longest %.1f ms "
      "(goal <= 20)\n",
      name, frames, longest * 1e3);
}

}  // namespace

int main() {
  search_figures(board::Game::numbered, "numbered");
  search_figures(board::Game::classic, "classic");
  longest_frame(opponent::kNumberedOpponent, "rm_game2", "numbered");
  longest_frame(opponent::kClassicOpponent, "rm_dama_game2", "classic");
}
