#pragma once
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace app {

// Runs the automation commands against a running world. How a frame is run and how a
// screenshot is taken depend on whether there is a window, so the caller supplies both.
class ScriptRunner {
 public:
  using RunFrame = std::function<void()>;
  // Writes the current frame as PNG; false with the reason on failure.
  using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

  ScriptRunner(engine::World& world, RunFrame run_frame, Screenshot screenshot, std::ostream& out);

  enum class Outcome { go_on, quit, error };
  // Runs one line of a script; on an error, `error` says what is wrong.
  Outcome run_line(std::string_view line, std::string& error);

  // Runs a whole script line by line as it arrives; returns the exit status (2 after a bad
  // line, which is reported on `err` as "script:LINE: what is wrong").
  int run(std::istream& in, std::ostream& err);

 private:
  Outcome wait(long frames);

  engine::World& world_;
  RunFrame run_frame_;
  Screenshot screenshot_;
  std::ostream& out_;
};

}  // namespace app
