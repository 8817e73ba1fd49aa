// Plays seeded matches between two players and reports how the first did: each seed twice, the
// sides swapped, on the same board.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/arena/match.h"
#include "tools/arena/tally.h"

namespace {

constexpr const char* kUsage =
    "usage: arena PLAYER PLAYER [--game numbered|classic] [--seeds N] [--first-seed S]\n"
    "             [--board fixed|random] [--nodes N] [--turns N] [--jobs N]\n"
    "players: random easy medium hard classic reference expert\n";

// The players are null until parse has looked up both names. board_chosen records an explicit
// --board, since the default depends on who plays.
struct Options {
  const opponent::Player* a = nullptr;
  const opponent::Player* b = nullptr;
  arena::MatchRules rules;
  bool board_chosen = false;
  int seeds = 200;
  std::uint64_t first_seed = 1;
  int jobs = 1;
};

// Exits with 2, which scripts can tell from the 1 that main returns when a match throws.
[[noreturn]] void usage_error(const std::string& what) {
  std::fprintf(stderr, "arena: %s\n%s", what.c_str(), kUsage);
  std::exit(2);
}

// The whole text must be a number: "12x" leaves end at the x and is refused. strtol clamps an
// overflowing value to the limits of long, which lie outside the ranges used here, so the range
// check catches that too.
long number_of(std::string_view option, const char* text, long low, long high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || value < low || value > high)
    usage_error(std::string(option) + " takes a number from " + std::to_string(low) + " to " +
                std::to_string(high));
  return value;
}

Options parse(int argc, char** argv) {
  Options o;
  std::vector<std::string_view> names;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Anything without the leading dashes is a player's name, so names and options may be mixed in
    // any order.
    if (!arg.starts_with("--")) {
      names.push_back(arg);
      continue;
    }
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (i + 1 >= argc) usage_error(std::string(arg) + " needs a value");
    const char* value = argv[++i];
    const std::string_view v = value;
    // The value is tested together with the option, so "--game chess" matches no branch and ends
    // up as a bad option in the last else.
    if (arg == "--game" && (v == "numbered" || v == "classic"))
      o.rules.game = v == "classic" ? board::Game::classic : board::Game::numbered;
    else if (arg == "--board" && (v == "fixed" || v == "random")) {
      o.rules.random_board = v == "random";
      o.board_chosen = true;
    } else if (arg == "--seeds")
      o.seeds = static_cast<int>(number_of(arg, value, 1, 1'000'000));
    else if (arg == "--first-seed")
      o.first_seed = static_cast<std::uint64_t>(number_of(arg, value, 0, 2'000'000'000));
    else if (arg == "--nodes")
      o.rules.expert_nodes = static_cast<std::uint64_t>(number_of(arg, value, 1, 1'000'000'000));
    else if (arg == "--turns")
      o.rules.turn_limit = static_cast<int>(number_of(arg, value, 1, 100'000));
    else if (arg == "--jobs")
      o.jobs = static_cast<int>(number_of(arg, value, 1, 64));
    else
      usage_error("bad option " + std::string(arg) + " " + std::string(v));
  }
  if (names.size() != 2) usage_error("two players are needed");
  o.a = opponent::player_named(names[0]);
  o.b = opponent::player_named(names[1]);
  if (!o.a || !o.b) usage_error("no player is called " + std::string(o.a ? names[1] : names[0]));
  // Hard deals a random board; the others play the fixed one.
  if (!o.board_chosen) o.rules.random_board = o.a->name == "hard" || o.b->name == "hard";
  return o;
}

// How the first named player did in one match.
enum class For { win, draw, loss };

// Turns a result by side into one for player a. If the first side won a match in which a moved
// second, first_won is true and a_first false, so a lost. Stopped matches count as draws.
For outcome_for_a(const arena::MatchRecord& record, bool a_first) {
  using arena::Ending;
  if (record.ending == Ending::draw || record.ending == Ending::stopped) return For::draw;
  const bool first_won = record.ending == Ending::first_side;
  return first_won == a_first ? For::win : For::loss;
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values:
// 1, 2, 3, 4 gives index 2, which is 3.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void report_searches(const char* name, const std::vector<arena::SearchRecord>& searches) {
  // The least and longest figures below dereference min_element and max_element, which need at
  // least one search.
  if (searches.empty()) return;
  std::vector<double> seconds, depths;
  // The speed is all steps over all seconds, not a mean of each turn's speed: 3 M steps in 1
  // second and 1 M in 3 seconds give 4 M / 4 = 1 M a second.
  double nodes = 0, total = 0;
  for (const auto& s : searches) {
    seconds.push_back(s.seconds);
    depths.push_back(s.depth);
    nodes += static_cast<double>(s.nodes);
    total += s.seconds;
  }
  std::printf(
      "%s: %zu searched turns, depth least %.0f median %.0f, processor seconds a turn median "
      "%.3f longest %.3f, %.2f M steps a second\n",
      name, searches.size(), *std::min_element(depths.begin(), depths.end()), median(depths),
      median(seconds), *std::max_element(seconds.begin(), seconds.end()),
      total > 0 ? nodes / total / 1e6 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  const int games = o.seeds * 2;
  // Sized before the threads start, so each match writes to a slot of its own without a lock, and
  // the records stay in match order whatever the number of jobs.
  std::vector<arena::MatchRecord> records(static_cast<std::size_t>(games));
  std::atomic<int> next{0};
  std::mutex progress;
  arena::Tally tally;
  int stopped = 0;
  std::atomic<bool> failed{false};

  auto worker = [&] {
    // The atomic counter hands each match to one worker. After a failure the other workers finish
    // the match they are in and take no more.
    for (int g; (g = next++) < games && !failed;) {
      // Neighbouring matches share a seed and swap sides. With a first seed of 1, matches 4 and 5
      // both use seed 3, and player a moves first in match 4 only.
      const bool a_first = g % 2 == 0;
      const std::uint64_t seed = o.first_seed + static_cast<std::uint64_t>(g / 2);
      try {
        records[static_cast<std::size_t>(g)] = a_first ? arena::play(*o.a, *o.b, o.rules, seed)
                                                       : arena::play(*o.b, *o.a, o.rules, seed);
      } catch (const std::exception& e) {
        // An exception that left the thread's function would terminate the whole program, so it is
        // reported here and main returns 1 after the join.
        std::fprintf(stderr, "\narena: seed %llu: %s\n", static_cast<unsigned long long>(seed),
                     e.what());
        failed = true;
        return;
      }
      const arena::MatchRecord& r = records[static_cast<std::size_t>(g)];
      // Guards the tally, the stopped count and the progress line. The match was played before the
      // lock is taken, so workers wait for each other only during this bookkeeping.
      std::lock_guard lock(progress);
      switch (outcome_for_a(r, a_first)) {
        case For::win:
          ++tally.wins;
          break;
        case For::draw:
          ++tally.draws;
          break;
        case For::loss:
          ++tally.losses;
          break;
      }
      // A stopped match is already among the draws, so this count is a part of them and not a
      // fourth result.
      if (r.ending == arena::Ending::stopped) ++stopped;
      std::fprintf(stderr, "\r%d/%d games: %s %d won, %d drawn, %d lost", tally.games(), games,
                   o.a->name.data(), tally.wins, tally.draws, tally.losses);
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < o.jobs; ++j) threads.emplace_back(worker);
  // After the joins no worker is left, so the records and the tally can be read without the lock.
  for (std::thread& t : threads) t.join();
  std::fputc('\n', stderr);
  if (failed) return 1;

  std::vector<arena::SearchRecord> searches_a, searches_b;
  for (int g = 0; g < games; ++g) {
    // Search records carry the side, not the player, and player a is side 1 in even matches and
    // side 2 in odd ones.
    const int a_side = g % 2 == 0 ? 1 : 2;
    for (const arena::SearchRecord& s : records[static_cast<std::size_t>(g)].searches)
      (s.side == a_side ? searches_a : searches_b).push_back(s);
  }
  std::printf("%s against %s, %s game, %d matches (%d seeds from %llu, sides swapped)%s\n",
              o.a->name.data(), o.b->name.data(),
              o.rules.game == board::Game::classic ? "classic" : "numbered", games, o.seeds,
              static_cast<unsigned long long>(o.first_seed),
              o.rules.random_board ? ", random boards" : "");
  std::printf("wins %d, draws %d, losses %d (%d stopped after %d turns, counted as draws)\n",
              tally.wins, tally.draws, tally.losses, stopped, o.rules.turn_limit);
  std::printf("score %.1f %%, 95 %% Wilson interval %.1f %% to %.1f %%, Elo %s\n",
              100 * tally.score_rate(), 100 * tally.wilson_low(), 100 * tally.wilson_high(),
              arena::elo_text(tally.elo()).c_str());
  report_searches(o.a->name.data(), searches_a);
  if (o.b != o.a) report_searches(o.b->name.data(), searches_b);
  return 0;
}
