/*
 * Plays a script in process against a new world, with output and errors caught in strings, and
 * turns each output line into a parsed dump. The runner steps the world and saves pictures through
 * the two callbacks it is given.
 */
#include "tests/support/scenario.h"

#include <fstream>
#include <sstream>

#include "app/script.h"
#include "app/world.h"
#include "common/fonts.h"
#include "frontend/register.h"
#include "platform/compositor.h"

namespace testing_support {

ScenarioResult run_script_text(const std::string& script, unsigned long long seed) {
  std::unique_ptr<engine::World> world = app::make_world();
  // The seed is fixed before the world starts, so that the start-up screen's random draws repeat
  // as well.
  world->random().fix_seed(seed);
  platform::Compositor compositor(world->pictures(), common::kFonts);
  std::ostringstream out, err;
  app::ScriptRunner runner(
      *world, [&] { world->step(); },
      [&](const std::string& path, std::string& error) {
        return compositor.write_png(world->canvas(), path, error);
      },
      out);
  world->start(frontend::kStartScreen);
  std::istringstream in(script);
  ScenarioResult result;
  result.status = runner.run(in, err);
  result.errors = err.str();
  // Each line of output must be one whole JSON value; parse throws on anything else.
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    result.dumps.push_back(nlohmann::json::parse(line));
  return result;
}

std::string scenario_text(const std::string& name) {
  std::ifstream file(std::string(NUMBREL_SCENARIO_DIR) + "/" + name);
  // A file that cannot be opened gives an empty text.
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

ScenarioResult run_scenario_file(const std::string& name, unsigned long long seed) {
  return run_script_text(scenario_text(name), seed);
}

}  // namespace testing_support
