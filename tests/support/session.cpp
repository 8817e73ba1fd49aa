/*
 * Hosts a whole game world inside the test process and drives it with script text. The
 * constructors seed the random numbers before starting the first screen. run feeds lines to the
 * runner, while dump and moves each send one command and parse what it printed. All of them share
 * the one Running object.
 */
#include "tests/support/session.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/script.h"
#include "app/world.h"
#include "common/globals.h"
#include "frontend/game_file.h"
#include "frontend/register.h"
#include "storage/store.h"

namespace testing_support {

// The runner keeps hold of the world and prints to out, so both are declared before it: members
// are built in declaration order.
struct ScriptSession::Running {
  std::unique_ptr<engine::World> world = app::make_world();
  std::ostringstream out;
  app::ScriptRunner runner{*world, [this] { world->step(); },
                           [](const std::string&, std::string& error) {
                             error = "no screenshots in a session";
                             return false;
                           },
                           out};
  std::ostringstream err;
  std::optional<storage::Store> store;
};

ScriptSession::ScriptSession(unsigned long long seed) : running_(std::make_unique<Running>()) {
  running_->world->random().fix_seed(seed);
  running_->world->start(frontend::kStartScreen);
}

ScriptSession::ScriptSession(unsigned long long seed, const std::filesystem::path& data_dir,
                             const std::string& game_file)
    : running_(std::make_unique<Running>()) {
  running_->world->random().fix_seed(seed);
  running_->store.emplace(storage::one_folder(data_dir), running_->err);
  // Set before start, so the start screen already finds the store when it is set up.
  common::globals(*running_->world).store = &*running_->store;
  running_->world->start(frontend::kStartScreen);
  if (!game_file.empty()) frontend::open_game_file(*running_->world, game_file, running_->err);
}

ScriptSession::~ScriptSession() = default;

void ScriptSession::run(const std::string& lines) {
  std::istringstream in(lines);
  // The first bad line throws and the lines after it do not run, but the effects of earlier lines
  // remain.
  for (std::string line; std::getline(in, line);) {
    std::string error;
    if (running_->runner.run_line(line, error) == app::ScriptRunner::Outcome::error)
      throw std::runtime_error(line + ": " + error);
  }
}

nlohmann::json ScriptSession::dump() {
  // The buffer collects output from every earlier command, so it is emptied to leave exactly one
  // JSON document to parse.
  running_->out.str("");
  run("dump");
  return nlohmann::json::parse(running_->out.str());
}

nlohmann::json ScriptSession::moves() {
  running_->out.str("");
  run("moves");
  return nlohmann::json::parse(running_->out.str());
}

std::string ScriptSession::errors() const { return running_->err.str(); }

std::vector<nlohmann::json> active_of_type(const nlohmann::json& dump, const std::string& type) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) found.push_back(e);
  return found;
}

// The line ends in a newline, so several clicks can be joined into one run call.
std::string click_on(const nlohmann::json& entity) {
  std::ostringstream line;
  line << "click " << entity["x"].get<double>() << " " << entity["y"].get<double>() << "\n";
  return line.str();
}

}  // namespace testing_support
