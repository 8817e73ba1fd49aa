#include "app/script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "app/dump.h"

namespace app {
namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The first word and the rest of the line.
std::pair<std::string_view, std::string_view> split_word(std::string_view s) {
  s = trim(s);
  const auto space = s.find_first_of(" \t");
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), trim(s.substr(space))};
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    auto [word, rest] = split_word(s);
    out.push_back(word);
    s = rest;
  }
  return out;
}

template <class T>
bool parse_number(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool parse_point(std::string_view args, double& x, double& y) {
  const auto w = words(args);
  return w.size() == 2 && parse_number(w[0], x) && parse_number(w[1], y);
}

}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, RunFrame run_frame, Screenshot screenshot,
                           std::ostream& out)
    : world_(world),
      run_frame_(std::move(run_frame)),
      screenshot_(std::move(screenshot)),
      out_(out) {}

ScriptRunner::Outcome ScriptRunner::wait(long frames) {
  for (long i = 0; i < frames; ++i) {
    if (world_.ended()) return Outcome::quit;
    run_frame_();
  }
  return world_.ended() ? Outcome::quit : Outcome::go_on;
}

ScriptRunner::Outcome ScriptRunner::run_line(std::string_view line, std::string& error) {
  const auto hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  const auto [command, args] = split_word(line);
  if (command.empty()) return Outcome::go_on;
  const auto fail = [&](std::string why) {
    error = std::move(why);
    return Outcome::error;
  };
  const std::string name(command);

  if (name == "wait") {
    long frames = 0;
    if (!parse_number(args, frames) || frames < 0)
      return fail("wait needs a whole number of frames, not '" + std::string(args) + "'");
    return wait(frames);
  }
  if (name == "press" || name == "release" || name == "move" || name == "click") {
    double x = 0, y = 0;
    if (!parse_point(args, x, y)) return fail(name + " needs two numbers, X and Y");
    if (name == "move") world_.queue_move(x, y);
    if (name == "release") world_.queue_release(x, y);
    if (name == "press" || name == "click") world_.queue_press(x, y);
    if (name != "click") return Outcome::go_on;
    if (wait(1) == Outcome::quit) return Outcome::quit;
    world_.queue_release(x, y);
    return wait(1);
  }
  if (name == "goto") {
    if (args.empty() || words(args).size() != 1) return fail("goto needs one screen name");
    if (!world_.has_screen(args)) return fail("there is no screen '" + std::string(args) + "'");
    world_.queue_goto(std::string(args));
    return Outcome::go_on;
  }
  if (name == "set") {
    const auto [global, value] = split_word(args);
    if (global.empty() || value.empty()) return fail("set needs a global's name and a value");
    if (!world_.globals() || !world_.globals()->set(global, value))
      return fail("cannot set '" + std::string(global) + "' to '" + std::string(value) + "'");
    return Outcome::go_on;
  }
  if (name == "dump") {
    if (!args.empty()) return fail("dump takes nothing after it");
    out_ << dump_world(world_).dump() << '\n' << std::flush;
    return Outcome::go_on;
  }
  if (name == "screenshot") {
    if (args.empty()) return fail("screenshot needs a file name");
    std::string why;
    if (!screenshot_(std::string(args), why))
      return fail("cannot write '" + std::string(args) + "': " + why);
    return Outcome::go_on;
  }
  if (name == "quit") {
    if (!args.empty()) return fail("quit takes nothing after it");
    return Outcome::quit;
  }
  return fail("unknown command '" + name + "'");
}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    std::string error;
    const Outcome outcome = run_line(line, error);
    if (outcome == Outcome::error) {
      err << "script:" << number << ": " << error << '\n';
      return 2;
    }
    if (outcome == Outcome::quit) return 0;
  }
  return 0;
}

}  // namespace app
