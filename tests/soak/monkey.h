#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace soak {

// A global set by name, as a script sets it.
struct GlobalSet {
  std::string name, value;
};

// The input of one frame: the globals set before it, then the events the world queues for it.
struct FrameInput {
  std::vector<GlobalSet> sets;
  std::vector<engine::World::InputEvent> events;
  bool empty() const { return sets.empty() && events.empty(); }
  void clear() { *this = {}; }
};

// Sets a frame's globals and queues its input again, as they were first.
void queue(engine::World& world, const FrameInput& input);

// A broken invariant, or an exception out of a frame: which, and in which frame.
struct Fault {
  std::string what;
  long frame = 0;
};

// One game from launch with a seed: the input of each frame and the first fault, if any.
struct Episode {
  std::uint64_t seed = 0;
  std::vector<FrameInput> frames;  // one for each frame played; fewer once the game has ended
  std::optional<Fault> fault;
  std::map<std::string, long> frames_on_screen;
};

// Plays `frames` frames from launch with seeded random input chosen from what is on the screen:
// presses, releases and moves (mostly on something there), the keys, now and then a jump to
// any of the world's screens or many jumps in one frame, a global set to a random value it
// accepts (entity ids among them), and idle stretches for the clocks to run. With `opening`,
// the first frame jumps to that screen.
Episode explore(std::uint64_t seed, long frames, const std::string& opening = "");

// Plays the given input from launch; the first fault, if any.
std::optional<Fault> replay(std::uint64_t seed, const std::vector<FrameInput>& frames);

// The input of a failing episode with every event dropped that the fault does not need, and
// nothing after the fault's frame. At most `budget` frames are replayed to find it.
std::vector<FrameInput> minimise(const Episode& failing, long budget);

// Episodes of up to `episode_frames` each (an episode also ends when the game does), seeded
// from `seed`, until `total_frames` are played or one fails: the failing episode, if any, the
// frames played on each screen in all, and the screens never played. Each episode opens on
// the next of the world's screens in turn, so that enough episodes play every one.
struct Soak {
  std::optional<Episode> failing;
  std::map<std::string, long> frames_on_screen;
  std::vector<std::string> never_played;
  long episodes = 0;
};
Soak soak(std::uint64_t seed, long total_frames, long episode_frames);

// The input as an automation script that repeats the fault when run with --seed.
std::string as_script(const Episode& failing, const std::vector<FrameInput>& frames);

}  // namespace soak
