/*
 * Takes readings for benchmark programs: their own CPU time, threads and resident memory, the X
 * server's CPU time, and whether a window lies wholly on the screen. Process figures come from
 * getrusage and Linux's /proc, window figures from Xlib through SDL's handle. CPU times are totals
 * since the process began, so a span is the difference of two readings. x_server finds the
 * server's pid, 0 for none, which x_server_cpu_seconds then takes; readings from /proc give -1 on
 * failure.
 */
#include "bench/readings.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// /proc separates arguments with null bytes. The list is empty for a kernel thread or a process
// that has ended since the directory was read.
std::vector<std::string> command_line(const std::string& pid) {
  std::vector<std::string> args;
  std::istringstream in(read_text("/proc/" + pid + "/cmdline"));
  for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
  return args;
}

bool is_x_server(const std::string& name) {
  return name == "Xvfb" || name == "Xorg" || name == "X" || name == "Xwayland";
}

// ":99.0" or "host:99" names display ":99".
std::string display_number() {
  const char* display = std::getenv("DISPLAY");
  if (!display) return "";
  std::string name = display;
  const size_t colon = name.rfind(':');
  if (colon == std::string::npos) return "";
  name = name.substr(colon);
  return name.substr(0, name.find('.'));
}

long field(const std::string& status, const std::string& name) {
  // The leading newline stops a match inside a longer name; the 2 skips it and the colon. A line
  // "VmRSS: 5120 kB" gives 5120.
  const size_t at = status.find("\n" + name + ":");
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + name.size() + 2);
}

struct Placement {
  int x, y, w, h, screen_w, screen_h;
};

bool x11_placement(SDL_Window* window, Placement& p) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return false;
  XWindowAttributes root{};
  if (!XGetWindowAttributes(display, attributes.root, &root)) return false;
  Window child = 0;
  // A window manager may put the window inside a frame, so its own x and y need not be screen
  // positions; its corner is translated to the root window instead.
  if (!XTranslateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &p.x, &p.y,
                             &child))
    return false;
  p.w = attributes.width;
  p.h = attributes.height;
  p.screen_w = root.width;
  p.screen_h = root.height;
  return true;
}

}  // namespace

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Fields 14 and 15 of /proc/PID/stat, after the command name in parentheses.
double cpu_seconds_of(pid_t pid) {
  const std::string stat = read_text("/proc/" + std::to_string(pid) + "/stat");
  // The last parenthesis, since a program's name may itself hold spaces or parentheses.
  const size_t end = stat.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream in(stat.substr(end + 2));
  std::string skipped;
  // Drops fields 3 to 13, leaving user and system time in clock ticks next.
  for (int i = 3; i < 14; ++i) in >> skipped;
  long user = 0, system = 0;
  if (!(in >> user >> system)) return -1;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The X server whose command line names our display; failing that, the only X server there.
pid_t x_server() {
  const std::string display = display_number();
  if (display.empty()) return 0;
  DIR* proc = opendir("/proc");
  if (!proc) return 0;
  pid_t named = 0, only = 0;
  int servers = 0;
  while (const dirent* entry = readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::vector<std::string> args = command_line(pid);
    if (args.empty()) continue;
    const std::string program = args[0].substr(args[0].rfind('/') + 1);
    if (!is_x_server(program)) continue;
    ++servers;
    only = static_cast<pid_t>(std::atol(pid.c_str()));
    for (const std::string& arg : args)
      if (arg == display) named = only;
  }
  closedir(proc);
  // Several servers with none naming the display give 0, as there is no telling which is ours.
  return named ? named : servers == 1 ? only : 0;
}

double x_server_cpu_seconds(pid_t server) { return server ? cpu_seconds_of(server) : -1; }

int thread_count() { return static_cast<int>(field(read_text("/proc/self/status"), "Threads")); }

long resident_kib() { return field(read_text("/proc/self/status"), "VmRSS"); }

bool move_to_origin(SDL_Window* window) {
  SDL_SetWindowPosition(window, 0, 0);
  // The move is a request that the window manager may carry out later or not at all, so the
  // position is polled for about a second.
  for (int tries = 0; tries < 100; ++tries) {
    SDL_PumpEvents();
    Placement p{};
    if (x11_placement(window, p) && p.x == 0 && p.y == 0) return wholly_on_screen(window);
    SDL_Delay(10);
  }
  return false;
}

bool wholly_on_screen(SDL_Window* window) {
  Placement p{};
  return x11_placement(window, p) && p.x >= 0 && p.y >= 0 && p.x + p.w <= p.screen_w &&
         p.y + p.h <= p.screen_h;
}

}  // namespace bench
