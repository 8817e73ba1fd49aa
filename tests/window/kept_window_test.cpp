// With Remember on, the window comes back at the size the player left it, within the display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/window/fixture.h"
#include "tests/window/headless.h"
#include "tests/window/x_session.h"

namespace window_testing {
namespace {

constexpr int kDisplayWidth = 1024, kDisplayHeight = 768;  // the virtual display's

class KeptWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (scratch_.empty()) return;
    data_dir_ = folder("kept");
  }
  void keep(const std::string& lines) {
    std::ofstream(data_dir_ + "/settings") << "numbrel settings 1\nremember 1\n"
                                           << lines << "end\n";
  }
  void launch() {
    game_ = std::make_unique<Game>(display_, NUMBREL_PROGRAM,
                                   std::vector<std::string>{"--data-dir", data_dir_},
                                   folder("game" + std::to_string(++runs_)));
    ASSERT_TRUE(game_->wait_for_window());
    game_->wait_for_home();
  }
  std::string kept() const { return read_text(data_dir_ + "/settings"); }

  VirtualDisplay display_;
  std::unique_ptr<Game> game_;
  std::string data_dir_;
  int runs_ = 0;
};

TEST_F(KeptWindowTest, AResizedWindowOpensAtItsSizeNextTime) {
  keep("");
  launch();
  game_->resize(960, 560);
  sleep_for(0.5);
  ASSERT_EQ(game_->stop(), 0) << game_->err();
  EXPECT_NE(kept().find("\nwindow 960 560\nfull_screen 0\n"), std::string::npos) << kept();

  launch();
  const Capture shown = game_->capture();
  EXPECT_EQ(shown.width, 960);
  EXPECT_EQ(shown.height, 560);
  ASSERT_EQ(game_->stop(), 0) << game_->err();
}

// A kept size is bounded to the display; a kept full screen is asked for again, and where no
// window manager grants it the window stays at its kept size.
TEST_F(KeptWindowTest, AKeptSizeIsBoundedToTheDisplay) {
  struct Case {
    const char* kept;
    int width, height;
  };
  for (const Case& c : {Case{"window 4000 3000\nfull_screen 0\n", kDisplayWidth, kDisplayHeight},
                        Case{"window 900 540\nfull_screen 1\n", 900, 540}}) {
    SCOPED_TRACE(c.kept);
    keep(c.kept);
    launch();
    sleep_for(0.5);
    const Capture shown = game_->capture();
    EXPECT_EQ(shown.width, c.width);
    EXPECT_EQ(shown.height, c.height);
    ASSERT_EQ(game_->stop(), 0) << game_->err();
  }
}

}  // namespace
}  // namespace window_testing
