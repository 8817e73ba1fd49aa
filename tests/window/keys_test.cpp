// The game played in the real window by real X key events alone, along the keys-only scenario:
// it goes through the same screens, captures and results as the same keys headless.
#include <gtest/gtest.h>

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

class KeysTest : public WindowTest {};

TEST_F(KeysTest, TheKeysOnlyScenarioPlaysTheSameInTheWindow) {
  const std::string script = read_text(NUMBREL_SCENARIO_DIR "/keys_only.script");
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
  // never lets a key reach a screen before its buttons take it.
  for (const std::string& line : lines_of(script)) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "key") {
      ASSERT_TRUE(kKeysyms.contains(argument)) << line;
      game.key(kKeysyms.at(argument).c_str());
    } else if (command == "wait") {
      sleep_for(std::stod(argument) / 60 * 1.5);
    }
  }
  sleep_for(0.5);
  EXPECT_EQ(game.stop(), 0);
  EXPECT_EQ(milestones(game.err()), expected) << game.err();
}

}  // namespace
}  // namespace window_testing
