#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace app {

// Writes what the player does in the window as a script that replays it frame for frame.
class Recorder {
 public:
  // Each of these is false once the file cannot be written. What a frame adds reaches the
  // file in that frame, so a run that is killed leaves what was played until then.
  bool open(const std::string& path, std::uint64_t seed);
  // Called just before each frame runs, with the input queued for it (clicks and keys alike).
  bool frame(const std::vector<engine::World::InputEvent>& input);
  bool finish();
  // Why it cannot write, where more can be said than that it cannot.
  const std::string& why() const { return why_; }

 private:
  void write(const char* command, double x, double y);
  void write(const std::string& line);
  bool flushed();
  std::ofstream out_;
  long frames_since_event_ = 0;
  bool held_ = false;
  std::string why_;
  bool key_since_move_ = false;
};

}  // namespace app
