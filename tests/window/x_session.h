#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// Runs the real program in a real window on a virtual X display, and plays it with real X
// input events: what a player at the screen does, end to end.
namespace window_testing {

// The X server, started for a test and stopped with it.
class VirtualDisplay {
 public:
  VirtualDisplay();  // throws std::runtime_error when the server cannot start
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& name() const { return name_; }  // e.g. ":12"
  static bool available();                           // Xvfb is installed

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A frame of the window as it is on the screen: 0xRRGGBB per pixel, row after row.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  // The mean absolute difference per colour channel with `other` over a rectangle, 0 to 255.
  double difference(const Capture& other, int x, int y, int w, int h) const;
  // The mean of each channel over a rectangle, as {red, green, blue}.
  std::vector<double> mean(int x, int y, int w, int h) const;
  bool write_png(const std::string& path) const;
  static Capture read_png(const std::string& path);  // empty if it cannot be read
};

// The program running on a display, with its standard output and error kept in files.
class Game {
 public:
  Game(const VirtualDisplay& display, const std::string& program,
       const std::vector<std::string>& args, const std::string& scratch);
  ~Game();  // stops the program if it still runs
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Waits until the window is on the screen; false if it does not come.
  bool wait_for_window(double seconds = 20);
  // Waits until the start-up screen has given way to the home screen and that holds still.
  void wait_for_home(double seconds = 10);
  // Resizes the window as a player dragging its edges would, and waits until it shows the
  // change; pointer events then land where the game draws their logical point.
  void resize(int width, int height);
  // Pointer events at logical (x, y), as near as a window pixel comes.
  void move(int x, int y);
  void press(int x, int y);
  void release(int x, int y);
  // A press and a release on one pixel of the window, exactly.
  void click_pixel(int x, int y);
  void click(int x, int y);  // press, a few frames, release, a few frames
  // Clicks a button that changes the screen, and waits until the window shows the change and
  // then holds still (or goes on moving for `seconds`): however slow the frames come, the next
  // input reaches the new screen.
  void click_through(int x, int y, double seconds = 3);
  void key(const char* keysym_name);
  // Asks the window to close, as a window manager's close button does.
  void close_window();
  // Waits for the window to differ from `from`, then to hold still (or for `seconds`).
  void wait_for_change(const Capture& from, double seconds = 3);
  Capture capture();
  // Sends SIGTERM and returns the exit status (-1 if it did not end in time).
  int stop();
  // Waits for the program to end by itself; the exit status, or -1 if it did not in time.
  int wait_for_exit(double seconds);
  std::string out() const;
  std::string err() const;

 private:
  void flush_and_pause(int milliseconds);
  void move_to_pixel(int x, int y);
  void button(bool down);
  int pixel_x(int x) const;
  int pixel_y(int y) const;
  struct X;
  X* x_ = nullptr;
  pid_t pid_ = -1;
  std::string out_path_, err_path_;
  // The logical screen in the window: fitted and centred, as the game fits it.
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
};

void sleep_for(double seconds);

}  // namespace window_testing
