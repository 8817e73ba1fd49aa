// The kept match's reader given any text: a refused file says why; an accepted one is written
// back as it reads, and Continue goes on with it and plays on.
#include <cstdint>
#include <string>

#include "app/dump.h"
#include "common/globals.h"
#include "match/kept_match.h"
#include "tests/fuzz/harness.h"

namespace {

constexpr int kFramesAfter = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<engine::World> world = fuzzing::started_world();
  world->step();
  std::string error;
  const std::optional<match::KeptMatch> kept = match::read_kept_match(*world, text, error);
  if (!kept) {
    if (error.empty()) fuzzing::fault("a refused file says nothing");
    return 0;
  }
  const std::optional<match::KeptMatch> again =
      match::read_kept_match(*world, match::kept_match_text(*kept), error);
  if (!again) fuzzing::fault("what was written back is refused: " + error);
  if (*again != *kept) fuzzing::fault("what was written back reads otherwise");
  common::Globals& g = common::globals(*world);
  g.remember = 1;
  g.kept_match = text;
  world->queue_goto("rm_menu");
  world->step();
  match::continue_kept_match(*world);
  for (int i = 0; i < kFramesAfter && !world->ended(); ++i) world->step();
  app::dump_world(*world, {});
  return 0;
}
