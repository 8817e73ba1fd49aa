#include "app/record.h"

#include <cmath>

namespace app {

bool Recorder::open(const std::string& path, std::uint64_t seed) {
  out_.open(path);
  if (!out_) return false;
  out_ << "# Recorded play. Replay it with: numbrel --seed " << seed << " --script " << path
       << "\n";
  return true;
}

void Recorder::frame(const std::vector<engine::World::InputEvent>& input) {
  using Kind = engine::World::InputKind;
  for (const engine::World::InputEvent& e : input) {
    if (e.kind == Kind::press) held_ = true;
    if (e.kind == Kind::release) held_ = false;
    if (e.kind == Kind::press) write("press", e.x, e.y);
    if (e.kind == Kind::release) write("release", e.x, e.y);
    // Only moves while held change anything a replay must see (a press dragged off).
    if (e.kind == Kind::move && held_) write("move", e.x, e.y);
  }
  ++frames_since_event_;
}

void Recorder::write(const char* command, double x, double y) {
  if (!out_) return;
  if (frames_since_event_ > 0) out_ << "wait " << frames_since_event_ << '\n';
  frames_since_event_ = 0;
  out_ << command << ' ' << std::lround(x) << ' ' << std::lround(y) << '\n';
}

void Recorder::finish() {
  if (!out_) return;
  if (frames_since_event_ > 0) out_ << "wait " << frames_since_event_ << '\n';
  out_ << "quit\n";
  out_.close();
}

}  // namespace app
