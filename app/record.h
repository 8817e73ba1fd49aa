#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace app {

// Writes what the player does in the window as a script that replays it frame for frame.
class Recorder {
 public:
  // False if the file cannot be opened.
  bool open(const std::string& path, std::uint64_t seed);
  void press(double x, double y) { event("press", x, y); }
  void release(double x, double y) { event("release", x, y); }
  void move(double x, double y) { event("move", x, y); }
  // One frame has run.
  void frame() { ++frames_since_event_; }
  void finish();

 private:
  void event(const char* command, double x, double y);
  std::ofstream out_;
  long frames_since_event_ = 0;
};

}  // namespace app
