// numbrel: the numbered game and classic dama, in a window or driven by a script.
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>

#include "app/options.h"
#include "app/record.h"
#include "app/script.h"
#include "app/world.h"
#include "frontend/keys.h"
#include "frontend/register.h"
#include "platform/audio.h"
#include "platform/compositor.h"
#include "platform/window.h"

namespace {

constexpr const char* kVersion = "numbrel 1.0.0";
constexpr const char* kIconPicture = "blue_chip_1";
constexpr int kIconFrame = 7;

struct Run {
  const app::Options& options;
  engine::World& world;
  platform::Compositor compositor;

  app::ScriptRunner::Screenshot screenshot() {
    return [this](const std::string& path, std::string& error) {
      return compositor.write_png(world.canvas(), path, error);
    };
  }
};

// Runs the script named on the command line; returns the exit status.
int run_script_file(Run& run, app::ScriptRunner::RunFrame run_frame) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (*run.options.script != "-") {
    file.open(*run.options.script);
    if (!file) {
      std::cerr << "numbrel: cannot read the script '" << *run.options.script << "'\n";
      return 2;
    }
    in = &file;
  }
  app::ScriptRunner runner(run.world, std::move(run_frame), run.screenshot(), std::cout);
  return runner.run(*in, std::cerr);
}

// The window's key names for the keys the game understands.
constexpr std::pair<std::string_view, frontend::Key> kKeys[] = {
    {"Escape", frontend::Key::escape}, {"AC Back", frontend::Key::escape},
    {"Return", frontend::Key::enter},  {"Keypad Enter", frontend::Key::enter},
    {"Left", frontend::Key::left},     {"Right", frontend::Key::right},
};

// Hands what the player did to the world, for the next frame.
void forward(const platform::WindowInput& input, engine::World& world) {
  using Kind = platform::PointerEvent::Kind;
  for (const platform::PointerEvent& p : input.pointer) {
    if (p.kind == Kind::press) world.queue_press(p.x, p.y);
    if (p.kind == Kind::release) world.queue_release(p.x, p.y);
    if (p.kind == Kind::move) world.queue_move(p.x, p.y);
  }
  for (const std::string& name : input.keys)
    for (const auto& [key_name, key] : kKeys)
      if (name == key_name) frontend::on_key(world, key);
}

int run_window(Run& run) {
  // Sound first: the start-up screen starts the music in frame 0.
  std::unique_ptr<platform::MixerAudio> audio = platform::MixerAudio::open();
  run.world.set_audio(audio.get());

  app::Recorder recorder;
  if (run.options.record) {
    const std::uint64_t seed = run.options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    run.world.random().fix_seed(seed);
    if (!recorder.open(*run.options.record, seed)) {
      std::cerr << "numbrel: cannot write '" << *run.options.record << "'\n";
      return 1;
    }
  }
  const bool scripted = run.options.script.has_value();

  run.world.start(frontend::kStartScreen);
  std::string error;
  std::unique_ptr<platform::Window> window =
      platform::Window::open(run.world.pictures(), run.world.canvas(), error);
  if (!window) {
    run.world.set_audio(nullptr);
    std::cerr << "numbrel: cannot open a window: " << error << '\n';
    return 1;
  }
  window->present(run.world.canvas());
  bool icon_set = false;
  const auto frame = [&] {
    // Once the first frame is up, so drawing the icon does not delay it.
    if (!std::exchange(icon_set, true))
      window->set_icon(run.world.pictures(), run.world.picture(kIconPicture), kIconFrame);
    const platform::WindowInput input = window->poll();
    if (input.quit) run.world.end_program();
    // A scripted run ignores the player, so it plays the same every time.
    if (!scripted) forward(input, run.world);
    if (run.options.record) recorder.frame(run.world.queued_input());
    run.world.step();
    window->present(run.world.canvas());
    window->pace();
  };

  int status = 0;
  if (scripted) {
    status = run_script_file(run, frame);
  } else {
    while (!run.world.ended()) frame();
  }
  if (run.options.record) recorder.finish();
  run.world.set_audio(nullptr);
  return status;
}

int run_headless(Run& run) {
  run.world.start(frontend::kStartScreen);
  return run_script_file(run, [&] { run.world.step(); });
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<app::Options> options =
      app::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "numbrel: " << error << '\n' << app::kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << kVersion << '\n';
    return 0;
  }
  try {
    std::unique_ptr<engine::World> world = app::make_world();
    world->set_verbose(options->verbose);
    if (options->seed) world->random().fix_seed(*options->seed);
    Run run{*options, *world, platform::Compositor(world->pictures())};
    return options->headless ? run_headless(run) : run_window(run);
  } catch (const std::exception& e) {
    std::cerr << "numbrel: " << e.what() << '\n';
    return 1;
  }
}
