#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/world.h"

namespace testing_support {

// A headless run driven one script line at a time, as a program talking to the game through a
// pipe would: a test reads each dump and decides what to click next.
class ScriptSession {
 public:
  explicit ScriptSession(unsigned long long seed = 1);
  // The same run keeping its files in `data_dir`, as `--data-dir` asks, and reviewing
  // `game_file`, where one is named, as the command line's game file.
  ScriptSession(unsigned long long seed, const std::filesystem::path& data_dir,
                const std::string& game_file = "");
  ~ScriptSession();

  // Runs script lines; a bad line throws with the runner's message.
  void run(const std::string& lines);
  // The state after the last frame run.
  nlohmann::json dump();
  // The steps the side to move may press now, as the `moves` line prints them.
  nlohmann::json moves();
  // What the run wrote on standard error.
  std::string errors() const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

// The active entities of a type in a dump, in creation order.
std::vector<nlohmann::json> active_of_type(const nlohmann::json& dump, const std::string& type);

// A click on the middle of an entity found in a dump.
std::string click_on(const nlohmann::json& entity);

}  // namespace testing_support
