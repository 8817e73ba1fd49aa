/*
 * Plays the game with random but repeatable input, checks the world after each frame, and can turn
 * a failure into a shorter run and a script. A soak run splits its frames into episodes, each
 * explored in a fresh world, with the globals set and the events queued recorded frame by frame.
 * Those records and the seed are all that a replay takes, and minimising works by replaying copies
 * with some input removed. This depends on exploring and replaying launching the world alike and
 * reporting sets to the invariants before each step.
 */
#include "tests/soak/monkey.h"

#include <algorithm>
#include <nlohmann/json.hpp>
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
  // With the digits dropped, "two chips on 4,1" and "two chips on 5,3" both become "two chips on
  // ,", so a shortened run that breaks on another square still counts as the same fault.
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
    // A frame that throws is a fault in itself; the invariants are not asked about a world left in
    // mid-step.
    return Fault{std::string("exception: ") + e.what(), frame};
  }
  if (std::optional<std::string> broken = invariants.check(world)) return Fault{*broken, frame};
  return std::nullopt;
}

// Chooses each frame's input from what is on the screen.
class Monkey {
 public:
  // The monkey draws from a generator of its own, under a seed that differs from the world's. A
  // replay has no monkey, so input drawn from the world's generator would shift the world's later
  // draws.
  Monkey(std::uint64_t seed, const engine::World& world)
      : random_(seed ^ 0x9E3779B97F4A7C15ull),
        screens_(world.screen_names()),
        globals_(settable_globals(world)) {}

  // Sets globals and queues the frame's input; the sets it made, which the world accepted.
  std::vector<GlobalSet> queue_input(engine::World& world) {
    // The order of the draws below is part of what a seed means: adding, removing or moving one
    // changes the game that a seed plays.
    std::vector<GlobalSet> sets;
    if (idle_ > 0) {
      --idle_;
      return sets;
    }
    if (chance(0.02)) idle_ = between(30, 420);  // long enough for a turn clock to run out
    if (chance(0.0004)) world.queue_goto(screens_[index(screens_.size())]);
    if (chance(0.0002))
      for (int jumps = between(2, 200); jumps > 0; --jumps)
        world.queue_goto(screens_[index(screens_.size())]);
    // Unlike the queued events, a set is made at once, before the step, so it is returned to be
    // recorded by the caller.
    if (chance(0.01))
      if (std::optional<GlobalSet> set = set_global(world)) sets.push_back(std::move(*set));
    if (chance(0.01)) world.queue_key(std::string(kKeys[index(std::size(kKeys))]));
    if (chance(0.3)) pointer(world);
    return sets;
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

  // Every global a script can set: those the dump shows, but the tables.
  static std::vector<std::string> settable_globals(const engine::World& world) {
    nlohmann::json dumped;
    world.globals()->dump(dumped);
    std::vector<std::string> names;
    for (const auto& [name, value] : dumped.items())
      if (!value.is_array()) names.push_back(name);
    return names;
  }

  // A random global set to a value it takes: a few tries at values of every kind a global
  // holds, entity ids of what is on the screen among them.
  std::optional<GlobalSet> set_global(engine::World& world) {
    const std::string& name = globals_[index(globals_.size())];
    // Values are drawn without regard to what the global holds, so tries may be refused; after 40
    // the frame goes without a set. The accepted text is kept unchanged, so that a replay sets the
    // same value.
    for (int tries = 0; tries < 40; ++tries) {
      const std::string value = any_value(world);
      if (world.globals()->set(world, name, value)) return GlobalSet{name, value};
    }
    return std::nullopt;
  }

  std::string any_value(const engine::World& world) {
    switch (between(0, 6)) {
      case 0:
        return std::to_string(between(-1, 13));  // flags, modes, signs, chip numbers
      case 1:
        return std::to_string(between(0, 61));  // clocks
      case 2:
        return std::to_string(between(0, 100));  // picture ids, counts
      case 3:
        return std::to_string(between(0, 800));  // screen positions
      case 4: {
        const std::vector<const engine::Entity*> all = world.all_entities();
        return all.empty() ? "0" : std::to_string(all[index(all.size())]->id());
      }
      case 5:
        return std::to_string(between(-99, 99)) + "/" + std::to_string(between(1, 12));
      default:
        return std::string(static_cast<std::size_t>(between(1, 70)),
                           static_cast<char>('a' + between(0, 25)));
    }
  }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The size must not be 0, since size - 1 would wrap round to the largest value.
  std::size_t index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  std::mt19937_64 random_;
  std::vector<std::string> screens_;
  std::vector<std::string> globals_;
  int idle_ = 0;
};

// Mixes the run's seed with the episode's number, so that neighbouring episodes get very different
// seeds, yet each can be worked out again. The remainder leaves at most 12 digits.
std::uint64_t episode_seed(std::uint64_t seed, long episode) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(episode + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return (z ^ (z >> 31)) % 1'000'000'000'000ull;  // short enough to type
}

}  // namespace

void queue(engine::World& world, const FrameInput& input) {
  // Sets are made at once while the events wait for the step; as_script writes the two in this
  // same order.
  for (const GlobalSet& set : input.sets) world.globals()->set(world, set.name, set.value);
  for (const engine::World::InputEvent& e : input.events) {
    // As the window and a script do: the pointer in use hides the keyboard's marks.
    if (e.kind == Kind::press || e.kind == Kind::release || e.kind == Kind::move)
      app::pointer_in_use(world);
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
  Monkey monkey(seed, *world);
  Invariants invariants;
  // Queued before the loop, the opening jump is read back with the first frame's events, so a
  // replay needs no opening of its own.
  if (!opening.empty()) world->queue_goto(opening);
  for (long f = 1; f <= frames && !world->ended(); ++f) {
    FrameInput input{monkey.queue_input(*world), {}};
    for (const GlobalSet& set : input.sets) invariants.set_by_hand(set.name);
    input.events = world->queued_input();
    // Recorded before the step, so that the frame that fails is in the list too and the fault's
    // frame number equals the list's length.
    episode.frames.push_back(std::move(input));
    if ((episode.fault = step(*world, invariants, f))) break;
    ++episode.frames_on_screen[world->screen()];
  }
  return episode;
}

// Repeats the loop of explore with recorded input in place of the monkey. It returns the first
// fault of whatever kind, or nothing if the frames run out or the game ends.
std::optional<Fault> replay(std::uint64_t seed, const std::vector<FrameInput>& frames) {
  std::unique_ptr<engine::World> world = launched(seed);
  Invariants invariants;
  for (long f = 1; f <= static_cast<long>(frames.size()) && !world->ended(); ++f) {
    const FrameInput& input = frames[static_cast<size_t>(f - 1)];
    queue(*world, input);
    for (const GlobalSet& set : input.sets) invariants.set_by_hand(set.name);
    if (std::optional<Fault> fault = step(*world, invariants, f)) return fault;
  }
  return std::nullopt;
}

// Drops chunks of the frames that hold input, halving the chunks as they stop coming off.
std::vector<FrameInput> minimise(const Episode& failing, long budget) {
  const std::string kind = kind_of(failing.fault->what);
  std::vector<FrameInput> best = failing.frames;
  // Frames after the fault cannot have caused it. The episode must hold a fault, as it is read
  // here without a test.
  best.resize(static_cast<size_t>(failing.fault->frame));
  const auto still_fails = [&](const std::vector<FrameInput>& candidate) {
    // Each try is charged its full length even when it fails early. The budget is tested only
    // between tries, so the last one may overrun it.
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
  // With 8 busy frames and nothing that can be dropped, chunks of 4, 2 and 1 are tried in turn. A
  // success keeps the size and starts over on the frames still busy.
  for (size_t chunk = std::max<size_t>(1, busy_frames().size() / 2); budget > 0;) {
    const std::vector<size_t> busy = busy_frames();
    bool dropped = false;
    for (size_t start = 0; start < busy.size() && budget > 0; start += chunk) {
      std::vector<FrameInput> candidate = best;
      // The input is cleared but the frame stays, so the input that remains keeps its frame
      // number.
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
  // With 40 frames per screen in total and episodes of 20,000 asked for, each episode lasts at
  // most 40. The lower bound of 1 covers a run with fewer frames than screens.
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
  // A fault ends the run early, so screens it had not yet reached are listed as well.
  for (const std::string& screen : screens)
    if (!result.frames_on_screen.count(screen)) result.never_played.push_back(screen);
  return result;
}

std::string as_script(const Episode& failing, const std::vector<FrameInput>& frames) {
  std::ostringstream script;
  script << "# numbrel --headless --seed " << failing.seed << " --script FILE\n"
         << "# repeats after frame " << failing.fault->frame << ": " << failing.fault->what << "\n";
  long idle = 0;
  // Writes the frames passed since the last command as one wait; a second command in the same
  // frame finds idle at 0 and writes none.
  const auto flush_wait = [&] {
    if (idle > 0) script << "wait " << idle << "\n";
    idle = 0;
  };
  for (const FrameInput& input : frames) {
    for (const GlobalSet& set : input.sets) {
      flush_wait();
      script << "set " << set.name << " " << set.value << "\n";
    }
    for (const engine::World::InputEvent& e : input.events) {
      flush_wait();
      if (e.kind == Kind::go) script << "goto " << e.name << "\n";
      if (e.kind == Kind::key) script << "key " << e.name << "\n";
      if (e.kind == Kind::press) script << "press " << e.x << " " << e.y << "\n";
      if (e.kind == Kind::release) script << "release " << e.x << " " << e.y << "\n";
      if (e.kind == Kind::move) script << "move " << e.x << " " << e.y << "\n";
    }
    // A frame with input counts as one to wait for too, so the waits add up to the number of
    // frames. Presses in frames 1 and 4 of 4 give press, wait 3, press, wait 1.
    ++idle;
  }
  flush_wait();
  script << "dump\n";
  return script.str();
}

}  // namespace soak
