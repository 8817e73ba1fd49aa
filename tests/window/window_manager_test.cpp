// What a window manager does to the game's window, or leaves undone: full screen that nobody
// grants, and the close button during a match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/window/fixture.h"
#include "tests/window/headless.h"
#include "tests/window/x_session.h"

namespace window_testing {
namespace {

constexpr int kWidth = 800, kHeight = 480;  // the window as it opens

class WindowManagerTest : public WindowTest {
 protected:
  void launch(const std::vector<std::string>& args) {
    game_ = std::make_unique<Game>(display_, NUMBREL_PROGRAM, args, folder("game"));
    ASSERT_TRUE(game_->wait_for_window());
    game_->wait_for_home();
  }
  double change(const Capture& from, const Capture& to) const {
    return from.difference(to, 0, 0, kWidth, kHeight);
  }
  // How many seconds of a numbered match's clock have gone by, from its progress lines.
  std::size_t ticks() const {
    std::size_t count = 0;
    for (const std::string& line : lines_of(game_->err())) count += line.rfind("tick ", 0) == 0;
    return count;
  }

  VirtualDisplay display_;  // with no window manager on it
  std::unique_ptr<Game> game_;
};

// Nobody grants full screen here, so the window keeps its size: the picture stays at the
// window's scale and a click lands where it is drawn, with full screen asked for and again once
// it is turned off.
TEST_F(WindowManagerTest, FullScreenThatIsNotGrantedLeavesTheViewAtTheWindowsSize) {
  const std::string recording = scratch_ + "/f11.script";
  launch({"--record", recording});
  struct Step {
    const char* what;
    int x, y;  // a button that leads on, clicked once F11 is pressed
  };
  for (const Step& step : {Step{"full screen asked for", 400, 440}, Step{"turned off", 590, 130}}) {
    SCOPED_TRACE(step.what);
    const Capture before = game_->capture();
    game_->key("F11");
    sleep_for(1);
    const Capture after = game_->capture();
    ASSERT_EQ(after.width, kWidth);
    ASSERT_EQ(after.height, kHeight);
    EXPECT_LT(change(before, after), 0.5) << "the picture stays at the window's scale";
    game_->click_through(step.x, step.y);
    EXPECT_GT(change(after, game_->capture()), 5) << "the button at " << step.x << "," << step.y;
  }
  ASSERT_EQ(game_->stop(), 0) << game_->err();
  const std::string recorded = read_text(recording);
  EXPECT_NE(recorded.find("press 400 440\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("press 590 130\n"), std::string::npos) << recorded;
}

// The close button during a match asks "Quit the game?" over the match, frozen under it: its
// clock stands still until No gives the match back, and Yes ends the program.
TEST_F(WindowManagerTest, ClosingTheWindowDuringAMatchAsksFirstWithTheMatchFrozen) {
  launch({"--verbose"});
  game_->click_through(400, 440);  // play
  game_->click_through(590, 130);  // two players
  game_->click_through(400, 330);  // the options
  const Capture options = game_->capture();
  game_->key("Return");  // start
  game_->wait_for_change(options);
  sleep_for(1.2);
  const Capture board = game_->capture();
  ASSERT_GT(ticks(), 0u) << game_->err();

  game_->close_window();
  sleep_for(0.5);
  EXPECT_EQ(game_->wait_for_exit(0.5), -1) << "the program ended at once";
  const Capture asked = game_->capture();
  const std::size_t ticks_when_asked = ticks();
  sleep_for(2.2);
  EXPECT_GT(change(board, asked), 10) << "the question over the board";
  EXPECT_EQ(ticks(), ticks_when_asked) << "the match's clock ran under the question";
  EXPECT_EQ(game_->capture().pixels, asked.pixels) << "the window changed under the question";

  game_->click(400, 275);  // No
  sleep_for(2.2);
  EXPECT_GT(ticks(), ticks_when_asked) << "the match goes on after No";
  EXPECT_LT(change(board, game_->capture()), 2) << "the board is back";

  game_->close_window();
  sleep_for(0.5);
  game_->click(400, 225);  // Yes
  EXPECT_EQ(game_->wait_for_exit(10), 0) << game_->err();
}

// With Remember on, Yes on the close question keeps the match, and the next start's main menu
// shows Continue, which goes on with it.
TEST_F(WindowManagerTest, AMatchClosedWithRememberOnIsThereToContinueOnTheNextStart) {
  const std::string data = folder("kept");
  std::ofstream(data + "/settings") << "numbrel settings 1\nremember 1\nend\n";
  const std::vector<std::string> args = {"--data-dir", data};
  launch(args);
  game_->click_through(400, 440);  // play
  const Capture menu = game_->capture();
  game_->click_through(590, 130);  // two players
  game_->click_through(400, 330);  // the options
  const Capture options = game_->capture();
  game_->key("Return");  // start
  game_->wait_for_change(options);
  sleep_for(1);
  game_->click(235, 325);  // the first side's chip on column 4, row 3
  sleep_for(0.3);
  game_->click(285, 275);  // steps to column 5, row 4
  sleep_for(2);
  const Capture board = game_->capture();

  game_->close_window();
  sleep_for(0.5);
  game_->click(400, 225);  // Yes
  ASSERT_EQ(game_->wait_for_exit(10), 0) << game_->err();
  ASSERT_TRUE(std::filesystem::exists(data + "/match")) << game_->err();

  launch(args);
  game_->click_through(400, 440);  // play
  EXPECT_GT(change(menu, game_->capture()), 0.2) << "Continue on the menu";
  game_->click_through(400, 350);  // Continue
  sleep_for(1);
  EXPECT_LT(change(board, game_->capture()), 2) << "the match as it was left";
  game_->close_window();
  sleep_for(0.5);
  game_->click(400, 225);  // Yes
  EXPECT_EQ(game_->wait_for_exit(10), 0) << game_->err();
}

}  // namespace
}  // namespace window_testing
