#pragma once
#include <cstddef>
#include <functional>
#include <istream>
#include <string>

namespace app {

// Where a script's lines come from, one at a time as they arrive.
class LineSource {
 public:
  // The longest line taken, so that a line without end is refused rather than read for ever.
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;

  // `stopped`: the wait for a line was given up (the window was closed or told to stop).
  enum class Read { line, end, too_long, failed, stopped };
  virtual ~LineSource() = default;
  // One line without its newline; a line cut short by the end of the input still counts.
  // On failure, `error` says why.
  virtual Read next(std::string& line, std::string& error) = 0;
};

// Lines of a stream, waited for as the stream waits.
class StreamLines final : public LineSource {
 public:
  explicit StreamLines(std::istream& in) : in_(in) {}
  Read next(std::string& line, std::string& error) override;

 private:
  std::istream& in_;
};

// Lines of a file descriptor, read without blocking: while no whole line has come, `idle` runs
// every few milliseconds and says whether to go on waiting.
class PolledLines final : public LineSource {
 public:
  PolledLines(int fd, std::function<bool()> idle) : fd_(fd), idle_(std::move(idle)) {}
  Read next(std::string& line, std::string& error) override;

 private:
  // Moves a line out of what has been read, if a whole one is there (or the input is over).
  bool take_line(std::string& line);

  int fd_;
  std::function<bool()> idle_;
  std::string pending_;  // read but not yet taken
  bool ended_ = false;
};

}  // namespace app
