// The window's figures for the game and, side by side in the same run, for a bare SDL2
// program on the same renderer: start-up to the first frame that shows the board, peak memory,
// CPU per presented frame of a busy match at three sizes, and resize-to-sharp.
//   launch_bench NUMBREL WINDOW_BENCH BARE_WINDOW SCRIPT_DIR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Odd, so that the median is a run that happened: five sorted values give the one at index 2.
constexpr int kRuns = 5;
constexpr const char* kBusySeconds = "4";

struct Size {
  const char* w;
  const char* h;
};
constexpr Size kSizes[] = {{"800", "480"}, {"1920", "1080"}, {"3840", "2160"}};

// What one child process yields; a run whose pipe could not be made leaves it all zero or empty.
struct Sample {
  double wall = 0;                        // seconds from start to exit
  long peak_kib = 0;                      // maximum resident set
  std::map<std::string, double> figures;  // "name value" pairs the program printed
};

// Reads whitespace-separated pairs and stops at the first that does not fit; a repeated name keeps
// its last value. The line "frames 240 run 240 wall 4.0 cpu 1.2" gives four entries.
std::map<std::string, double> parse_figures(const std::string& text) {
  std::map<std::string, double> figures;
  std::istringstream in(text);
  std::string name;
  double value = 0;
  while (in >> name >> value) figures[name] = value;
  return figures;
}

Sample run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  std::fflush(stdout);  // or the child would write the parent's buffered lines again
  // The clock starts before fork, so creating and loading the process counts too.
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    // Reached only if execv failed. _exit skips the stdio flush and exit handlers copied from the
    // parent, and 127 shows up as a failed status below.
    _exit(127);
  }
  // The parent's copy of the write end has to go, or read would never see end of file and the loop
  // would hang.
  close(out[1]);
  std::string text;
  char buffer[4096];
  // Drained before the wait: a child that filled the pipe would block on its write and never exit.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  // Gives the usage of this child alone, where getrusage with RUSAGE_CHILDREN would give the
  // largest peak of all the children so far.
  wait4(pid, &status, 0, &usage);
  Sample s;
  s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.peak_kib = usage.ru_maxrss;
  // Only the benchmark programs' single lines are figures; the game's script output is not.
  if (command[0].find("numbrel") == std::string::npos) s.figures = parse_figures(text);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::fprintf(stderr, "launch_bench: %s failed (status %d)\n", argv[0], status);
  return s;
}

// Each figure is sorted on its own, so two medians of one set may come from different runs. The
// samples must not be empty.
template <class F>
double median(const std::vector<Sample>& samples, F field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(field(s));
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A figure the program did not print counts as 0, so the divisors below need their floors.
double figure(const Sample& s, const std::string& name) {
  const auto it = s.figures.find(name);
  return it == s.figures.end() ? 0 : it->second;
}

// Runs both commands kRuns times, interleaved, so both see the same machine.
void side_by_side(const std::vector<std::string>& game, const std::vector<std::string>& bare,
                  std::vector<Sample>& game_runs, std::vector<Sample>& bare_runs) {
  for (int i = 0; i < kRuns; ++i) {
    game_runs.push_back(run(game));
    bare_runs.push_back(run(bare));
  }
}

const auto kWall = [](const Sample& s) { return s.wall; };
const auto kPeakMib = [](const Sample& s) { return static_cast<double>(s.peak_kib) / 1024; };
// With cpu 1.2 and frames 240, 1.2 / 240 * 1e3 is 5 ms. The floor of 1 avoids dividing by zero
// when nothing was presented.
const auto kCpuPerFrameMs = [](const Sample& s) {
  return figure(s, "cpu") / std::max(1.0, figure(s, "frames")) * 1e3;
};
const auto kFramesPerSecond = [](const Sample& s) {
  return figure(s, "frames") / std::max(1e-9, figure(s, "wall"));
};
// In window_bench, run counts every frame played and frames only those for which present returned
// true, so this rate is never below the one above.
const auto kFramesRunPerSecond = [](const Sample& s) {
  return figure(s, "run") / std::max(1e-9, figure(s, "wall"));
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: launch_bench NUMBREL WINDOW_BENCH BARE_WINDOW SCRIPT_DIR\n");
    return 2;
  }
  const std::string numbrel = argv[1], window_bench = argv[2], bare = argv[3], scripts = argv[4];

  std::vector<Sample> game, yardstick;
  side_by_side({numbrel, "--script", scripts + "/first_board.script"}, {bare}, game, yardstick);
  const double game_wall = median(game, kWall), bare_wall = median(yardstick, kWall);
  std::printf(
      "start-up to the first board frame and out: %.1f ms, bare SDL2 %.1f ms, ratio %.2f "
      "(goal <= 1.5; medians of %d)\n",
      game_wall * 1e3, bare_wall * 1e3, game_wall / bare_wall, kRuns);

  for (const Size& size : kSizes) {
    std::vector<Sample> busy, loop;
    side_by_side({window_bench, "busy", size.w, size.h, kBusySeconds},
                 {bare, "loop", size.w, size.h, kBusySeconds}, busy, loop);
    const double game_ms = median(busy, kCpuPerFrameMs), bare_ms = median(loop, kCpuPerFrameMs);
    std::printf(
        "busy match at %s x %s: %.1f frames run a second (goal 60), %.2f ms CPU per presented "
        "frame, %.1f frames presented a second (a frame like the last is not), bare loop %.2f ms "
        "at %.1f, ratio %.2f (goal <= 1.5); peak memory %.0f MiB, bare %.0f MiB, ratio %.2f "
        "(goal <= 1.5 at 3840 x 2160)\n",
        size.w, size.h, median(busy, kFramesRunPerSecond), game_ms, median(busy, kFramesPerSecond),
        bare_ms, median(loop, kFramesPerSecond), game_ms / bare_ms, median(busy, kPeakMib),
        median(loop, kPeakMib), median(busy, kPeakMib) / median(loop, kPeakMib));
  }

  for (const Size& size : kSizes) {
    // The drag starts from 800 x 480, so there would be nothing to resize.
    if (std::string(size.w) == "800") continue;
    std::vector<Sample> resizes, drags;
    side_by_side({window_bench, "resize", size.w, size.h}, {bare, "drag", size.w, size.h}, resizes,
                 drags);
    const auto longest_ms = [](const Sample& s) { return figure(s, "longest") * 1e3; };
    // window_bench folds the frames after the drag into longest as well, so within a run after
    // never exceeds longest.
    const auto after_ms = [](const Sample& s) { return figure(s, "after") * 1e3; };
    std::printf(
        "drag from 800 x 480 to %s x %s in a busy match: sharp %.0f ms after, longest frame %.1f "
        "ms (after the drag's end %.1f ms), bare SDL2's drag %.1f ms (goals: sharp within 500 ms "
        "at 1920 x 1080, no frame over 50 ms; medians of %d)\n",
        size.w, size.h, median(resizes, [](const Sample& s) { return figure(s, "sharp") * 1e3; }),
        median(resizes, longest_ms), median(resizes, after_ms), median(drags, longest_ms), kRuns);
  }
}
