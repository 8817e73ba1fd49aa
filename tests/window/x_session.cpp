/*
 * Runs an Xvfb server and the program under test as child processes, plays the program with
 * synthetic pointer and key events over an X connection of its own, and judges the result by
 * reading the window's pixels back. A display must exist before a game is started on it and must
 * outlive it. wait_for_window has to succeed before any input or capture, because it finds the
 * window id those calls use. Waiting is polling against a steady-clock deadline, and both kinds of
 * child are ended by the same helper, which asks first and then kills.
 */
#include "tests/window/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace window_testing {
namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `seconds` for a child to end; its exit status, or -1.
int reap(pid_t pid, double seconds) {
  // WNOHANG polling keeps the deadline, which a blocking waitpid could not. A child ended by a
  // signal gives 128 plus its number, so SIGTERM (15) gives 143, and -1 is left to mean that time
  // ran out.
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (Clock::now() > deadline) return -1;
    sleep_for(0.02);
  }
}

// The guard matters because kill treats 0 and -1 as groups of processes, and pid_ is -1 once a
// game has been reaped. A child that outlasts ten seconds of SIGTERM gets SIGKILL, which it cannot
// catch, and is then reaped so that no zombie stays behind.
void kill_and_reap(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (reap(pid, 10) == -1) {
    kill(pid, SIGKILL);
    reap(pid, 10);
  }
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Reads the file afresh on each call, so out() and err() also work while the program is still
// writing. A file that cannot be opened gives an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void sleep_for(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool VirtualDisplay::available() { return on_path("Xvfb"); }

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // The pipe's write end stays open across exec, so its number can be handed to the server as
    // text.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", "-ac", static_cast<char*>(nullptr));
    // Reached only if exec failed. _exit skips the exit handlers and the buffered output that the
    // child copied from the test process.
    _exit(127);
  }
  // With the parent's copy of the write end closed, a server that dies causes end of file at once
  // instead of a wait for the timeout.
  close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  // Each byte may take up to 20 seconds. Reading "12" and a newline makes the name ":12"; a
  // timeout or end of file also ends the loop, with whatever came so far.
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 20'000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // A constructor that throws gets no destructor call, so the child has to be ended here.
  if (number.empty()) {
    kill_and_reap(pid_);
    throw std::runtime_error("Xvfb did not start");
  }
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() { kill_and_reap(pid_); }

// The rectangle must lie inside both captures. The channels become signed ints before the
// subtraction, as unsigned values would wrap. If one pixel of a 2 x 1 rectangle differs by 60 in
// red alone, the result is 60 / (3 * 2) = 10.
double Capture::difference(const Capture& other, int x, int y, int w, int h) const {
  double sum = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((at(i, j) >> shift) & 0xFF) -
                        static_cast<int>((other.at(i, j) >> shift) & 0xFF));
  return sum / (3.0 * w * h);
}

std::vector<double> Capture::mean(int x, int y, int w, int h) const {
  std::vector<double> sums(3, 0);
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      for (int c = 0; c < 3; ++c) sums[c] += (at(i, j) >> (16 - 8 * c)) & 0xFF;
  for (double& s : sums) s /= w * h;
  return sums;
}

bool Capture::write_png(const std::string& path) const {
  // Cairo's RGB24 keeps a pixel in a native 32-bit word as 0xRRGGBB, so captured values go in
  // unconverted. Rows are stepped by the stride in bytes, which may exceed width * 4.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  auto* row = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y, row += stride)
    for (int x = 0; x < width; ++x) reinterpret_cast<std::uint32_t*>(row)[x] = at(x, y);
  // The pixels were written directly into memory, so cairo must be told before it uses the surface
  // again.
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// On failure cairo returns an error surface, not null, so it is destroyed on both paths and the
// capture stays 0 x 0. The mask drops the top byte, which is alpha or unused, to match what
// capture() yields.
Capture Capture::read_png(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  Capture shot;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    shot.width = cairo_image_surface_get_width(surface);
    shot.height = cairo_image_surface_get_height(surface);
    const auto* row = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < shot.height; ++y, row += stride)
      for (int x = 0; x < shot.width; ++x)
        shot.pixels.push_back(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(surface);
  return shot;
}

// Keeps the Xlib types out of the header. A window of 0 means that wait_for_window has not found
// one yet.
struct Game::X {
  Display* display = nullptr;
  Window window = 0;
};

Game::Game(const VirtualDisplay& display, const std::string& program,
           const std::vector<std::string>& args, const std::string& scratch)
    : x_(new X), out_path_(scratch + "/out.txt"), err_path_(scratch + "/err.txt") {
  pid_ = fork();
  if (pid_ == 0) {
    // The child must use the virtual display even when the tests run in a desktop session, so
    // settings that could steer SDL to Wayland or another video driver are removed.
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    dup2(open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    dup2(open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // Opened after the fork, so the child does not inherit this connection.
  x_->display = XOpenDisplay(display.name().c_str());
  if (!x_->display) throw std::runtime_error("cannot open display " + display.name());
}

Game::~Game() {
  kill_and_reap(pid_);
  if (x_->display) XCloseDisplay(x_->display);
  delete x_;
}

// Looks through the root's direct children for a viewable window whose _NET_WM_PID is the child's.
// Xlib hands back 32-bit properties as an array of longs, hence the cast to unsigned long.
bool Game::wait_for_window(double seconds) {
  Display* d = x_->display;
  const Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !x_->window; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, left = 0;
      unsigned char* data = nullptr;
      XWindowAttributes attributes;
      if (XGetWindowProperty(d, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                             &items, &left, &data) == Success &&
          data && items == 1 && *reinterpret_cast<unsigned long*>(data) == unsigned(pid_) &&
          XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
        x_->window = children[i];
      if (data) XFree(data);
    }
    if (children) XFree(children);
    if (x_->window) return true;
    sleep_for(0.05);
  }
  return false;
}

// Fake events need no reply, so without the flush they could sit in Xlib's buffer through the
// pause.
void Game::flush_and_pause(int milliseconds) {
  XFlush(x_->display);
  sleep_for(milliseconds / 1000.0);
}

void Game::resize(int width, int height) {
  const Capture before = capture();
  // At the screen's corner, so the whole window stays on it to be captured.
  XMoveResizeWindow(x_->display, x_->window, 0, 0, unsigned(width), unsigned(height));
  // The smaller ratio makes the whole 800 x 480 screen fit, and the rest is split into margins. At
  // 1000 x 480 the scale is min(1.25, 1) = 1 and offset_x_ is 100, so logical x 400 becomes pixel
  // 500.
  scale_ = std::min(width / 800.0, height / 480.0);
  offset_x_ = std::floor((width - 800 * scale_) / 2);
  offset_y_ = std::floor((height - 480 * scale_) / 2);
  wait_for_change(before, 5);
}

int Game::pixel_x(int x) const { return static_cast<int>(std::lround(offset_x_ + x * scale_)); }
int Game::pixel_y(int y) const { return static_cast<int>(std::lround(offset_y_ + y * scale_)); }

void Game::move_to_pixel(int x, int y) {
  int root_x = 0, root_y = 0;
  Window child = 0;
  // XTest motion is given in root coordinates, so the window's position is added here.
  XTranslateCoordinates(x_->display, x_->window, DefaultRootWindow(x_->display), x, y, &root_x,
                        &root_y, &child);
  XTestFakeMotionEvent(x_->display, DefaultScreen(x_->display), root_x, root_y, CurrentTime);
  flush_and_pause(30);
}

void Game::move(int x, int y) { move_to_pixel(pixel_x(x), pixel_y(y)); }

// Acts wherever the pointer is, so callers move it first.
void Game::button(bool down) {
  XTestFakeButtonEvent(x_->display, Button1, down ? True : False, CurrentTime);
  flush_and_pause(60);
}

void Game::press(int x, int y) {
  move(x, y);
  button(true);
}

void Game::release(int x, int y) {
  move(x, y);
  button(false);
}

void Game::click_pixel(int x, int y) {
  move_to_pixel(x, y);
  button(true);
  button(false);
}

void Game::click(int x, int y) {
  press(x, y);
  release(x, y);
}

void Game::click_through(int x, int y, double seconds) {
  // Captured before the click, so even an immediate change is noticed.
  const Capture before = capture();
  click(x, y);
  wait_for_change(before, seconds);
}

// Skips pictures of a single colour, then takes the first other picture as the start-up screen and
// waits for it to change. all_of is true for no pixels, so an empty capture also counts as blank
// and pixels[0] is not read.
void Game::wait_for_home(double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  Capture first = capture();
  const auto blank = [](const Capture& c) {
    return std::all_of(c.pixels.begin(), c.pixels.end(), [&](auto p) { return p == c.pixels[0]; });
  };
  while (blank(first) && Clock::now() < deadline) {
    sleep_for(0.02);
    first = capture();
  }
  wait_for_change(first, seconds);
}

// Works in two phases under one deadline: first until the picture differs from `from`, then until
// two captures 0.15 seconds apart are equal. Timing out is not reported, so a caller that needs
// the change must check for it.
void Game::wait_for_change(const Capture& from, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  Capture last = capture();
  while (last.pixels == from.pixels && Clock::now() < deadline) {
    sleep_for(0.05);
    last = capture();
  }
  for (;;) {
    sleep_for(0.15);
    Capture now = capture();
    if (now.pixels == last.pixels || Clock::now() > deadline) return;
    last = std::move(now);
  }
}

void Game::key(const char* keysym_name) {
  const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(keysym_name));
  XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
  flush_and_pause(30);
  XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
  flush_and_pause(60);
}

void Game::close_window() {
  Display* d = x_->display;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x_->window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  // This is only a request in the WM_DELETE_WINDOW protocol: the program decides whether to close,
  // ask or carry on.
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, x_->window, False, NoEventMask, &e);
  flush_and_pause(60);
}

Capture Game::capture() {
  XWindowAttributes attributes;
  // The size is asked of the server each time, so captures follow a resize.
  XGetWindowAttributes(x_->display, x_->window, &attributes);
  Capture shot{attributes.width, attributes.height, {}};
  XImage* image = XGetImage(x_->display, x_->window, 0, 0, unsigned(shot.width),
                            unsigned(shot.height), AllPlanes, ZPixmap);
  if (!image) return {};
  shot.pixels.reserve(static_cast<size_t>(shot.width * shot.height));
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
  XDestroyImage(image);
  return shot;
}

int Game::stop() {
  kill(pid_, SIGTERM);
  return wait_for_exit(20);
}

int Game::wait_for_exit(double seconds) {
  const int status = reap(pid_, seconds);
  // Once reaped, the process number may be reused, so it is forgotten and the destructor signals
  // nobody. After a timeout it is kept, and the caller can wait again.
  if (status != -1) pid_ = -1;
  return status;
}

std::string Game::out() const { return read_file(out_path_); }
std::string Game::err() const { return read_file(err_path_); }

}  // namespace window_testing
