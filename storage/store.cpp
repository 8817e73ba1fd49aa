/*
 * Reads and writes small files in a folder chosen by place. Both writers fill a temporary file,
 * flush it to disk and close it before it gets its real name, one by a rename that replaces, the
 * other by a hard link that does not. Reading takes a bounded amount from a regular file. The text
 * last written to a path can be remembered, to skip a repeated write, and is forgotten on removal.
 */
#include "storage/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace storage {
namespace {

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now, for the error a close may report.
  bool close() {
    const int fd = fd_;
    // Cleared first, so the destructor does not close the number again, by then perhaps another
    // file's.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads errno, so call it before anything that may change it, such as the unlink after a failed
// write.
std::string why_now() { return std::strerror(errno); }

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A write may take only part: of 10 bytes with 4 taken, the next turn offers the last 6.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

const std::filesystem::path& Store::folder(Place place) const {
  return place == Place::config ? folders_.config : folders_.data;
}

std::filesystem::path Store::path_of(Place place, std::string_view name) const {
  return folder(place) / name;
}

bool Store::exists(Place place, std::string_view name) const {
  // lstat does not follow links, so a link that leads nowhere still counts as existing.
  struct stat info {};
  return ::lstat(path_of(place, name).c_str(), &info) == 0;
}

std::optional<std::string> Store::read(Place place, std::string_view name, std::size_t max_bytes) {
  const std::filesystem::path path = path_of(place, name);
  // Not blocking, so that a pipe put in the file's place cannot hang the start.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno != ENOENT) refuse(place, name, "cannot be read (" + why_now() + ")");
    return std::nullopt;
  }
  struct stat info {};
  // Asked of the open descriptor, not the path, so what is checked is what is read.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    refuse(place, name, "is not a regular file");
    return std::nullopt;
  }
  // One byte over the limit: with a limit of 100, a 101st byte read shows the file is too large,
  // whatever size it reports.
  std::string text(max_bytes + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      refuse(place, name, "cannot be read (" + why_now() + ")");
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > max_bytes) {
    refuse(place, name, "is larger than " + std::to_string(max_bytes) + " bytes");
    return std::nullopt;
  }
  text.resize(got);
  return text;
}

bool Store::write(Place place, std::string_view name, std::string_view text) {
  const std::filesystem::path path = path_of(place, name);
  const std::filesystem::path temporary = path.string() + ".new";
  std::error_code error;
  // A failure here is left to the open below, whose errno gives the reason.
  std::filesystem::create_directories(folder(place), error);
  std::string why;
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  // The order matters: text on disk, then closed, then renamed, or a crash could leave the name on
  // a file without its text.
  if (fd.get() < 0) {
    why = why_now();
  } else if (!write_all(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
    why = why_now();
  } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
    why = why_now();
  }
  if (why.empty()) return true;
  ::unlink(temporary.c_str());
  if (unwritable_said_.insert(place).second)
    err_ << "numbrel: cannot keep files in " << folder(place).string() << " (" << why
         << "); play goes on without them\n";
  return false;
}

std::optional<std::filesystem::path> Store::write_new(Place place, std::string_view folder,
                                                      std::string_view stem,
                                                      std::string_view extension,
                                                      std::string_view text, std::string& why) {
  constexpr int kMaxTries = 100;
  const std::filesystem::path where = path_of(place, folder);
  std::error_code error;
  std::filesystem::create_directories(where, error);
  // Named for this process, so that two runs exporting at once never share it.
  const std::filesystem::path temporary =
      where / ("." + std::string(stem) + "." + std::to_string(::getpid()) + ".new");
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (fd.get() < 0 || !write_all(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
    why = why_now();
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  // A hard link is made only where no file stands, so nothing is ever replaced.
  for (int n = 1; n <= kMaxTries; ++n) {
    // The first try has no number, the second adds "-2" and the last "-100".
    const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
    const std::filesystem::path path =
        where / (std::string(stem) + suffix + std::string(extension));
    if (::link(temporary.c_str(), path.c_str()) == 0) {
      ::unlink(temporary.c_str());
      return path;
    }
    // Only a taken name is worth another try.
    if (errno != EEXIST) break;
  }
  why = errno == EEXIST ? "every name is taken" : why_now();
  ::unlink(temporary.c_str());
  return std::nullopt;
}

bool Store::write_if_changed(Place place, std::string_view name, std::string_view text) {
  const std::filesystem::path path = path_of(place, name);
  // Compares with this run's last write, not with the disk; a failed write leaves the entry as it
  // was, so the new text is tried again next time.
  if (const auto last = written_.find(path); last != written_.end() && last->second == text)
    return true;
  if (!write(place, name, text)) return false;
  written_[path] = std::string(text);
  return true;
}

void Store::remove(Place place, std::string_view name) {
  // Forgotten too, or the same text written later would be skipped and the file stay missing.
  written_.erase(path_of(place, name));
  std::error_code ignored;
  std::filesystem::remove(path_of(place, name), ignored);
}

void Store::refuse(Place place, std::string_view name, std::string_view why) {
  err_ << "numbrel: " << path_of(place, name).string() << " " << why << "; using the defaults\n";
}

}  // namespace storage
