// Start-up time, peak memory and the processor cost of a running match in the window,
// measured for the game and, side by side in the same run, for a bare SDL2 program.
//   launch_bench NUMBREL BARE_WINDOW SCRIPT_DIR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 9;

struct Sample {
  double wall = 0;    // seconds from start to exit
  double cpu = 0;     // user + system seconds
  long peak_kib = 0;  // maximum resident set
};

Sample run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);  // or the child would write the parent's buffered lines again
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Sample s;
  s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  s.peak_kib = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::fprintf(stderr, "launch_bench: %s failed (status %d)\n", argv[0], status);
  return s;
}

template <class F>
double median(const std::vector<Sample>& samples, F field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(field(s));
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: launch_bench NUMBREL BARE_WINDOW SCRIPT_DIR\n");
    return 2;
  }
  const std::string numbrel = argv[1], bare = argv[2], scripts = argv[3];
  const std::vector<std::string> first_frame{numbrel, "--script", scripts + "/first_frame.script"};
  const std::vector<std::string> short_match{numbrel, "--script", scripts + "/match_1s.script"};
  const std::vector<std::string> long_match{numbrel, "--script", scripts + "/match_11s.script"};

  std::vector<Sample> game, yardstick;
  for (int i = 0; i < kRuns; ++i) {  // interleaved, so both see the same machine
    game.push_back(run(first_frame));
    yardstick.push_back(run({bare}));
  }
  const auto wall = [](const Sample& s) { return s.wall; };
  const auto peak = [](const Sample& s) { return static_cast<double>(s.peak_kib); };
  const double game_wall = median(game, wall), bare_wall = median(yardstick, wall);
  const double game_peak = median(game, peak), bare_peak = median(yardstick, peak);
  std::printf("first frame in a window: %.1f ms, bare SDL2 %.1f ms, ratio %.2f (goal <= 1.5)\n",
              game_wall * 1e3, bare_wall * 1e3, game_wall / bare_wall);
  std::printf("peak memory: %.1f MiB, bare SDL2 %.1f MiB, ratio %.2f (goal <= 1.25)\n",
              game_peak / 1024, bare_peak / 1024, game_peak / bare_peak);

  // The match's own cost: the difference between eleven more seconds of play and none.
  std::vector<double> shares;
  for (int i = 0; i < 3; ++i) {
    const Sample a = run(short_match), b = run(long_match);
    shares.push_back((b.cpu - a.cpu) / (b.wall - a.wall));
  }
  std::sort(shares.begin(), shares.end());
  std::printf(
      "running match in a window at 60 frames/s: %.1f%% of one core (median of 3; goal <= 15%%)\n",
      shares[1] * 100);
}
