// The game played in the real window by real X key events alone, along the keys-only scenario:
// it goes through the same screens, captures and results as the same keys headless.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/window/fixture.h"
#include "tests/window/headless.h"
#include "tests/window/x_session.h"

namespace window_testing {
namespace {

// The X keysym of each key the scenario names.
const std::map<std::string, std::string> kKeysyms = {
    {"Return", "Return"}, {"Tab", "Tab"},       {"Escape", "Escape"}, {"Up", "Up"},
    {"Down", "Down"},     {"Left", "Left"},     {"Right", "Right"},   {"Space", "space"},
    {"PageUp", "Prior"},  {"PageDown", "Next"},
};

// The progress lines that tell where the game went: screens, captures and results.
std::vector<std::string> milestones(const std::string& trace) {
  std::vector<std::string> found;
  for (const std::string& line : lines_of(trace))
    if (line.starts_with("screen ") || line.starts_with("capture:") || line.starts_with("result:"))
      found.push_back(line);
  return found;
}

// A wait this long outlasts a clock running out in real time.
constexpr int kClockWait = 600;

// The milestones the headless run has reached by the end of the script's first `count` lines.
size_t milestones_after(const std::string& scratch, const std::vector<std::string>& script,
                        size_t count) {
  const std::string prefix = scratch + "/prefix.script";
  std::ofstream out(prefix);
  for (size_t i = 0; i < count; ++i) out << script[i] << '\n';
  out.close();
  const HeadlessRun run =
      run_headless(scratch, {"--headless", "--verbose", "--seed", "1", "--script", prefix});
  return run.status == 0 ? milestones(run.err).size() : 0;
}

// Waits until the window has reached `count` milestones (or for `seconds`), then long enough
// for what they brought on to take keys.
void wait_for_milestones(const Game& game, size_t count, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (milestones(game.err()).size() < count && std::chrono::steady_clock::now() < deadline)
    sleep_for(0.1);
  sleep_for(2);
}

class KeysTest : public WindowTest {};

TEST_F(KeysTest, TheKeysOnlyScenarioPlaysTheSameInTheWindow) {
  const std::vector<std::string> script =
      lines_of(read_text(NUMBREL_SCENARIO_DIR "/keys_only.script"));
  const HeadlessRun headless =
      run_headless(scratch_, {"--headless", "--verbose", "--seed", "1", "--script",
                              NUMBREL_SCENARIO_DIR "/keys_only.script"});
  ASSERT_EQ(headless.status, 0) << headless.err;
  const std::vector<std::string> expected = milestones(headless.err);
  ASSERT_GT(expected.size(), 20u);

  VirtualDisplay display;
  Game game(display, NUMBREL_PROGRAM, {"--seed", "1", "--verbose"}, folder("live"));
  ASSERT_TRUE(game.wait_for_window());
  game.wait_for_home();
  // Each key goes as a real key event; each wait half as long again, so that a slow frame
  // never lets a key reach a screen before its buttons take it. A clock's wait ends instead
  // where the headless run's did: half as long again would be half a minute more.
  for (size_t i = 0; i < script.size(); ++i) {
    std::istringstream words(script[i]);
    std::string command, argument;
    words >> command >> argument;
    if (command == "key") {
      ASSERT_TRUE(kKeysyms.contains(argument)) << script[i];
      game.key(kKeysyms.at(argument).c_str());
    } else if (command == "wait") {
      const double frames = std::stod(argument);
      if (frames >= kClockWait)
        wait_for_milestones(game, milestones_after(scratch_, script, i + 1), frames / 60 * 1.5);
      else
        sleep_for(frames / 60 * 1.5);
    }
  }
  sleep_for(0.5);
  EXPECT_EQ(game.stop(), 0);
  EXPECT_EQ(milestones(game.err()), expected) << game.err();
}

}  // namespace
}  // namespace window_testing
