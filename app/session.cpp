#include "app/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "app/record.h"
#include "app/script.h"
#include "app/world.h"
#include "common/fonts.h"
#include "common/globals.h"
#include "common/keys.h"
#include "frontend/close_question.h"
#include "frontend/game_file.h"
#include "frontend/register.h"
#include "platform/compositor.h"
#include "storage/folders.h"
#include "storage/store.h"

namespace app {
namespace {

// Hands what the player did to the world, for the next frame.
void forward(const platform::WindowInput& input, engine::World& world) {
  using Kind = platform::PointerEvent::Kind;
  if (!input.pointer.empty()) pointer_in_use(world);
  for (const platform::PointerEvent& p : input.pointer) {
    if (p.kind == Kind::press) world.queue_press(p.x, p.y);
    if (p.kind == Kind::release) world.queue_release(p.x, p.y);
    if (p.kind == Kind::move) world.queue_move(p.x, p.y);
  }
  // Only the keys a script can name, so that a recording replays.
  for (const std::string& name : input.keys)
    if (const std::optional<std::string> known = common::key_name(name)) world.queue_key(*known);
}

// Where the run keeps its files: the folder `--data-dir` names, else the user's folders in
// play. Scripts and recordings keep nothing, so that they run alike everywhere.
std::optional<storage::Folders> kept_folders(const Options& options) {
  if (options.data_dir) return storage::one_folder(*options.data_dir);
  if (options.headless || options.script || options.record) return std::nullopt;
  return storage::user_folders();
}

class Session {
 public:
  Session(const Options& options, engine::World& world, platform::Platform& platform,
          Streams streams)
      : options_(options), world_(world), platform_(platform), io_(streams) {
    if (const std::optional<storage::Folders> folders = kept_folders(options))
      store_.emplace(*folders, io_.err);
  }

  int run() {
    // Sound first: the start-up screen starts the music in frame 0.
    world_.set_audio(platform_.open_sound());
    const int status = run_with_sound();
    // The world may outlive this session, so it is detached from the sound before the call
    // returns.
    world_.set_audio(nullptr);
    return status;
  }

 private:
  int run_with_sound() {
    if (options_.record && !start_recording()) return fail_recording();
    common::Globals& g = common::globals(world_);
    if (store_) g.store = &*store_;
    g.language_given = options_.language.has_value();
    world_.start(frontend::kStartScreen);
    if (g.window.width > 0)
      platform_.ask_window_place({g.window.width, g.window.height, g.window.full_screen});
    if (options_.game_file) frontend::open_game_file(world_, *options_.game_file, io_.err);
    std::string error;
    if (!platform_.open_display(world_, error)) {
      io_.err << "numbrel: cannot open a window: " << error << '\n';
      return 1;
    }
    const int status = options_.script ? run_script() : play();
    if (options_.record && !recorder_.finish()) recording_failed_ = true;
    if (recording_failed_) return fail_recording();
    if (stopped_ && options_.script && status == 0) {
      io_.err << "numbrel: stopped before the end of the script\n";
      return 1;
    }
    return status;
  }

  bool start_recording() {
    // Without --seed the clock supplies one. It goes into the file's first line, so the same
    // boards can be had again.
    const std::uint64_t seed = options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    world_.random().fix_seed(seed);
    return recorder_.open(*options_.record, seed);
  }

  int fail_recording() {
    io_.err << "numbrel: cannot write '" << *options_.record << "'"
            << (recorder_.why().empty() ? "" : ": " + recorder_.why()) << '\n';
    return 1;
  }

  int play() {
    while (!world_.ended()) {
      frame();
      // Taken and thrown away each frame, so that they do not pile up during a long game.
      world_.take_sounds_started();  // only a script's dump lists them
    }
    return 0;
  }

  void frame() {
    const platform::WindowInput input = platform_.poll();
    // The device opens at the first poll, once the first frame is shown.
    if (!sound_told_) world_.debug("sound: ", platform_.sound_device());
    sound_told_ = true;
    // In play, closing the window during a match asks first; a script has no one to ask.
    const bool asked = input.close && !options_.script && frontend::ask_before_closing(world_);
    if (input.quit || (input.close && !asked)) {
      stopped_ = true;
      world_.end_program();
    }
    // A scripted run ignores the player, so it plays the same every time.
    if (!options_.script) forward(input, world_);
    note_window_place();
    if (options_.record && !recorder_.frame(world_.queued_input())) {
      recording_failed_ = true;
      world_.end_program();
    }
    world_.step();
    platform_.present(world_.canvas());
  }

  // Kept, when it changed, at the end of the frame.
  void note_window_place() {
    if (const std::optional<platform::WindowPlace> place = platform_.window_place())
      common::globals(world_).window = {place->width, place->height, place->full_screen};
  }

  int run_script() {
    const std::string& path = *options_.script;
    platform::Compositor compositor(world_.pictures(), common::kFonts);
    ScriptRunner runner(
        world_, [this] { frame(); },
        [&](const std::string& shot, std::string& error) {
          return compositor.write_png(world_.canvas(), shot, error);
        },
        io_.out);
    if (path == "-" && (options_.headless || io_.in_fd < 0)) return runner.run(io_.in, io_.err);
    if (options_.headless) {
      std::ifstream file;
      if (readable(path)) file.open(path);
      if (!file.is_open()) return cannot_read(path);
      return runner.run(file, io_.err);
    }
    // In the window a line is waited for without blocking it: it is redrawn and its events
    // answered meanwhile, so a stop is seen at once.
    const int fd = path == "-"      ? io_.in_fd
                   : readable(path) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC)
                                    : -1;
    if (fd < 0) return cannot_read(path);
    PolledLines lines(fd, [this] { return wait_in_window(); });
    const int status = runner.run(lines, io_.err);
    if (path != "-") ::close(fd);
    return status;
  }

  static bool readable(const std::string& path) {
    std::error_code ignored;
    return !std::filesystem::is_directory(path, ignored);
  }

  int cannot_read(const std::string& path) {
    io_.err << "numbrel: cannot read the script '" << path << "'\n";
    return 2;
  }

  // While a script's next line has not come: false once the window is closed or told to stop.
  bool wait_in_window() {
    const platform::WindowInput input = platform_.poll();
    if (input.quit || input.close) {
      stopped_ = true;
      world_.end_program();
      return false;
    }
    platform_.present(world_.canvas());
    return true;
  }

  const Options& options_;
  engine::World& world_;
  platform::Platform& platform_;
  Streams io_;
  Recorder recorder_;
  std::optional<storage::Store> store_;
  bool stopped_ = false;     // the window was closed or the program told to stop
  bool sound_told_ = false;  // --verbose names the sound device once it is open
  bool recording_failed_ = false;
};

}  // namespace

int run_session(const Options& options, engine::World& world, platform::Platform& platform,
                Streams streams) {
  return Session(options, world, platform, streams).run();
}

}  // namespace app
