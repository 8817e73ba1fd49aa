#include "platform/png_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr const char* kDiscard = "/dev/null";

// Where the PNG goes, and the first error writing it.
struct Sink {
  int fd;
  int error = 0;
};

cairo_status_t write_all(void* closure, const unsigned char* data, unsigned int length) {
  Sink& sink = *static_cast<Sink*>(closure);
  while (length > 0) {
    const ssize_t written = ::write(sink.fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      sink.error = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

bool fail(std::string& error, int code) {
  error = std::strerror(code);
  return false;
}

// The PNG into an open file; false, with the reason, if it does not all get there.
bool write_to(cairo_surface_t* surface, int fd, std::string& error) {
  Sink sink{fd};
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, write_all, &sink);
  if (sink.error != 0) return fail(error, sink.error);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}

// A regular file or a name nothing has yet; anything else is refused.
bool may_write(const std::string& path, std::string& error) {
  struct stat about {};
  if (lstat(path.c_str(), &about) != 0) {
    if (errno == ENOENT) return true;
    return fail(error, errno);
  }
  if (S_ISREG(about.st_mode)) return true;
  error = S_ISDIR(about.st_mode) ? "it is a folder" : "it is not a regular file";
  return false;
}

// New files get the permissions the user's umask gives, as any file the program writes.
void permit_as_umask(int fd) {
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

}  // namespace

bool write_png_file(cairo_surface_t* surface, const std::string& path, std::string& error) {
  if (path == kDiscard) {
    const int fd = ::open(kDiscard, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return fail(error, errno);
    const bool written = write_to(surface, fd, error);
    ::close(fd);
    return written;
  }
  if (!may_write(path, error)) return false;
  std::string name = path + ".XXXXXX";
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return fail(error, errno);
  permit_as_umask(fd);
  bool written = write_to(surface, fd, error);
  if (::close(fd) != 0 && written) written = fail(error, errno);
  if (written && std::rename(temporary.data(), path.c_str()) != 0) written = fail(error, errno);
  if (!written) ::unlink(temporary.data());
  return written;
}

}  // namespace platform
