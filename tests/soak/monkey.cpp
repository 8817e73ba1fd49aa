#include "tests/soak/monkey.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "app/world.h"
#include "frontend/register.h"
#include "tests/soak/invariants.h"

namespace soak {
namespace {

using Kind = engine::World::InputKind;

// The fault's kind, without the squares and counts that name this instance of it.
std::string kind_of(const std::string& what) {
  std::string kind;
  for (char c : what)
    if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
  return kind;
}

std::unique_ptr<engine::World> launched(std::uint64_t seed) {
  std::unique_ptr<engine::World> world = app::make_world();
  world->random().fix_seed(seed);
  world->start(frontend::kStartScreen);
  return world;
}

// Runs one frame and checks the world after it.
std::optional<Fault> step(engine::World& world, Invariants& invariants, long frame) {
  try {
    world.step();
  } catch (const std::exception& e) {
    return Fault{std::string("exception: ") + e.what(), frame};
  }
  if (std::optional<std::string> broken = invariants.check(world)) return Fault{*broken, frame};
  return std::nullopt;
}

// Chooses each frame's input from what is on the screen.
class Monkey {
 public:
  Monkey(std::uint64_t seed, std::vector<std::string> screens)
      : random_(seed ^ 0x9E3779B97F4A7C15ull), screens_(std::move(screens)) {}

  void queue_input(engine::World& world) {
    if (idle_ > 0) {
      --idle_;
      return;
    }
    if (chance(0.02)) idle_ = between(30, 420);  // long enough for a turn clock to run out
    if (chance(0.0004)) world.queue_goto(screens_[index(screens_.size())]);
    if (chance(0.01)) world.queue_key(std::string(kKeys[index(std::size(kKeys))]));
    if (chance(0.3)) pointer(world);
  }

 private:
  static constexpr std::string_view kKeys[] = {"Escape", "Return", "Left",    "Right",
                                               "Up",     "Down",   "Tab",     "shift+Tab",
                                               "Space",  "PageUp", "PageDown"};

  void pointer(engine::World& world) {
    double x = between(-20, 820), y = between(-20, 500);
    const std::vector<const engine::Entity*> all = world.all_entities();
    std::vector<const engine::Entity*> shown;
    for (const engine::Entity* e : all)
      if (e->active()) shown.push_back(e);
    if (!shown.empty() && chance(0.7)) {
      const engine::Entity* target = shown[index(shown.size())];
      x = target->x + between(-12, 12);
      y = target->y + between(-12, 12);
    }
    const int kind = between(0, 9);
    if (kind < 4)
      world.queue_press(x, y);
    else if (kind < 8)
      world.queue_release(x, y);
    else
      world.queue_move(x, y);
  }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::size_t index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  std::mt19937_64 random_;
  std::vector<std::string> screens_;
  int idle_ = 0;
};

std::uint64_t episode_seed(std::uint64_t seed, long episode) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(episode + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return (z ^ (z >> 31)) % 1'000'000'000'000ull;  // short enough to type
}

}  // namespace

void queue(engine::World& world, const FrameInput& input) {
  for (const engine::World::InputEvent& e : input) {
    if (e.kind == Kind::press) world.queue_press(e.x, e.y);
    if (e.kind == Kind::release) world.queue_release(e.x, e.y);
    if (e.kind == Kind::move) world.queue_move(e.x, e.y);
    if (e.kind == Kind::go) world.queue_goto(e.name);
    if (e.kind == Kind::key) world.queue_key(e.name);
  }
}

Episode explore(std::uint64_t seed, long frames, const std::string& opening) {
  Episode episode{seed, {}, std::nullopt, {}};
  std::unique_ptr<engine::World> world = launched(seed);
  Monkey monkey(seed, world->screen_names());
  Invariants invariants;
  if (!opening.empty()) world->queue_goto(opening);
  for (long f = 1; f <= frames && !world->ended(); ++f) {
    monkey.queue_input(*world);
    episode.frames.push_back(world->queued_input());
    if ((episode.fault = step(*world, invariants, f))) break;
    ++episode.frames_on_screen[world->screen()];
  }
  return episode;
}

std::optional<Fault> replay(std::uint64_t seed, const std::vector<FrameInput>& frames) {
  std::unique_ptr<engine::World> world = launched(seed);
  Invariants invariants;
  for (long f = 1; f <= static_cast<long>(frames.size()) && !world->ended(); ++f) {
    queue(*world, frames[static_cast<size_t>(f - 1)]);
    if (std::optional<Fault> fault = step(*world, invariants, f)) return fault;
  }
  return std::nullopt;
}

// Drops chunks of the frames that hold input, halving the chunks as they stop coming off.
std::vector<FrameInput> minimise(const Episode& failing, long budget) {
  const std::string kind = kind_of(failing.fault->what);
  std::vector<FrameInput> best = failing.frames;
  best.resize(static_cast<size_t>(failing.fault->frame));
  const auto still_fails = [&](const std::vector<FrameInput>& candidate) {
    budget -= static_cast<long>(candidate.size());
    const std::optional<Fault> fault = replay(failing.seed, candidate);
    return fault && kind_of(fault->what) == kind;
  };
  const auto busy_frames = [&] {
    std::vector<size_t> busy;
    for (size_t f = 0; f < best.size(); ++f)
      if (!best[f].empty()) busy.push_back(f);
    return busy;
  };
  for (size_t chunk = std::max<size_t>(1, busy_frames().size() / 2); budget > 0;) {
    const std::vector<size_t> busy = busy_frames();
    bool dropped = false;
    for (size_t start = 0; start < busy.size() && budget > 0; start += chunk) {
      std::vector<FrameInput> candidate = best;
      for (size_t i = start; i < std::min(busy.size(), start + chunk); ++i)
        candidate[busy[i]].clear();
      if (still_fails(candidate)) {
        best = std::move(candidate);
        dropped = true;
        break;
      }
    }
    if (dropped) continue;
    if (chunk == 1) break;
    chunk /= 2;
  }
  return best;
}

Soak soak(std::uint64_t seed, long total_frames, long episode_frames) {
  Soak result;
  const std::vector<std::string> screens = app::make_world()->screen_names();
  // A short run plays shorter episodes, so that it still opens on every screen.
  const long screen_count = static_cast<long>(screens.size());
  episode_frames = std::min(episode_frames, std::max(1L, total_frames / screen_count));
  for (long played = 0; played < total_frames; ++result.episodes) {
    const std::string& opening = screens[static_cast<size_t>(result.episodes) % screens.size()];
    Episode episode = explore(episode_seed(seed, result.episodes),
                              std::min(episode_frames, total_frames - played), opening);
    played += static_cast<long>(episode.frames.size());
    for (const auto& [screen, frames] : episode.frames_on_screen)
      result.frames_on_screen[screen] += frames;
    if (episode.fault) {
      result.failing = std::move(episode);
      break;
    }
  }
  for (const std::string& screen : screens)
    if (!result.frames_on_screen.count(screen)) result.never_played.push_back(screen);
  return result;
}

std::string as_script(const Episode& failing, const std::vector<FrameInput>& frames) {
  std::ostringstream script;
  script << "# numbrel --headless --seed " << failing.seed << " --script FILE\n"
         << "# repeats after frame " << failing.fault->frame << ": " << failing.fault->what << "\n";
  long idle = 0;
  const auto flush_wait = [&] {
    if (idle > 0) script << "wait " << idle << "\n";
    idle = 0;
  };
  for (const FrameInput& input : frames) {
    for (const engine::World::InputEvent& e : input) {
      flush_wait();
      if (e.kind == Kind::go) script << "goto " << e.name << "\n";
      if (e.kind == Kind::key) script << "key " << e.name << "\n";
      if (e.kind == Kind::press) script << "press " << e.x << " " << e.y << "\n";
      if (e.kind == Kind::release) script << "release " << e.x << " " << e.y << "\n";
      if (e.kind == Kind::move) script << "move " << e.x << " " << e.y << "\n";
    }
    ++idle;
  }
  flush_wait();
  script << "dump\n";
  return script.str();
}

}  // namespace soak
