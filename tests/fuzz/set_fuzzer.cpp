// `set NAME VALUE` with any name and value, then the game played on: a refused value changes
// nothing, an accepted one can be dumped as JSON and the game runs on with it, on the screen
// the input names.
//
// Input: NAME, a newline, VALUE, a newline, then a screen to go to (the match when none).
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/dump.h"
#include "tests/fuzz/harness.h"

namespace {

constexpr int kFramesAfter = 90;

std::string_view next_line(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return line;
}

nlohmann::json globals_of(const engine::World& world) {
  try {
    return app::dump_world(world, {})["globals"];
  } catch (const nlohmann::json::exception& e) {
    fuzzing::fault(std::string("the dump is not JSON: ") + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view name = next_line(rest);
  const std::string_view value = next_line(rest);
  const std::string_view screen = next_line(rest);

  std::unique_ptr<engine::World> world = fuzzing::started_world();
  world->step();
  const nlohmann::json before = globals_of(*world);
  if (!world->globals()->set(*world, name, value)) {
    if (globals_of(*world) != before) fuzzing::fault("a refused set changed the globals");
    return 0;
  }
  globals_of(*world);
  world->queue_goto(std::string(world->has_screen(screen) ? screen : "rm_game"));
  for (int i = 0; i < kFramesAfter && !world->ended(); ++i) world->step();
  globals_of(*world);
  return 0;
}
