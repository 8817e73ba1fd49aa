/*
 * Reads a script a line at a time and carries out each line on the world before reading the next.
 * run reads and reports, run_line picks the command, and wait is the one place that runs frames.
 * Input commands only queue events, which the next frame receives. Sounds are gathered after each
 * frame and handed over by the next dump, which then empties the list.
 */
#include "app/script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "app/excerpt.h"

namespace app {
namespace {

// Dropping the \r lets a script with Windows line ends run unchanged.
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

// The words are views into the caller's text, so they must not outlive the line.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    auto [word, rest] = split_word(s);
    out.push_back(word);
    s = rest;
  }
  return out;
}

// The number must fill the whole text, so "3x" and an empty text both fail; a value too large for
// T fails as well.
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

enum class Read { line, end, too_long, failed };

// One line without its newline; a line cut short by the end of the input still counts.
Read read_line(std::istream& in, std::string& line, std::string& error) {
  line.clear();
  // Reading the buffer directly lets an exception from it reach the catch below; the stream's own
  // functions would turn it into a state flag and lose the reason.
  std::streambuf* buffer = in.rdbuf();
  try {
    for (;;) {
      const int c = buffer->sbumpc();
      if (c == std::char_traits<char>::eof()) return line.empty() ? Read::end : Read::line;
      if (c == '\n') return Read::line;
      // Tested after the newline, so a line of exactly kMaxLineBytes bytes passes and one more
      // byte is refused.
      if (line.size() == ScriptRunner::kMaxLineBytes) return Read::too_long;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception& e) {
    error = e.what();
    return Read::failed;
  }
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
    // A world that has ended runs no further frames, so a long wait stops early. With zero frames
    // the loop is skipped and the return below still reports the end.
    if (world_.ended()) return Outcome::quit;
    run_frame_();
    keep_sounds();
  }
  return world_.ended() ? Outcome::quit : Outcome::go_on;
}

void ScriptRunner::keep_sounds() {
  // Past the limit the oldest sounds are dropped, so the newest 1,000 remain for the dump.
  for (engine::SoundStarted& s : world_.take_sounds_started()) sounds_.push_back(std::move(s));
  while (sounds_.size() > kMaxSoundsKept) sounds_.pop_front();
}

ScriptRunner::Outcome ScriptRunner::queue(std::string& error, const std::function<void()>& add) {
  // Tested before add runs, so a refused event leaves the queue as it was.
  if (world_.queued_input().size() >= kMaxQueuedEvents) {
    error = "more than " + std::to_string(kMaxQueuedEvents) + " events queued without a wait";
    return Outcome::error;
  }
  add();
  return Outcome::go_on;
}

ScriptRunner::Outcome ScriptRunner::run_line(std::string_view line, std::string& error) {
  // A # starts a comment anywhere in the line, so no argument, not even a file name, can contain
  // one.
  const auto hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  const auto [command, args] = split_word(line);
  // Blank lines and lines with only a comment do nothing, but run still counts them.
  if (command.empty()) return Outcome::go_on;
  const auto fail = [&](std::string why) {
    error = std::move(why);
    return Outcome::error;
  };
  const std::string name(command);

  if (name == "wait") {
    long frames = 0;
    if (!parse_number(args, frames) || frames < 0)
      return fail("wait needs a whole number of frames, not " + excerpt(args));
    return wait(frames);
  }
  if (name == "press" || name == "release" || name == "move" || name == "click") {
    double x = 0, y = 0;
    if (!parse_point(args, x, y)) return fail(name + " needs two numbers, X and Y");
    const Outcome queued = queue(error, [&] {
      if (name == "move") world_.queue_move(x, y);
      if (name == "release") world_.queue_release(x, y);
      if (name == "press" || name == "click") world_.queue_press(x, y);
    });
    // Only a click goes on from here: its press gets a frame of its own, then its release gets
    // another.
    if (queued != Outcome::go_on || name != "click") return queued;
    // The press may have ended the world, and then no release is sent.
    if (wait(1) == Outcome::quit) return Outcome::quit;
    world_.queue_release(x, y);
    return wait(1);
  }
  if (name == "goto") {
    if (args.empty() || words(args).size() != 1) return fail("goto needs one screen name");
    if (!world_.has_screen(args)) return fail("there is no screen " + excerpt(args));
    const std::string screen(args);
    return queue(error, [&] { world_.queue_goto(screen); });
  }
  if (name == "set") {
    // The value is the rest of the line, so it may hold spaces.
    const auto [global, value] = split_word(args);
    if (global.empty() || value.empty()) return fail("set needs a global's name and a value");
    if (!world_.globals() || !world_.globals()->set(global, value))
      return fail("cannot set " + excerpt(global) + " to " + excerpt(value));
    return Outcome::go_on;
  }
  if (name == "dump") {
    if (!args.empty()) return fail("dump takes nothing after it");
    // Picks up sounds started outside a wait, such as those from before the first frame.
    keep_sounds();
    // The flush passes the dump on before the next command runs, and makes a write error show in
    // the test of out_ below.
    out_ << dump_world(world_, sounds_).dump() << '\n' << std::flush;
    sounds_.clear();
    if (out_) return Outcome::go_on;
    error = "cannot write the dump";
    return Outcome::failed;
  }
  if (name == "screenshot") {
    if (args.empty()) return fail("screenshot needs a file name");
    // The system's file calls end a path at a NUL, so the name used would be shorter than the one
    // given.
    if (args.find('\0') != std::string_view::npos)
      return fail("a file name cannot hold a NUL byte: " + excerpt(args));
    std::string why;
    if (!screenshot_(std::string(args), why))
      return fail("cannot write " + excerpt(args) + ": " + why);
    return Outcome::go_on;
  }
  if (name == "quit") {
    if (!args.empty()) return fail("quit takes nothing after it");
    return Outcome::quit;
  }
  return fail("unknown command " + excerpt(name));
}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
  std::string line, error;
  // Numbers start at 1, as editors show them, and the loop is left only by a return.
  for (long number = 1;; ++number) {
    const auto report = [&](int status) {
      err << "script:" << number << ": " << error << '\n';
      return status;
    };
    switch (read_line(in, line, error)) {
      case Read::end:
        return 0;
      case Read::too_long:
        error = "a line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return report(2);
      case Read::failed:
        error = "cannot read the script: " + error;
        return report(2);
      case Read::line:
        break;
    }
    switch (run_line(line, error)) {
      case Outcome::go_on:
        break;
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
