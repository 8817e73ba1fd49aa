/*
 * Splits input into lines in two ways. StreamLines takes characters straight from a stream's
 * buffer; PolledLines gathers chunks in pending_, hands out lines from there first, and calls
 * idle_ when a poll times out or is interrupted.
 */
#include "app/lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

using Read = LineSource::Read;

Read StreamLines::next(std::string& line, std::string& error) {
  line.clear();
  std::streambuf* buffer = in_.rdbuf();
  // An exception from the buffer reaches this handler with its reason; the istream's own read
  // functions would by default reduce it to a state bit.
  try {
    for (;;) {
      const int c = buffer->sbumpc();
      if (c == std::char_traits<char>::eof()) return line.empty() ? Read::end : Read::line;
      if (c == '\n') return Read::line;
      // The newline is tested first, so a line of exactly kMaxLineBytes still passes.
      if (line.size() == kMaxLineBytes) return Read::too_long;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception& e) {
    error = e.what();
    return Read::failed;
  }
}

bool PolledLines::take_line(std::string& line) {
  const auto newline = pending_.find('\n');
  if (newline == std::string::npos && !ended_) return false;
  const std::size_t length = newline == std::string::npos ? pending_.size() : newline;
  line.assign(pending_, 0, length);
  pending_.erase(0, newline == std::string::npos ? length : length + 1);
  return true;
}

Read PolledLines::next(std::string& line, std::string& error) {
  constexpr int kIdleMilliseconds = 5;
  for (;;) {
    if (take_line(line)) {
      if (line.size() > kMaxLineBytes) return Read::too_long;
      return line.empty() && ended_ && pending_.empty() ? Read::end : Read::line;
    }
    if (pending_.size() > kMaxLineBytes) return Read::too_long;
    pollfd ready{fd_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kIdleMilliseconds);
    if (polled == 0 || (polled < 0 && errno == EINTR)) {
      if (!idle_()) return Read::stopped;
      continue;
    }
    char chunk[4096];
    const ssize_t got = polled < 0 ? -1 : ::read(fd_, chunk, sizeof chunk);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return Read::failed;
    }
    // Nothing is appended then, and the next turn lets take_line release an unfinished last line.
    if (got == 0) ended_ = true;
    pending_.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace app
