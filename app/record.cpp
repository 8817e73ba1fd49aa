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

void Recorder::event(const char* command, double x, double y) {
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
