// From launch to a finished match, in the real window with real X input: the board is drawn,
// the lights stand where the rules put them, and the result the window shows is the one the
// game's own renderer draws for the state the recording replays to.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "match/results.h"
#include "tests/window/fixture.h"
#include "tests/window/headless.h"

namespace window_testing {
namespace {

// The centre of a square, by (column, row) from 1 to 8.
struct Square {
  int column, row;
  int x() const { return 35 + 50 * column; }
  int y() const { return 25 + 50 * (9 - row); }
};

constexpr int kPatch = 16;  // the side of the patch measured at a square's centre

// A chip's colour, below its number.
std::vector<double> colour_at(const Capture& shot, Square s) {
  return shot.mean(s.x() - kPatch / 2, s.y() + 11, kPatch, 6);
}
// How much a whole square changed, so that a light drawn as a ring round it counts.
double change_at(const Capture& a, const Capture& b, Square s) {
  constexpr int kSquare = 44;
  return a.difference(b, s.x() - kSquare / 2, s.y() - kSquare / 2, kSquare, kSquare);
}
bool bluish(const std::vector<double>& rgb) { return rgb[2] > rgb[0] + 40; }
bool reddish(const std::vector<double>& rgb) { return rgb[0] > rgb[2] + 40; }

// Where the result card stands, over the middle of the board.
constexpr int kCardX = 250, kCardY = 100, kCardW = 300, kCardH = 120;

class MatchTest : public WindowTest {
 protected:
  void launch() {
    game_ = std::make_unique<Game>(
        display_, NUMBREL_PROGRAM,
        std::vector<std::string>{"--record", recording(), "--seed", "31"}, folder("live"));
    ASSERT_TRUE(game_->wait_for_window());
    game_->wait_for_home();
  }
  std::string recording() const { return scratch_ + "/match.script"; }

  // A capture kept beside the build for a person to look at, and returned.
  Capture shot(const std::string& name) {
    Capture c = game_->capture();
    c.write_png(std::string(NUMBREL_SHOTS_DIR) + "/" + name + ".png");
    return c;
  }

  // The board as a match starts: each side's men on its three rows.
  void expect_board(const Capture& board) {
    for (Square s : {Square{2, 1}, Square{4, 3}, Square{8, 3}})
      EXPECT_TRUE(bluish(colour_at(board, s))) << "player 1's chip on " << s.column << "," << s.row;
    for (Square s : {Square{1, 6}, Square{3, 6}, Square{7, 8}})
      EXPECT_TRUE(reddish(colour_at(board, s)))
          << "player 2's chip on " << s.column << "," << s.row;
  }

  // Chooses player 1's chip on (4,3): lights on (3,4) and (5,4) and on no other square.
  void choose_and_expect_lights(const Capture& board) {
    game_->click(Square{4, 3}.x(), Square{4, 3}.y());
    sleep_for(0.4);
    const Capture lit = shot(name_ + "-lights");
    for (Square s : {Square{3, 4}, Square{5, 4}})
      EXPECT_GT(change_at(board, lit, s), 8) << "a light on " << s.column << "," << s.row;
    for (Square s : {Square{1, 4}, Square{7, 4}, Square{2, 5}, Square{6, 5}})
      EXPECT_LT(change_at(board, lit, s), 2) << "no light on " << s.column << "," << s.row;
  }

  // Waits for the result card to come up over the board; the capture once it holds still.
  Capture wait_for_result(const Capture& board, double seconds) {
    const auto card_up = [&](const Capture& c) {
      return c.difference(board, kCardX, kCardY, kCardW, kCardH) > 30;
    };
    Capture now = game_->capture();
    for (int i = 0; i < seconds * 10 && !card_up(now); ++i) {
      sleep_for(0.1);
      now = game_->capture();
    }
    EXPECT_TRUE(card_up(now)) << "no result over the board after " << seconds << " s";
    game_->wait_for_change(now, 1.5);
    return shot(name_ + "-result");
  }

  // Ends the game, replays its recording headless and compares: the dump's result, and the
  // window's last picture against the headless one of the same state.
  void expect_replayed_result(const Capture& result, const Capture& board, int result_frame) {
    ASSERT_EQ(game_->stop(), 0) << game_->err();
    const std::string recorded = read_text(recording());
    const std::string headless_shot = scratch_ + "/headless.png";
    std::string script;
    for (const std::string& line : lines_of(recorded))
      script += line == "quit" ? "screenshot " + headless_shot + "\ndump\nquit\n" : line + "\n";
    std::ofstream(scratch_ + "/replay.script") << script;
    const HeadlessRun run = run_headless(scratch_, {"--headless", "--seed", recorded_seed(recorded),
                                                    "--script", scratch_ + "/replay.script"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(run.out);
    int results = 0;
    for (const nlohmann::json& e : dump["entities"])
      if (e["type"] == "result") {
        ++results;
        EXPECT_EQ(e["frame"], result_frame);
      }
    EXPECT_EQ(results, 1) << recorded;

    const Capture drawn = Capture::read_png(headless_shot);
    ASSERT_EQ(drawn.width, result.width);
    ASSERT_EQ(drawn.height, result.height);
    // Both renderers draw the same art at the same size; only their smoothing differs.
    const double same = result.difference(drawn, 0, 0, drawn.width, drawn.height);
    const double card = result.difference(drawn, kCardX, kCardY, kCardW, kCardH);
    EXPECT_LT(same, 6) << "the window and the game's renderer disagree";
    EXPECT_LT(card, 6) << "the result card differs from the one the state shows";
    EXPECT_GT(board.difference(drawn, kCardX, kCardY, kCardW, kCardH), 30)
        << "the comparison can tell a result from a board";
  }

  VirtualDisplay display_;
  std::unique_ptr<Game> game_;
  std::string name_;
};

TEST_F(MatchTest, TwoPlayersToTheEndOfTheTurnClock) {
  name_ = "two-players";
  launch();
  game_->click_through(400, 440);  // play
  game_->click_through(590, 130);  // two players
  game_->click_through(400, 330);  // the options
  game_->key("Right");             // the turn time wraps round from 60 s to 5 s
  const Capture options = shot(name_ + "-options");
  game_->key("Return");  // start
  game_->wait_for_change(options);
  sleep_for(0.6);  // the first turn's banner goes
  const Capture board = shot(name_ + "-board");
  expect_board(board);
  choose_and_expect_lights(board);
  game_->click(Square{5, 4}.x(), Square{5, 4}.y());
  // Player 2 lets the five seconds run out.
  const Capture result = wait_for_result(board, 20);
  expect_replayed_result(result, board, match::kFirstSideWins);
}

TEST_F(MatchTest, AgainstTheComputerToTheEndOfTheTurnClock) {
  name_ = "computer";
  launch();
  game_->click_through(400, 440);  // play
  game_->click_through(210, 130);  // one player
  game_->click_through(145, 270);  // easy
  sleep_for(0.6);
  const Capture board = shot(name_ + "-board");
  expect_board(board);
  choose_and_expect_lights(board);
  game_->click(Square{5, 4}.x(), Square{5, 4}.y());
  // The computer answers: one of its men leaves its front row.
  Capture now = game_->capture();
  const auto moved = [&] {
    for (Square s : {Square{1, 6}, Square{3, 6}, Square{5, 6}, Square{7, 6}})
      if (change_at(board, now, s) > 20) return true;
    return false;
  };
  for (int i = 0; i < 150 && !moved(); ++i) {
    sleep_for(0.1);
    now = game_->capture();
  }
  ASSERT_TRUE(moved()) << "the computer did not move";
  shot(name_ + "-answered");
  // The player lets the minute of its turn run out.
  const Capture result = wait_for_result(board, 150);
  expect_replayed_result(result, board, match::kComputerWins);
}

}  // namespace
}  // namespace window_testing
