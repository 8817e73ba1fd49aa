#include "app/record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <iterator>

namespace app {

namespace {

// Opening a pipe nobody reads would wait for a reader, before the window is even up.
bool pipe_without_reader(const std::string& path) {
  struct stat about {};
  if (stat(path.c_str(), &about) != 0 || !S_ISFIFO(about.st_mode)) return false;
  const int probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (probe < 0) return errno == ENXIO;
  ::close(probe);
  return false;
}

}  // namespace

bool Recorder::open(const std::string& path, std::uint64_t seed) {
  if (pipe_without_reader(path)) {
    why_ = "nobody reads the pipe";
    return false;
  }
  out_.open(path);
  if (!out_) return false;
  out_ << "# Recorded play. Replay it with: numbrel --seed " << seed << " --script " << path
       << "\n";
  return flushed();
}

bool Recorder::flushed() {
  out_.flush();
  return static_cast<bool>(out_);
}

bool Recorder::frame(const std::vector<engine::World::InputEvent>& input) {
  using Kind = engine::World::InputKind;
  for (const engine::World::InputEvent& e : input) {
    if (e.kind == Kind::press) held_ = true;
    if (e.kind == Kind::release) held_ = false;
    if (e.kind == Kind::press) write("press", e.x, e.y);
    if (e.kind == Kind::release) write("release", e.x, e.y);
    // Only moves while held change anything a replay must see (a press dragged off), and the
    // first after a key, which hides the focus the key may have shown.
    if (e.kind == Kind::move && (held_ || key_since_move_)) write("move", e.x, e.y);
    if (e.kind == Kind::move) key_since_move_ = false;
    if (e.kind == Kind::key) write("key " + e.name);
    if (e.kind == Kind::key) key_since_move_ = true;
  }
  ++frames_since_event_;
  return flushed();  // costs nothing in a frame that wrote nothing
}

namespace {

// The shortest text that reads back as exactly `value`: a window scaled by a fraction puts
// points between whole logical pixels, and a rounded one can fall on the other side of an edge.
std::string exact(double value) {
  char text[32];  // the longest a double takes is 24
  return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

}  // namespace

void Recorder::write(const char* command, double x, double y) {
  write(std::string(command) + ' ' + exact(x) + ' ' + exact(y));
}

void Recorder::write(const std::string& line) {
  if (frames_since_event_ > 0) out_ << "wait " << frames_since_event_ << '\n';
  frames_since_event_ = 0;
  out_ << line << '\n';
}

bool Recorder::finish() {
  // The frames after the last event are replayed too, before the quit.
  if (frames_since_event_ > 0) out_ << "wait " << frames_since_event_ << '\n';
  out_ << "quit\n";
  out_.close();
  return static_cast<bool>(out_);
}

}  // namespace app
