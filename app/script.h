#pragma once
#include <deque>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/lines.h"
#include "engine/world.h"

namespace app {

// Runs the automation commands against a running world. How a frame is run and how a
// screenshot is taken depend on whether there is a window, so the caller supplies both.
class ScriptRunner {
 public:
  using RunFrame = std::function<void()>;
  // Writes the current frame as PNG; false with the reason on failure.
  using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

  static constexpr std::size_t kMaxLineBytes = LineSource::kMaxLineBytes;
  // Input queued for one frame, beyond which a script must `wait`.
  static constexpr std::size_t kMaxQueuedEvents = 10'000;
  // The sounds kept for the next `dump`; older ones are dropped beyond that.
  static constexpr std::size_t kMaxSoundsKept = 1'000;

  ScriptRunner(engine::World& world, RunFrame run_frame, Screenshot screenshot, std::ostream& out);

  // `error` is a fault of the script; `failed` one of the surroundings (output cannot be written).
  enum class Outcome { go_on, quit, error, failed };
  // Runs one line of a script; unless it goes on or quits, `error` says what is wrong.
  Outcome run_line(std::string_view line, std::string& error);

  // Runs a whole script line by line as it arrives; returns the exit status: 0 at its end, at
  // `quit` or when the wait for a line is given up, 2 after a bad line or one that cannot be
  // read, 1 when output cannot be written. What went wrong is reported on `err` as
  // "script:LINE: what is wrong".
  int run(std::istream& in, std::ostream& err);
  int run(LineSource& lines, std::ostream& err);

 private:
  // One command of the script: what follows its name on the line, and where to say what is wrong.
  using Command = Outcome (ScriptRunner::*)(std::string_view args, std::string& error);
  struct CommandRow {
    std::string_view name;
    Command run;
  };
  static const CommandRow kCommands[];

  Outcome wait_command(std::string_view args, std::string& error);
  Outcome press_command(std::string_view args, std::string& error);
  Outcome release_command(std::string_view args, std::string& error);
  Outcome move_command(std::string_view args, std::string& error);
  Outcome click_command(std::string_view args, std::string& error);
  Outcome key_command(std::string_view args, std::string& error);
  Outcome goto_command(std::string_view args, std::string& error);
  Outcome set_command(std::string_view args, std::string& error);
  Outcome dump_command(std::string_view args, std::string& error);
  Outcome moves_command(std::string_view args, std::string& error);
  Outcome screenshot_command(std::string_view args, std::string& error);
  Outcome quit_command(std::string_view args, std::string& error);

  using QueuePointer = void (engine::World::*)(double x, double y);
  Outcome pointer_event(std::string_view name, std::string_view args, std::string& error,
                        QueuePointer add);
  Outcome wait(long frames);
  Outcome queue(std::string& error, const std::function<void()>& add);
  void keep_sounds();

  engine::World& world_;
  RunFrame run_frame_;
  Screenshot screenshot_;
  std::ostream& out_;
  std::deque<engine::SoundStarted> sounds_;  // started since the last dump
};

}  // namespace app
