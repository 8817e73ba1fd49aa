// A game played in the window with real X input and recorded with --record replays, from its
// recording, to the same game: the same progress line for line, and the same dumps in the
// window and headless.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/window/fixture.h"
#include "tests/window/headless.h"
#include "tests/window/x_session.h"

namespace window_testing {
namespace {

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

class ReplayTest : public WindowTest {
 protected:
  // Replays a recording headless and in the window: the headless run's progress lines are the
  // live game's, and both runs dump the same. The dumps.
  std::vector<std::string> expect_replays(const VirtualDisplay& display,
                                          const std::string& recorded,
                                          const std::string& live_trace) {
    const std::string seed = recorded_seed(recorded);
    const std::string replay = scratch_ + "/replay.script";
    std::ofstream(replay) << with_dumps(recorded);
    const HeadlessRun headless =
        run_headless(scratch_, {"--headless", "--verbose", "--seed", seed, "--script", replay});
    EXPECT_EQ(headless.status, 0) << headless.err;
    // Every chip pressed, every capture, every clock tick, in the same frames.
    EXPECT_EQ(lines_of(headless.err), lines_of(live_trace)) << recorded;
    Game windowed(display, NUMBREL_PROGRAM, {"--seed", seed, "--script", replay}, folder("window"));
    EXPECT_EQ(windowed.wait_for_exit(120), 0) << windowed.err();
    const std::vector<std::string> dumps = lines_of(headless.out);
    EXPECT_EQ(lines_of(windowed.out()), dumps);
    return dumps;
  }
};

TEST_F(ReplayTest, AWindowGameReplaysFromItsRecording) {
  VirtualDisplay display;
  const std::string recording = scratch_ + "/game.script";
  std::string live_trace;
  {
    Game live(display, NUMBREL_PROGRAM, {"--record", recording, "--seed", "4242", "--verbose"},
              folder("live"));
    ASSERT_TRUE(live.wait_for_window());
    live.wait_for_home();
    live.click_through(400, 440);  // play
    live.click_through(590, 130);  // two players
    live.click_through(400, 330);  // the options
    live.click(265, 298);          // a shorter turn
    const Capture options = live.capture();
    live.key("Return");  // start
    live.wait_for_change(options);
    live.click(235, 325);  // player 1's chip on (4,3)
    live.click(285, 275);  // to (5,4)
    sleep_for(2.5);        // the turn passes to player 2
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
  EXPECT_EQ(recorded_seed(recorded), "4242");
  const std::vector<std::string> dumps = expect_replays(display, recorded, live_trace);
  EXPECT_NE(live_trace.find(" pressed on 3,6"), std::string::npos) << live_trace;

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

// At 1001 x 601 a window pixel is 0.8 of a logical one and falls between whole logical pixels.
// The chip on (4,3) is chosen; a click on the last pixel before its light's left edge (logical
// 260) misses it, the click on the next pixel plays the move: the replay does the same.
TEST_F(ReplayTest, AGameInAWindowScaledByAFractionReplaysClicksOnBothSidesOfAnEdge) {
  VirtualDisplay display;
  const std::string recording = scratch_ + "/scaled.script";
  std::string live_trace;
  const double scale = 1001 / 800.0;
  const int before_edge = static_cast<int>(std::ceil(260 * scale)) - 1;
  ASSERT_GE(before_edge / scale, 259.5) << "a pixel that rounds onto the light";
  {
    Game live(display, NUMBREL_PROGRAM, {"--record", recording, "--seed", "77", "--verbose"},
              folder("scaled"));
    ASSERT_TRUE(live.wait_for_window());
    live.wait_for_home();
    live.resize(1001, 601);
    live.click_through(400, 440);  // play
    live.click_through(590, 130);  // two players
    live.click_through(400, 330);  // the options
    const Capture options = live.capture();
    live.key("Return");  // start
    live.wait_for_change(options);
    const Capture board = live.capture();
    live.click(235, 325);  // player 1's chip on (4,3)
    live.wait_for_change(board);
    const int light_y = static_cast<int>(std::lround(275 * scale));
    live.click_pixel(before_edge, light_y);
    sleep_for(0.5);
    const Capture chosen = live.capture();
    live.click_pixel(before_edge + 1, light_y);
    live.wait_for_change(chosen);
    sleep_for(1.5);
    EXPECT_EQ(live.stop(), 0) << live.err();
    live_trace = live.err();
  }
  const std::string recorded = read_text(recording);
  const std::vector<std::string> dumps = expect_replays(display, recorded, live_trace);
  ASSERT_FALSE(dumps.empty());
  const nlohmann::json last = nlohmann::json::parse(dumps.back());
  int on_the_light = 0;
  for (const nlohmann::json& e : last["entities"])
    on_the_light += e["type"] == "blue_chip" && e["x"] == 285 && e["y"] == 275;
  EXPECT_EQ(on_the_light, 1) << recorded << live_trace;
}

}  // namespace
}  // namespace window_testing
