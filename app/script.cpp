/*
 * Runs a script against a world, one command per line. run takes lines from a LineSource, and
 * run_line strips the comment, looks the first word up in kCommands and calls that command's
 * method with the rest. Input commands only queue events; wait runs the frames and gathers the
 * sounds started, which the next dump prints and clears. Each command answers with an Outcome,
 * which run turns into the exit status: 0 for an end or quit, 2 for a mistake in the script, 1
 * when output could not be written.
 */
#include "app/script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "app/excerpt.h"
#include "app/moves.h"
#include "app/world.h"
#include "common/keys.h"
#include "match/controller.h"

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

// The views point into the text passed in, so they last only as long as it does.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    auto [word, rest] = split_word(s);
    out.push_back(word);
    s = rest;
  }
  return out;
}

// The number must fill the text: "12x" and an empty text are both refused, which is how a bare
// "wait" becomes an error.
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

using Outcome = ScriptRunner::Outcome;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Outcome fail(std::string& error, std::string why) {
  error = std::move(why);
  return Outcome::error;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, RunFrame run_frame, Screenshot screenshot,
                           std::ostream& out)
    : world_(world),
      run_frame_(std::move(run_frame)),
      screenshot_(std::move(screenshot)),
      out_(out) {}

// Checks for the end before each frame, so none runs once the world has ended, and again
// afterwards for an end in the last frame. "wait 0" runs nothing but still reports an ended world.
ScriptRunner::Outcome ScriptRunner::wait(long frames) {
  for (long i = 0; i < frames; ++i) {
    if (world_.ended()) return Outcome::quit;
    run_frame_();
    keep_sounds();
  }
  return world_.ended() ? Outcome::quit : Outcome::go_on;
}

// Takes over the sounds the world has noted since the last call. Past kMaxSoundsKept the oldest go
// first, so a long script without a dump does not grow the list without limit.
void ScriptRunner::keep_sounds() {
  for (engine::SoundStarted& s : world_.take_sounds_started()) sounds_.push_back(std::move(s));
  while (sounds_.size() > kMaxSoundsKept) sounds_.pop_front();
}

// Refuses an event once kMaxQueuedEvents are waiting, and then `add` is not called. Otherwise
// `add` runs before this returns, so callers may capture their locals by reference.
ScriptRunner::Outcome ScriptRunner::queue(std::string& error, const std::function<void()>& add) {
  if (world_.queued_input().size() >= kMaxQueuedEvents) {
    error = "more than " + std::to_string(kMaxQueuedEvents) + " events queued without a wait";
    return Outcome::error;
  }
  add();
  return Outcome::go_on;
}

const ScriptRunner::CommandRow ScriptRunner::kCommands[] = {
    {"wait", &ScriptRunner::wait_command},
    {"press", &ScriptRunner::press_command},
    {"release", &ScriptRunner::release_command},
    {"move", &ScriptRunner::move_command},
    {"click", &ScriptRunner::click_command},
    {"key", &ScriptRunner::key_command},
    {"goto", &ScriptRunner::goto_command},
    {"set", &ScriptRunner::set_command},
    {"dump", &ScriptRunner::dump_command},
    {"moves", &ScriptRunner::moves_command},
    {"screenshot", &ScriptRunner::screenshot_command},
    {"quit", &ScriptRunner::quit_command},
};

ScriptRunner::Outcome ScriptRunner::run_line(std::string_view line, std::string& error) {
  // The cut is made before the command is known, so a '#' cannot be part of any argument, not even
  // a file name.
  const auto hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  const auto [command, args] = split_word(line);
  // Blank lines and lines with only a comment do nothing, though run still counts them.
  if (command.empty()) return Outcome::go_on;
  for (const CommandRow& row : kCommands)
    if (row.name == command) return (this->*row.run)(args, error);
  return fail(error, "unknown command " + excerpt(command));
}

ScriptRunner::Outcome ScriptRunner::wait_command(std::string_view args, std::string& error) {
  long frames = 0;
  if (!parse_number(args, frames) || frames < 0)
    return fail(error, "wait needs a whole number of frames, not " + excerpt(args));
  return wait(frames);
}

// Shared by the pointer commands, which differ only in the name shown in errors and the World
// method that queues the event. The point is parsed first, so a malformed one leaves the world
// untouched.
ScriptRunner::Outcome ScriptRunner::pointer_event(std::string_view name, std::string_view args,
                                                  std::string& error, QueuePointer add) {
  double x = 0, y = 0;
  if (!parse_point(args, x, y))
    return fail(error, std::string(name) + " needs two numbers, X and Y");
  pointer_in_use(world_);
  return queue(error, [&] { (world_.*add)(x, y); });
}

ScriptRunner::Outcome ScriptRunner::press_command(std::string_view args, std::string& error) {
  return pointer_event("press", args, error, &engine::World::queue_press);
}

ScriptRunner::Outcome ScriptRunner::release_command(std::string_view args, std::string& error) {
  return pointer_event("release", args, error, &engine::World::queue_release);
}

ScriptRunner::Outcome ScriptRunner::move_command(std::string_view args, std::string& error) {
  return pointer_event("move", args, error, &engine::World::queue_move);
}

// The press and the release each get a frame of their own, so "click 10 20" acts like a press,
// "wait 1", a release at the same point and another "wait 1". If the world ends in the first
// frame, the release is not queued.
ScriptRunner::Outcome ScriptRunner::click_command(std::string_view args, std::string& error) {
  Outcome outcome = pointer_event("click", args, error, &engine::World::queue_press);
  if (outcome == Outcome::go_on) outcome = wait(1);
  if (outcome == Outcome::go_on)
    outcome = pointer_event("click", args, error, &engine::World::queue_release);
  if (outcome == Outcome::go_on) outcome = wait(1);
  return outcome;
}

ScriptRunner::Outcome ScriptRunner::key_command(std::string_view args, std::string& error) {
  if (args.empty()) return fail(error, "key needs a key's name");
  const std::optional<std::string> name = common::key_name(args);
  if (!name) return fail(error, "there is no key " + excerpt(args));
  return queue(error, [&] { world_.queue_key(*name); });
}

ScriptRunner::Outcome ScriptRunner::goto_command(std::string_view args, std::string& error) {
  if (args.empty() || words(args).size() != 1) return fail(error, "goto needs one screen name");
  // Checked here so that a wrong name is reported at its own line, before anything is queued.
  if (!world_.has_screen(args)) return fail(error, "there is no screen " + excerpt(args));
  const std::string screen(args);
  return queue(error, [&] { world_.queue_goto(screen); });
}

ScriptRunner::Outcome ScriptRunner::set_command(std::string_view args, std::string& error) {
  // Only the first word is split off, so a value may contain spaces.
  const auto [global, value] = split_word(args);
  if (global.empty() || value.empty()) return fail(error, "set needs a global's name and a value");
  if (!world_.globals() || !world_.globals()->set(world_, global, value))
    return fail(error, "cannot set " + excerpt(global) + " to " + excerpt(value));
  // Runs only after the global was accepted; a refused value returns above.
  match::follow_set_globals(world_);
  return Outcome::go_on;
}

ScriptRunner::Outcome ScriptRunner::dump_command(std::string_view args, std::string& error) {
  if (!args.empty()) return fail(error, "dump takes nothing after it");
  // Catches sounds started since the last frame that wait ran, which would otherwise be left for a
  // later dump.
  keep_sounds();
  // The flush makes a write error show in out_ at once, so it is reported at the line of this
  // command.
  out_ << dump_world(world_, sounds_).dump() << '\n' << std::flush;
  sounds_.clear();
  if (out_) return Outcome::go_on;
  error = "cannot write the dump";
  return Outcome::failed;
}

ScriptRunner::Outcome ScriptRunner::moves_command(std::string_view args, std::string& error) {
  if (!args.empty()) return fail(error, "moves takes nothing after it");
  out_ << moves_json(world_).dump() << '\n' << std::flush;
  if (out_) return Outcome::go_on;
  error = "cannot write the moves";
  return Outcome::failed;
}

ScriptRunner::Outcome ScriptRunner::screenshot_command(std::string_view args, std::string& error) {
  if (args.empty()) return fail(error, "screenshot needs a file name");
  // A path handed on as a C string would end at the NUL and name another file.
  if (args.find('\0') != std::string_view::npos)
    return fail(error, "a file name cannot hold a NUL byte: " + excerpt(args));
  std::string why;
  if (screenshot_(std::string(args), why)) return Outcome::go_on;
  error = "cannot write " + excerpt(args) + ": " + why;
  return Outcome::failed;
}

ScriptRunner::Outcome ScriptRunner::quit_command(std::string_view args, std::string& error) {
  if (!args.empty()) return fail(error, "quit takes nothing after it");
  return Outcome::quit;
}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
  StreamLines lines(in);
  return run(lines, err);
}

int ScriptRunner::run(LineSource& lines, std::ostream& err) {
  using Read = LineSource::Read;
  std::string line, error;
  for (long number = 1;; ++number) {
    // Reads `error` and `number` when called, so the message must be set before the call. A
    // mistake in the third line prints as "script:3: " and the message.
    const auto report = [&](int status) {
      err << "script:" << number << ": " << error << '\n';
      return status;
    };
    switch (lines.next(line, error)) {
      case Read::end:
      case Read::stopped:  // the caller knows that it stopped
        return 0;
      case Read::too_long:
        error = "a line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return report(2);
      case Read::failed:
        // Here `error` still holds the reason given by lines.next, and the text is put in front of
        // it.
        error = "cannot read the script: " + error;
        return report(2);
      case Read::line:
        break;
    }
    // Some editors save a byte-order mark, invisible, before the first command.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    switch (run_line(line, error)) {
      case Outcome::go_on:
        break;
      // The rest of the script is left unread, and quitting counts as success just as running out
      // of lines does.
      case Outcome::quit:
        return 0;
      case Outcome::error:
        return report(2);
      case Outcome::failed:
        return report(1);
    }
  }
}

}  // namespace app
