// A game played in the window with real X input and recorded with --record replays, from its
// recording, to the same game: the same progress line for line, and the same dumps in the
// window and headless.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "tests/window/x_session.h"

namespace window_testing {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The recording with a dump after every stretch of frames, so each step of the game is compared.
std::string with_dumps(const std::string& recording) {
  std::string script;
  for (const std::string& line : lines_of(recording)) {
    if (line == "quit") script += "dump\n";
    script += line + "\n";
    if (line.rfind("wait ", 0) == 0) script += "dump\n";
  }
  return script;
}

// What one run of the program printed.
struct Output {
  int status = 0;
  std::string out, err;
};

Output run_headless(const std::string& scratch, const std::vector<std::string>& args) {
  std::string command = NUMBREL_PROGRAM;
  for (const std::string& a : args) command += " '" + a + "'";
  command += " > " + scratch + "/headless.out 2> " + scratch + "/headless.err";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(scratch + "/headless.out"),
          read_text(scratch + "/headless.err")};
}

class ReplayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    char pattern[] = "/tmp/numbrel-replay-XXXXXX";
    scratch_ = mkdtemp(pattern);
  }
  void TearDown() override {
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }
  std::string scratch_;
};

TEST_F(ReplayTest, AWindowGameReplaysFromItsRecording) {
  VirtualDisplay display;
  const std::string recording = scratch_ + "/game.script";
  std::filesystem::create_directory(scratch_ + "/live");
  std::string live_trace;
  {
    Game live(display, NUMBREL_PROGRAM, {"--record", recording, "--seed", "4242", "--verbose"},
              scratch_ + "/live");
    ASSERT_TRUE(live.wait_for_window());
    sleep_for(1.5);        // the splash screen gives way to the home screen
    live.click(400, 440);  // play
    live.click(510, 170);  // two players
    live.click(400, 330);  // the options
    live.click(265, 298);  // a shorter turn
    live.key("Return");    // start
    sleep_for(0.5);
    live.click(235, 325);  // player 1's chip on (4,3)
    live.click(285, 275);  // to (5,4)
    sleep_for(2.0);        // the turn passes to player 2
    live.press(185, 175);  // player 2's chip on (3,6), pressed and dragged off
    live.move(600, 400);
    live.release(600, 400);
    live.click(185, 175);  // then chosen
    live.click(235, 225);  // to (4,5)
    live.key("Escape");    // pause
    live.key("Return");    // resume
    sleep_for(0.5);
    EXPECT_EQ(live.stop(), 0) << live.err();
    live_trace = live.err();
  }
  const std::string recorded = read_text(recording);
  ASSERT_NE(recorded.find("press 235 325"), std::string::npos) << recorded;
  std::smatch seed;
  ASSERT_TRUE(std::regex_search(recorded, seed, std::regex("--seed (\\d+) ")));
  EXPECT_EQ(seed[1], "4242");

  const std::string replay = scratch_ + "/replay.script";
  std::ofstream(replay) << with_dumps(recorded);
  const Output headless =
      run_headless(scratch_, {"--headless", "--verbose", "--seed", seed[1], "--script", replay});
  ASSERT_EQ(headless.status, 0) << headless.err;
  // Every chip pressed, every capture, every clock tick, in the same frames.
  EXPECT_NE(live_trace.find(" pressed on 3,6"), std::string::npos) << live_trace;
  EXPECT_EQ(lines_of(headless.err), lines_of(live_trace));

  std::filesystem::create_directory(scratch_ + "/window");
  Game windowed(display, NUMBREL_PROGRAM, {"--seed", seed[1], "--script", replay},
                scratch_ + "/window");
  ASSERT_EQ(windowed.wait_for_exit(120), 0) << windowed.err();
  const std::vector<std::string> dumps = lines_of(headless.out);
  EXPECT_EQ(lines_of(windowed.out()), dumps);

  ASSERT_GT(dumps.size(), 10u);
  const nlohmann::json last = nlohmann::json::parse(dumps.back());
  EXPECT_EQ(last["screen"], "rm_game");
  EXPECT_EQ(last["globals"]["paused"], 0);
  int chips_moved = 0;
  for (const nlohmann::json& e : last["entities"])
    if (e["type"] == "blue_chip" || e["type"] == "red_chip")
      chips_moved += (e["x"] == 285 && e["y"] == 275) + (e["x"] == 235 && e["y"] == 225);
  EXPECT_EQ(chips_moved, 2) << "both moves were replayed:\n" << recorded;
}

}  // namespace
}  // namespace window_testing
