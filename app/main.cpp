// numbrel: the numbered game and classic dama, in a window or driven by a script.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/session.h"
#include "app/world.h"
#include "baked/start_up_art.h"
#include "common/fonts.h"
#include "common/language.h"
#include "engine/text.h"
#include "frontend/register.h"
#include "platform/platform.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr const char* kVersion = "numbrel 1.0.0";
constexpr const char* kIconPicture = NUMBREL_ICON_PICTURE;
constexpr int kIconFrame = NUMBREL_ICON_FRAME;

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Scripted runs read the same texts on every machine; a player's window speaks the locale's
// language, chosen as gettext would.
std::string run_language(const app::Options& options) {
  if (options.language) return *options.language;
  if (options.script || options.headless) return "en";
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale.empty()) locale = environment(name);
  return common::language_for(environment("LANGUAGE"), locale);
}

std::unique_ptr<platform::Platform> make_platform(const app::Options& options) {
  if (options.headless) return std::make_unique<platform::HeadlessPlatform>();
  // Only the English art is baked; another language's is rasterised as the window opens.
  const platform::BakedArt baked =
      engine::language() == "en" ? baked::kStartUpArt : platform::BakedArt{};
  return std::make_unique<platform::SdlPlatform>(
      common::kFonts, kIconPicture, kIconFrame,
      std::vector<std::string>(std::begin(frontend::kArtAhead), std::end(frontend::kArtAhead)),
      baked);
}

// What a run makes. It stands to the end of the process: see `end`.
struct Made {
  std::unique_ptr<platform::Platform> platform;
  std::unique_ptr<engine::World> world;
};

int run(const app::Options& options, Made& made) {
  if (options.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << kVersion << '\n';
    return 0;
  }
  const std::string language = run_language(options);
  if (!common::use_language(language) && options.language)
    std::cerr << "numbrel: no catalogue for '" << language << "'; the game speaks English\n";
  made.platform = make_platform(options);
  made.world = app::make_world();
  engine::World& world = *made.world;
  world.set_verbose(options.verbose);
  if (options.seed) world.random().fix_seed(*options.seed);
  return app::run_session(options, world, *made.platform,
                          {std::cin, std::cout, std::cerr, STDIN_FILENO});
}

// Ends the process once the run has said everything, without taking the world, the window and
// the libraries down piece by piece: that took longer than the rest of the exit, and would pull
// the libraries from under art still being drawn. The system lets it all go at once.
[[noreturn]] void end(int status) {
  std::cerr.flush();
  std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
  // What the run made is still held by main, so only memory truly lost is reported.
  __lsan_do_leak_check();
#endif
  std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  // Output into a pipe whose reader has gone then fails as any other write does, and is
  // reported, instead of ending the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  // The standard streams then report read and write errors instead of hiding them.
  std::ios::sync_with_stdio(false);
  std::string error;
  const std::optional<app::Options> options =
      app::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "numbrel: " << error << '\n' << app::kUsage;
    return 2;
  }
  Made made;
  int status = 1;
  try {
    status = run(*options, made);
  } catch (const std::exception& e) {
    std::cerr << "numbrel: " << e.what() << '\n';
    end(1);
  }
  if (status == 0 && !std::cout.flush()) {
    std::cerr << "numbrel: cannot write to standard output\n";
    status = 1;
  }
  end(status);
}
