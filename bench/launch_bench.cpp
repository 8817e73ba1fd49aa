// The window's figures for the game and, side by side in the same run, for bare SDL2 programs
// on the same renderer: start-up split into its stages and exit, CPU per presented frame of a
// busy match (the game's and the X server's) against a full-frame copy and against a patch as
// large as the game's redrawn area, start-up and frames in German and Spanish beside English,
// memory after a walk over every screen, and resize-to-sharp,
// at three window sizes, and the longest frame of a match against Expert at the smallest and
// the largest, every window wholly on the screen.
//   launch_bench NUMBREL WINDOW_BENCH BARE_WINDOW BARE_WINDOW_LINKED SCRIPT_DIR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Odd, so the middle of the sorted runs is a measured value: index 2 of 5. kWalks is odd too,
// index 1 of 3.
constexpr int kRuns = 5;
constexpr int kWalks = 3;  // a walk takes long
constexpr const char* kBusySeconds = "4";

struct Size {
  const char* w;
  const char* h;
};
// Smallest first: main takes the first and last by index for the Expert matches, and skips the
// width 800 for the drag, which starts from that size.
constexpr Size kSizes[] = {{"800", "480"}, {"1920", "1080"}, {"3840", "2160"}};

struct Sample {
  double wall = 0;                        // seconds from start to exit
  // Stays -1 when the child prints nothing, so this and kExit mean something only for programs
  // that print.
  double first_output = -1;               // seconds from start to its first output
  long peak_kib = 0;                      // maximum resident set
  std::map<std::string, double> figures;  // "name value" pairs the program printed
};
using Samples = std::vector<Sample>;

// Stops at the first pair whose value is not a number and keeps the pairs before it; a repeated
// name keeps its last value. "frames 240 cpu 1.2" gives two entries.
std::map<std::string, double> parse_figures(const std::string& text) {
  std::map<std::string, double> figures;
  std::istringstream in(text);
  std::string name;
  double value = 0;
  while (in >> name >> value) figures[name] = value;
  return figures;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts the command as a child, reads its standard output through a pipe until that closes, then
// collects its exit status and resource use. command[0] must be a path, since execv does not
// search PATH.
Sample run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  std::fflush(stdout);  // or the child would write the parent's buffered lines again
  Sample s;
  // Taken before fork, so that process creation and loading count towards wall and first_output.
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit leaves without running the parent's exit handlers or
    // flushing its copied buffers, and 127 then shows up as a failed status below.
    _exit(127);
  }
  // The parent must give up its writing end, or read would never see the end of the output and the
  // loop below would hang.
  close(out[1]);
  std::string text;
  char buffer[4096];
  // Drains the pipe before waiting: a child that filled it would block on its write and never
  // exit. The loop ends at 0, once every writer has closed, or on an error.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    if (text.empty()) s.first_output = seconds_since(start);
    text.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  // wait4 gives this child's own usage, where getrusage with RUSAGE_CHILDREN would give the
  // largest peak of all children so far. Linux counts ru_maxrss in KiB.
  wait4(pid, &status, 0, &usage);
  s.wall = seconds_since(start);
  s.peak_kib = usage.ru_maxrss;
  // Only the benchmark programs' single lines are figures; the game's script output is not.
  if (command[0].find("numbrel") == std::string::npos) s.figures = parse_figures(text);
  // A failed run is told on stderr and its sample is still returned. The status is printed raw, so
  // exit code 1 appears as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::fprintf(stderr, "launch_bench: %s failed (status %d)\n", argv[0], status);
  return s;
}

// Middle value of one field, each field sorted by itself, so two medians in the same printed line
// may come from different runs. An even count takes the upper of the two middle values, and no
// samples give 0.
double median(const Samples& samples, const std::function<double(const Sample&)>& field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(field(s));
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double figure(const Sample& s, const std::string& name) {
  const auto it = s.figures.find(name);
  return it == s.figures.end() ? 0 : it->second;
}

// Runs each command kRuns times, interleaved, so all see the same machine. A command is made
// afresh for each round, from the samples so far.
using Command = std::function<std::vector<std::string>(const std::vector<Samples>&)>;
// With commands A, B and C the order is A B C, A B C and so on. A command is made before its own
// run is stored: in the second round B sees two samples of A but one each of B and C.
std::vector<Samples> interleaved(const std::vector<Command>& commands, int runs = kRuns) {
  std::vector<Samples> samples(commands.size());
  for (int i = 0; i < runs; ++i)
    for (size_t c = 0; c < commands.size(); ++c) samples[c].push_back(run(commands[c](samples)));
  return samples;
}

Command fixed(std::vector<std::string> command) {
  return [command](const std::vector<Samples>&) { return command; };
}

std::function<double(const Sample&)> by(std::string name) {
  return [name = std::move(name)](const Sample& s) { return figure(s, name); };
}

double ms(double seconds) { return seconds * 1e3; }

const auto kWall = [](const Sample& s) { return s.wall; };
const auto kFirstOutput = [](const Sample& s) { return s.first_output; };
// Time from the first output to the child being reaped, which is the exit alone only if the
// program prints at its last frame.
const auto kExit = [](const Sample& s) { return s.wall - s.first_output; };
const auto kPeakMib = [](const Sample& s) { return static_cast<double>(s.peak_kib) / 1024; };
const auto kRssMib = [](const Sample& s) { return figure(s, "rss") / 1024; };
// CPU seconds over presented frames: 1.2 s over 240 frames is 5 ms. The floor of 1 keeps a run
// without frames from dividing by zero.
const auto kCpuPerFrameMs = [](const Sample& s) {
  return ms(figure(s, "cpu") / std::max(1.0, figure(s, "frames")));
};
// Usable only where xcpu is not negative, so busy asks server_read first.
const auto kWithServerPerFrameMs = [](const Sample& s) {
  return ms((figure(s, "cpu") + figure(s, "xcpu")) / std::max(1.0, figure(s, "frames")));
};
// Divides by the wall figure the program printed, not by Sample::wall, which also holds start-up
// and exit.
const auto kFramesPerSecond = [](const Sample& s) {
  return figure(s, "frames") / std::max(1e-9, figure(s, "wall"));
};
const auto kFramesRunPerSecond = [](const Sample& s) {
  return figure(s, "run") / std::max(1e-9, figure(s, "wall"));
};

// A run that printed no onscreen figure counts as off the screen, since figure gives 0 for it.
bool all_on_screen(const Samples& samples) {
  return std::all_of(samples.begin(), samples.end(),
                     [](const Sample& s) { return figure(s, "onscreen") == 1; });
}

// A negative xcpu marks a server time that could not be read; one such run makes the whole set
// unusable.
bool server_read(const Samples& samples) {
  return std::all_of(samples.begin(), samples.end(),
                     [](const Sample& s) { return figure(s, "xcpu") >= 0; });
}

void say_if_off_screen(const std::vector<Samples>& all, const Size& size) {
  for (const Samples& samples : all)
    if (!all_on_screen(samples)) {
      std::printf("  WARNING: a window at %s x %s was not wholly on the screen\n", size.w, size.h);
      return;
    }
}

void start_up(const std::string& numbrel, const std::string& bare, const std::string& scripts) {
  const std::vector<Samples> runs = interleaved({
      fixed({numbrel, "--version"}),
      fixed({bare, "main"}),
      fixed({numbrel, "--script", scripts + "/first_frame.script"}),
      fixed({numbrel, "--script", scripts + "/first_board.script"}),
      fixed({bare}),
  });
  // Names follow the order of the list above; a command added or moved there must be matched here.
  const Samples &game_main = runs[0], &bare_main = runs[1], &first = runs[2], &board = runs[3],
                &bare_run = runs[4];
  std::printf(
      "start-up (medians of %d): to main and out (--version) %.1f ms, bare %.1f ms, ratio %.2f; "
      "to the first frame %.1f ms, bare %.1f ms, ratio %.2f; to the board %.1f ms\n",
      kRuns, ms(median(game_main, kWall)), ms(median(bare_main, kWall)),
      median(game_main, kWall) / median(bare_main, kWall), ms(median(first, kFirstOutput)),
      ms(median(bare_run, kFirstOutput)),
      median(first, kFirstOutput) / median(bare_run, kFirstOutput),
      ms(median(board, kFirstOutput)));
  std::printf(
      "start-up to the board and out: %.1f ms, bare SDL2 %.1f ms, ratio %.2f (goal <= 1.3); exit "
      "after the last frame %.1f ms (goal <= 5), bare %.1f ms\n",
      ms(median(board, kWall)), ms(median(bare_run, kWall)),
      median(board, kWall) / median(bare_run, kWall), ms(median(board, kExit)),
      ms(median(bare_run, kExit)));
}

// German and Spanish beside English: start-up to the first frame (only the English start-up
// art is baked, another language's is rasterised as the window opens) and a busy match's
// frames, all interleaved.
void languages(const std::string& numbrel, const std::string& window_bench,
               const std::string& scripts) {
  // English must stay first: its results are the base of every ratio.
  constexpr const char* kLanguages[] = {"en", "de", "es"};
  constexpr std::size_t kCount = std::size(kLanguages);
  std::vector<Command> commands;
  for (const char* language : kLanguages)
    commands.push_back(
        fixed({numbrel, "--language", language, "--script", scripts + "/first_frame.script"}));
  for (const char* language : kLanguages)
    commands.push_back(fixed({window_bench, "busy", "800", "480", kBusySeconds, language}));
  const std::vector<Samples> runs = interleaved(commands);
  const double first_en = median(runs[0], kFirstOutput);
  // With three languages, runs 0 to 2 are the start-ups and 3 to 5 the matches, so runs[kCount +
  // i] belongs to the same language as runs[i].
  const double cpu_en = median(runs[kCount], kCpuPerFrameMs);
  for (std::size_t i = 0; i < kCount; ++i) {
    const Samples &first = runs[i], &busy_match = runs[kCount + i];
    std::printf(
        "in %s (medians of %d): to the first frame %.1f ms, ratio to English %.2f; busy match at "
        "800 x 480: CPU per presented frame %.3f ms, ratio to English %.2f, %.1f frames run a "
        "second\n",
        kLanguages[i], kRuns, ms(median(first, kFirstOutput)),
        median(first, kFirstOutput) / first_en, median(busy_match, kCpuPerFrameMs),
        median(busy_match, kCpuPerFrameMs) / cpu_en, median(busy_match, kFramesRunPerSecond));
  }
}

// The bare patch is a square as large as the game's redrawn area so far.
Command patch_like(const std::string& bare, const Size& size) {
  // Needs the game's command at the front of the same list: it then runs earlier in each round, so
  // so_far[0] is never empty here. Later rounds use the median of more samples.
  return [bare, size](const std::vector<Samples>& so_far) {
    const double drawn = median(so_far[0], by("drawn"));
    // A redrawn area of 90000 px gives a side of 300; the floor of 1 keeps a patch when nothing
    // was reported.
    const long side = std::max(1L, std::lround(std::sqrt(drawn)));
    return std::vector<std::string>{bare,        "patch", size.w, size.h, std::to_string(side),
                                    kBusySeconds};
  };
}

void busy(const std::string& window_bench, const std::string& bare, const Size& size) {
  const std::vector<Samples> runs = interleaved({
      fixed({window_bench, "busy", size.w, size.h, kBusySeconds}),
      fixed({bare, "loop", size.w, size.h, kBusySeconds}),
      patch_like(bare, size),
  });
  const Samples &game = runs[0], &copy = runs[1], &patch = runs[2];
  // Pixels drawn a presented frame. Of the 384000 in an 800 x 480 window, 96000 would print as 25
  // %.
  const double drawn = median(game, by("drawn"));
  const double window_px = std::stod(size.w) * std::stod(size.h);
  std::printf(
      "busy match at %s x %s: %.1f frames run a second (goal 60), %.1f presented (a frame like "
      "the last is not), %.1f %% of the window drawn again a presented frame, %.0f threads "
      "(bare %.0f)\n",
      size.w, size.h, median(game, kFramesRunPerSecond), median(game, kFramesPerSecond),
      100 * drawn / window_px, median(game, by("threads")), median(copy, by("threads")));
  const double game_ms = median(game, kCpuPerFrameMs), copy_ms = median(copy, kCpuPerFrameMs),
               patch_ms = median(patch, kCpuPerFrameMs);
  std::printf(
      "  CPU per presented frame: game %.3f ms; bare patch of %.0f x %.0f px %.3f ms at %.1f a "
      "second, ratio %.2f (goal <= 5 at 3840 x 2160); bare full-frame copy %.3f ms at %.1f, "
      "ratio %.2f\n",
      game_ms, std::sqrt(drawn), std::sqrt(drawn), patch_ms, median(patch, kFramesPerSecond),
      game_ms / patch_ms, copy_ms, median(copy, kFramesPerSecond), game_ms / copy_ms);
  // All three programs need a reading, since each ratio sets one sum against another.
  if (server_read(game) && server_read(copy) && server_read(patch)) {
    const double game_x = median(game, kWithServerPerFrameMs),
                 copy_x = median(copy, kWithServerPerFrameMs),
                 patch_x = median(patch, kWithServerPerFrameMs);
    std::printf(
        "  with the X server's CPU: game %.3f ms; bare patch %.3f ms, ratio %.2f (goal <= 1.3 at "
        "3840 x 2160); bare full-frame copy %.3f ms, ratio %.2f\n",
        game_x, patch_x, game_x / patch_x, copy_x, game_x / copy_x);
  } else {
    std::printf("  the X server's CPU cannot be read from its /proc entry\n");
  }
  say_if_off_screen(runs, size);
}

// Compares peaks, which the kernel records over a child's whole life; the resident size held at
// the end is a figure the walk prints itself.
void memory(const std::string& window_bench, const std::string& bare,
            const std::string& bare_linked, const Size& size) {
  const std::vector<Samples> runs = interleaved(
      {
          fixed({window_bench, "walk", size.w, size.h}),
          fixed({window_bench, "busy", size.w, size.h, "1"}),
          fixed({bare, "loop", size.w, size.h, "1"}),
          fixed({bare_linked, "loop", size.w, size.h, "1"}),
      },
      kWalks);
  const Samples &walk = runs[0], &one_screen = runs[1], &loop = runs[2], &linked = runs[3];
  // floor is the peak of a one-second match without a walk, so the gap up to peak shows what
  // visiting the other screens adds.
  const double peak = median(walk, kPeakMib), bare_peak = median(loop, kPeakMib),
               linked_peak = median(linked, kPeakMib), floor = median(one_screen, kPeakMib);
  std::printf(
      "memory at %s x %s after a walk over %.0f screens (medians of %d): peak %.0f MiB (%.0f MiB "
      "held at its "
      "end); bare present loop %.0f MiB, ratio %.2f (goal <= 2.0 at 3840 x 2160), floor with one "
      "screen's art %.0f MiB, ratio %.2f; bare program linking the game's libraries %.0f MiB, "
      "ratio %.2f (goal <= 1.5 at 800 x 480), floor ratio %.2f; %.0f threads\n",
      size.w, size.h, median(walk, by("screens")), kWalks, peak, median(walk, kRssMib), bare_peak,
      peak / bare_peak, floor, floor / bare_peak, linked_peak, peak / linked_peak,
      floor / linked_peak, median(walk, by("threads")));
  say_if_off_screen({walk, one_screen, loop, linked}, size);
}

void expert(const std::string& window_bench, const Size& size) {
  for (const char* game : {"numbered", "classic"}) {
    const Samples runs =
        interleaved({fixed({window_bench, "expert", game, size.w, size.h})}, kWalks)[0];
    const auto longest_ms = [](const Sample& s) { return ms(figure(s, "longest")); };
    // The goal binds every frame, and a median would hide one bad run, so the maximum is kept as
    // well.
    double worst = 0;
    for (const Sample& s : runs) worst = std::max(worst, longest_ms(s));
    std::printf(
        "busy %s match against expert in a window at %s x %s: longest frame %.1f ms, worst of "
        "%d runs %.1f ms (goal <= 20), over %.0f frames\n",
        game, size.w, size.h, median(runs, longest_ms), kWalks, worst, median(runs, by("frames")));
    say_if_off_screen({runs}, size);
  }
}

void resize(const std::string& window_bench, const std::string& bare, const Size& size) {
  const std::vector<Samples> runs = interleaved({
      fixed({window_bench, "resize", size.w, size.h}),
      fixed({bare, "drag", size.w, size.h}),
  });
  const auto longest_ms = [](const Sample& s) { return ms(figure(s, "longest")); };
  std::printf(
      "drag from 800 x 480 to %s x %s in a busy match: sharp %.0f ms after, longest frame %.1f "
      "ms (after the drag's end %.1f ms), bare SDL2's drag %.1f ms (goals: sharp within 500 ms "
      "at 1920 x 1080, no frame over 50 ms; medians of %d)\n",
      size.w, size.h, median(runs[0], [](const Sample& s) { return ms(figure(s, "sharp")); }),
      median(runs[0], longest_ms),
      median(runs[0], [](const Sample& s) { return ms(figure(s, "after")); }),
      median(runs[1], longest_ms), kRuns);
  say_if_off_screen(runs, size);
}

}  // namespace

int main(int argc, char** argv) {
  // Five paths after the program's name. None is checked here; a wrong program path shows up as
  // exit code 127, raw status 32512, when run starts it.
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: launch_bench NUMBREL WINDOW_BENCH BARE_WINDOW BARE_WINDOW_LINKED "
                 "SCRIPT_DIR\n");
    return 2;
  }
  const std::string numbrel = argv[1], window_bench = argv[2], bare = argv[3],
                    bare_linked = argv[4], scripts = argv[5];
  start_up(numbrel, bare, scripts);
  languages(numbrel, window_bench, scripts);
  for (const Size& size : kSizes) busy(window_bench, bare, size);
  for (const Size& size : kSizes) memory(window_bench, bare, bare_linked, size);
  expert(window_bench, kSizes[0]);
  expert(window_bench, kSizes[2]);
  for (const Size& size : kSizes)
    if (std::string(size.w) != "800") resize(window_bench, bare, size);
}
