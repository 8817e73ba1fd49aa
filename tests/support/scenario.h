#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

// What a headless script run produced: its exit status, each `dump` line parsed, and what
// it wrote on standard error.
struct ScenarioResult {
  int status = 0;
  std::vector<nlohmann::json> dumps;
  std::string errors;
};

// Runs a script headless, in process, exactly as `numbrel --headless --seed SEED --script`
// would, from the start-up screen.
ScenarioResult run_script_text(const std::string& script, unsigned long long seed = 1);
// The text of a file under tests/scenarios/, and the same run for such a file.
std::string scenario_text(const std::string& name);
ScenarioResult run_scenario_file(const std::string& name, unsigned long long seed = 1);

}  // namespace testing_support
