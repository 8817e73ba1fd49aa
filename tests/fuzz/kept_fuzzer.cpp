// A kept file's reader given any text: a refused file changes no global; an accepted one
// is written back as it reads and the game starts and runs on with it.
//
// Built once per reader: NUMBREL_KEPT_READER names it (read_settings or read_top_five) and
// NUMBREL_KEPT_WRITER its writer.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/dump.h"
#include "frontend/kept.h"
#include "tests/fuzz/harness.h"

namespace {

constexpr int kFramesAfter = 40;

nlohmann::json globals_of(const engine::World& world) {
  nlohmann::json all;
  world.globals()->dump(all);
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<engine::World> world = fuzzing::started_world();
  world->step();
  const nlohmann::json before = globals_of(*world);
  std::string error;
  if (!frontend::NUMBREL_KEPT_READER(*world, text, error)) {
    if (error.empty()) fuzzing::fault("a refused file says nothing");
    if (globals_of(*world) != before) fuzzing::fault("a refused file changed the globals");
    return 0;
  }
  const nlohmann::json read = globals_of(*world);
  const std::string written = frontend::NUMBREL_KEPT_WRITER(*world);
  if (!frontend::NUMBREL_KEPT_READER(*world, written, error))
    fuzzing::fault("what was written back is refused: " + error);
  if (globals_of(*world) != read) fuzzing::fault("what was written back reads otherwise");
  world->queue_goto("rm_menu");
  for (int i = 0; i < kFramesAfter && !world->ended(); ++i) world->step();
  app::dump_world(*world, {});
  return 0;
}
