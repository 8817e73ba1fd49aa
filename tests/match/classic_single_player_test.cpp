/*
 * Plays the classic match against the computer frame by frame and checks what the player sees and
 * when: banners, lights, the end-turn button, results and dialogs. Most tests lay out a position,
 * let the player move, then run frames until the computer's side has acted. In the globals `turn`
 * is 1 for the player and 0 for the computer, and `grid` is indexed row first from 1, holding 1 or
 * 2 for the side on a square. In the drawn positions x is the player's man, o the computer's and O
 * its crowned chip; the top line is row 8 and the character's index plus one is the column.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/match_hooks.h"
#include "classic/colours.h"
#include "common/table_button.h"
#include "match/classic_match.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "opponent/bot_control.h"
#include "opponent/sides.h"
#include "tests/classic/fixture.h"

namespace {

using classic_reference::parse;
using classic_reference::Square;

constexpr double kEndTurnX = 70, kEndTurnY = 165;

// The classic match against the computer on `rm_dama_game2`, entered as the colour choice
// enters it.
class ClassicAgainstTheComputer : public classic_test::ClassicMatch {
 protected:
  ClassicAgainstTheComputer()
      : ClassicMatch("rm_dama_game2", opponent::kDamaPlayer, opponent::kDamaComputer) {}

  // A position of the player's to move, with capture not compulsory.
  void start_with(const std::array<std::string_view, 8>& rows) {
    // Entering anew each time lets a test call this twice without the first position's match
    // carrying over.
    enter_match();
    lay_out(parse(rows), 1, false);
  }

  // Picks the chip up and names its target, without waiting for the slide; a test that goes on
  // with the same chip has to settle first.
  void play(Square from, Square to) {
    press(from);
    press(to);
  }

  int result_frame() {
    const engine::Entity* result = world->first(match::kResult);
    // -1 stands for no result on screen, so a frame of 0 or more means that the match has ended.
    return result ? result->frame : -1;
  }

  bool banner_of_computer() { return world->count(match::kPlayerTurn2) == 1; }
  bool banner_of_player() { return world->count(match::kPlayerTurn1) == 1; }
  int computer_lights() {
    // Plain moves and captures have lights of different types, and either means that the computer
    // has chosen.
    return world->count(opponent::kWhiteLightBot) + world->count(opponent::kWhiteLightEatBot);
  }

  // The controller's hand-over check, as a last slide of the side named by `turn` asks for it.
  void check_after_move_of(int turn) {
    // `turn` is the side that has just moved: with 0 the check looks at whether the player can
    // answer.
    g().turn = turn;
    board::match(*world)->hand_over_next_frame();
    run(1);
  }

  void release_end_turn() {
    // The press and the release are given a frame each, because the button acts on its release.
    world->queue_press(kEndTurnX, kEndTurnY);
    run(1);
    world->queue_release(kEndTurnX, kEndTurnY);
    run(1);
  }
};

TEST_F(ClassicAgainstTheComputer, TheMatchStartsWithThePlayerToMoveAndOneOpponent) {
  g().capture_compulsory = 1;  // left so by a match left during a compulsory capture
  g().capture_shown = 1;
  // Entering the match has to clear both flags set above; otherwise the press on (2,3) would light
  // no plain move.
  enter_match();
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(world->count(opponent::kBotDamaControl), 1);
  EXPECT_EQ(world->count(opponent::kBlackChipBot), 12);
  EXPECT_EQ(world->count(opponent::kWhiteChipBot), 12);
  EXPECT_EQ(g().bot_capturing_chip, engine::kNoEntity);
  // The man may step to (1,4) or (3,4), hence two lights.
  press({2, 3});
  EXPECT_EQ(lights_of(1).size(), 2u) << "plain moves on the first turn";
}

// The computer's banner and the ring on its indicator show together.
TEST_F(ClassicAgainstTheComputer, TheRingMovesToTheComputerWithItsBanner) {
  enter_match();
  play({4, 3}, {5, 4});
  // Stops on the very frame the banner appears, so the ring is read at that moment and a late ring
  // would fail.
  run_until([&] { return banner_of_computer(); }, 120);
  EXPECT_EQ(ring_at(), (std::pair<float, float>{702, 110}));
}

// Its lights 60 frames after its banner, the move at 120, with a click as it chooses.
TEST_F(ClassicAgainstTheComputer, TheComputersFirstMoveComes120FramesAfterItsBanner) {
  enter_match();
  play({2, 3}, {3, 4});
  run_until([&] { return banner_of_computer(); });
  EXPECT_EQ(g().turn, 1) << "the turn passes when the banner ends";
  // Called to discard earlier clicks; the count further down is meant for the click at the
  // computer's choice alone.
  sounds("snd_button");
  // A copy of the board before the computer acts. It must still match when the lights appear and
  // differ once the move is made.
  const common::BoardTable<int> before = g().grid;
  const int shown = run_until([&] { return computer_lights() > 0; });
  EXPECT_EQ(shown, 60);
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(g().grid, before);
  // Counting starts again at the lights, so the two counts are added: 60 frames to the lights and
  // 60 more to the move.
  const int moved = run_until([&] { return g().grid != before; });
  EXPECT_EQ(shown + moved, 120);
  EXPECT_EQ(computer_lights(), 0);
}

TEST_F(ClassicAgainstTheComputer, AComputerWhoseOnlyMovesAreCapturesTakesAndDoesNotLose) {
  // Its man on (1,6) can only take the player's man on (2,5).
  start_with({
      ". . . . ",  // 8
      " . . . .",  // 7
      "o . . . ",  // 6
      " x . . .",  // 5
      ". . . . ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " . . . x",  // 1
  });
  // A step far from the other chips, which only passes the turn.
  play({8, 1}, {7, 2});
  sounds("snd_eat");
  // Also stops at a result, so that a wrongly declared loss is seen at once in the next check.
  run_until([&] { return g().p1_chips_lost == 1 || result_frame() >= 0; });
  EXPECT_EQ(result_frame(), -1);
  // Row 4, column 3: from (1,6) over (2,5) the man lands on (3,4).
  EXPECT_EQ(g().grid[4][3], 2) << "it landed behind the chip it took";
  const std::vector<engine::SoundStarted> heard = world->take_sounds_started();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().sound, "snd_button") << "its capture clicks";
  EXPECT_TRUE(std::none_of(heard.begin(), heard.end(),
                           [](const engine::SoundStarted& s) { return s.sound == "snd_eat"; }));
}

TEST_F(ClassicAgainstTheComputer, AComputerWithNoMoveLosesAtTheCheckAfterThePlayersMove) {
  // The man on (1,6) is shut in: (2,5) is occupied, and the man on (3,4) fills the square behind
  // it, so it can neither step nor take.
  start_with({
      ". . . . ",  // 8
      " . . . .",  // 7
      "o . . . ",  // 6
      " x . . .",  // 5
      ". x . . ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " . . . x",  // 1
  });
  play({8, 1}, {7, 2});
  run_until([&] { return result_frame() >= 0; });
  EXPECT_EQ(result_frame(), match::kPlayerWins);
  EXPECT_EQ(world->count(match::kPlayAgainSingleDama), 1);
  EXPECT_EQ(world->count(match::kBackMenuSingleDama), 1);
}

// The chip on (2,1) is the first the check and the scan look at.
TEST_F(ClassicAgainstTheComputer, TheFirstPlacedChipAsTheOnlyMoverOrCapturerIsFound) {
  struct Case {
    const char* name;
    std::array<std::string_view, 8> rows;
    bool compulsory;
  };
  // In the first position the man on (8,7) is blocked by the chip on (7,8), which leaves only
  // (2,1) to move. In the second, (2,1) can take (3,2), while (6,3) has nothing but plain steps.
  const Case cases[] = {
      {"the only mover",
       {". . . o ", " . . . x", ". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ",
        " x . . ."},
       false},
      {"the only capturer",
       {". . . o ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . . x .", ". o . . ",
        " x . . ."},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter_match();
    // The sides are numbered 1 and 2 here, so 2 is the computer, for which `turn` holds 0.
    lay_out(parse(c.rows), 2, false);
    check_after_move_of(0);
    run(1);
    EXPECT_EQ(result_frame(), -1);
    EXPECT_TRUE(banner_of_player());
    // The flag is read only after the banner has ended and the turn has really passed to the
    // player.
    run_until([&] { return g().turn == 1; });
    EXPECT_EQ(g().capture_compulsory, c.compulsory ? 1 : 0);
    if (!c.compulsory) continue;
    press({6, 3});
    EXPECT_TRUE(lights_of(1).empty()) << "no plain move while a capture is compulsory";
    press({2, 1});
    // The landing square, that it is a capture, and the square of the chip taken.
    EXPECT_EQ(lights_of(1), (std::vector<classic_reference::Move>{{{4, 3}, true, {3, 2}}}));
  }
}

// The player's man on (2,3) takes (3,4) and may go on over (3,6); the computer's (3,6) is
// hemmed in once (4,5) is taken. A second computer chip on (8,7) may still step, or not.
std::array<std::string_view, 8> series_position(bool computer_can_answer) {
  // The men on (2,5), (1,4) and (5,4) are there to shut in (3,6): once the player's man stands on
  // (4,5), both squares below it are occupied and so are both landing squares behind them.
  return {
      ". . . . ",                                     // 8
      computer_can_answer ? " . . . o" : " . . . .",  // 7
      ". o . . ",                                     // 6
      " x . . .",                                     // 5
      "x o x . ",                                     // 4
      " x . . .",                                     // 3
      ". . . . ",                                     // 2
      " . . . .",                                     // 1
  };
}

TEST_F(ClassicAgainstTheComputer, TheEndTurnButtonStandsAt70_165WhileTheSeriesGoesOn) {
  start_with(series_position(true));
  play({2, 3}, {4, 5});
  // The button is not there yet on the capture itself; it comes with the next frame.
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 0);
  run(1);
  const engine::Entity* button = world->first(match::kEndTurnDamaGameBot);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x, kEndTurnX);
  EXPECT_EQ(button->y, kEndTurnY);
  // The slide has to end before the same man can be sent on to (2,7).
  settle();
  press({2, 7});
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 0) << "gone with the last capture";
  run(2);
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 0);
  EXPECT_EQ(g().p2_chips_lost, 2);
}

// The release hands the turn over at once: the computer's banner next frame, its move 120
// frames after that, with `turn` at 0 all the while.
TEST_F(ClassicAgainstTheComputer, EndingTheTurnByTheButtonLetsTheComputerMoveNext) {
  start_with(series_position(true));
  play({2, 3}, {4, 5});
  run(1);
  sounds("snd_button");
  release_end_turn();
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(lights_of(1).size(), 0u);
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 0);
  run(1);
  EXPECT_TRUE(banner_of_computer());
  int frames = 0;
  // Counts the frames from the banner until a chip reaches (7,6). The limit of 400 ends the loop
  // if the computer never moves, and the check on `turn` runs in each frame.
  while (world->first(opponent::kWhiteChipBot) && g().grid[6][7] == 0 && frames < 400) {
    EXPECT_EQ(g().turn, 0);
    run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(g().grid[6][7], 2) << "its only free chip stepped from (8,7) to (7,6)";
  run_until([&] { return g().turn == 1; });
  EXPECT_EQ(result_frame(), -1);
}

TEST_F(ClassicAgainstTheComputer, EndingTheTurnWhenTheComputerCannotMoveWinsOnTheNextFrame) {
  // Without the chip on (8,7) the computer is left with (3,6) alone, which cannot move.
  start_with(series_position(false));
  play({2, 3}, {4, 5});
  run(1);
  world->queue_press(kEndTurnX, kEndTurnY);
  run(1);
  world->queue_release(kEndTurnX, kEndTurnY);
  run(1);
  // The release only hands the turn over; the check that finds the computer stuck runs one frame
  // later.
  EXPECT_EQ(result_frame(), -1);
  run(1);
  EXPECT_EQ(result_frame(), match::kPlayerWins);
}

// Its man on (2,7) takes (3,6), (5,4) and (7,2), each capture 90 frames after the one before;
// the player's banner comes only once the last slide has ended, and the man is crowned there.
TEST_F(ClassicAgainstTheComputer, TheComputersThreeCaptureSeriesIsPlayedToItsEnd) {
  start_with({
      "o . . . ",  // 8
      " o . . .",  // 7
      ". x . . ",  // 6
      " . . . .",  // 5
      ". . x . ",  // 4
      " . . . .",  // 3
      "x . . x ",  // 2
      " . . . .",  // 1
  });
  play({1, 2}, {2, 3});
  std::vector<int> captures;
  int frame = 0;
  while (g().p1_chips_lost < 3 && frame < 1000) {
    // Comparing the loss count around a single frame gives the exact frame of each capture, from
    // which the 90-frame gaps are worked out.
    const int before = g().p1_chips_lost;
    run(1);
    ++frame;
    if (g().p1_chips_lost > before) captures.push_back(frame);
    EXPECT_FALSE(banner_of_player()) << "at frame " << frame;
  }
  ASSERT_EQ(captures.size(), 3u);
  EXPECT_EQ(captures[1] - captures[0], 90);
  EXPECT_EQ(captures[2] - captures[1], 90);
  const board::Chip* man = chip_on({8, 1});
  ASSERT_NE(man, nullptr);
  // The third capture is already counted while the man is still under way to (8,1), so neither
  // crown nor banner may be there yet.
  EXPECT_TRUE(man->sliding() || man->timer(0) > 0);
  EXPECT_FALSE(man->crowned());
  const int to_banner = run_until([&] { return banner_of_player(); });
  EXPECT_GT(to_banner, 20) << "not before the last slide has ended";
  EXPECT_TRUE(man->crowned());
  EXPECT_EQ(result_frame(), -1);
}

TEST_F(ClassicAgainstTheComputer, ItsCrownedChipLandsRightBehindAChipFourSquaresAway) {
  start_with({
      "O . . . ",  // 8
      " . . . .",  // 7
      ". . . . ",  // 6
      " . . . .",  // 5
      ". . x . ",  // 4
      " . . . .",  // 3
      ". . . . ",  // 2
      " x . . .",  // 1
  });
  play({2, 1}, {3, 2});
  run_until([&] { return world->count(opponent::kWhiteLightEatBot) > 0; });
  const auto shown = lights_of(2);
  // From (1,8) the chip takes (5,4) along the diagonal. (6,3) and (7,2) behind it are both empty,
  // but only the nearer one is offered as a landing square.
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto& m) { return m.capture; }), 1);
  run_until([&] { return g().p1_chips_lost == 1; });
  const board::Chip* crowned = world->get_as<board::Chip>(g().bot_capturing_chip);
  ASSERT_NE(crowned, nullptr);
  EXPECT_EQ((Square{crowned->x_id, crowned->y_id}), (Square{6, 3}));
  // Row 2, column 7 is the farther square (7,2), which must stay empty.
  EXPECT_EQ(g().grid[2][7], 0);
}

TEST_F(ClassicAgainstTheComputer, TheTwelfthCaptureShowsItsResultOnTheNextFrame) {
  // The computer's man on (1,6) takes the player's on (2,5); the player's on (2,3) takes (3,4).
  const std::array<std::string_view, 8> rows = {". . . . ", " . . . .", "o . . . ", " x . . .",
                                                ". o . . ", " x . . .", ". . . . ", " . . . x"};
  start_with(rows);
  // Eleven losses are set by hand, so the next capture is the twelfth. The result follows from
  // this count, as the player still has men on the board.
  g().p1_chips_lost = 11;
  play({8, 1}, {7, 2});
  run_until([&] { return g().p1_chips_lost == 12; });
  EXPECT_EQ(result_frame(), -1);
  run(1);
  EXPECT_EQ(result_frame(), match::kComputerWins);
  EXPECT_EQ(computer_lights(), 0);
  EXPECT_EQ(world->count(board::kActiveChip), 0);

  // The same position again for the other side: now the player's capture is the twelfth.
  start_with(rows);
  g().p2_chips_lost = 11;
  play({2, 3}, {4, 5});
  EXPECT_EQ(result_frame(), -1);
  run(1);
  EXPECT_EQ(result_frame(), match::kPlayerWins);
}

TEST_F(ClassicAgainstTheComputer, ThePauseActsOnlyOnThePlayersTurn) {
  enter_match();
  play({2, 3}, {3, 4});
  run_until([&] { return g().turn == 0; });
  sounds("snd_button");
  // The pause button's place. The same click is made again on the player's turn, so only the turn
  // can account for the different outcome.
  click(770, 28);
  EXPECT_EQ(g().paused, 0);
  EXPECT_EQ(world->count(match::kWhite), 0);
  EXPECT_EQ(sounds("snd_button"), 0);
  expect_refusal_said();
  // Waits for `touch_move` as well, since having the turn back is not enough for the second click
  // to be a fair trial.
  run_until([&] { return g().turn == 1 && g().touch_move == 0; });
  click(770, 28);
  EXPECT_EQ(g().paused, 1);
  EXPECT_EQ(world->count(match::kResumeSingleDama), 1);
  EXPECT_EQ(world->count(match::kRestartDama), 1);
  EXPECT_EQ(world->count(match::kQuitDama), 1);
  EXPECT_FALSE(world->first(opponent::kBlackChipBot)) << "the chips are frozen";
}

// Adds the ways out of a match: restart, play again, quit and back to the menu.
class ClassicDialogs : public ClassicAgainstTheComputer {
 protected:
  void classic_colours_second() { classic::choose_colours(*world, classic::ColourChoice::second); }

  void pause_after_a_move() {
    enter_match();
    play({2, 3}, {3, 4});
    // Waits until the computer's lights are gone too, so the match is paused with its move
    // completed.
    run_until([&] { return g().turn == 1 && g().touch_move == 0 && computer_lights() == 0; });
    click_on(match::kPauseSingleDama);
  }

  // A fresh match in the colours chosen before it.
  void expect_fresh_match() {
    EXPECT_EQ(world->screen(), "rm_dama_game2");
    EXPECT_EQ(g().paused, 0);
    EXPECT_EQ(g().turn, 1);
    EXPECT_EQ(world->count(opponent::kBlackChipBot), 12);
    EXPECT_EQ(world->count(opponent::kWhiteChipBot), 12);
    EXPECT_EQ(g().grid[3][2], 1) << "the chip moved before stands on (2,3) again";
    // This value belongs to the second colours, so a test has to choose them before it enters the
    // match.
    EXPECT_EQ(g().dama_chip1, 9) << "the colours stay chosen";
  }
};

TEST_F(ClassicDialogs, RestartAndPlayAgainStartAFreshMatchInTheSameColours) {
  classic_colours_second();
  pause_after_a_move();
  click_on(match::kRestartDama);
  run(1);
  expect_fresh_match();

  // The shortest way to a win: one capture, then the turn is ended while the computer has no move.
  start_with(series_position(false));
  play({2, 3}, {4, 5});
  run(1);
  release_end_turn();
  run(1);
  ASSERT_EQ(result_frame(), match::kPlayerWins);
  click_on(match::kPlayAgainSingleDama);
  run(1);
  expect_fresh_match();
}

TEST_F(ClassicDialogs, QuitAndBackToMenuGoToTheMainMenu) {
  pause_after_a_move();
  click_on(match::kQuitDama);
  EXPECT_EQ(world->count(match::kConfirmationSingleDama), 1);
  click_on(match::kNoSingleDama);
  // Quit asks first; No must lead back to the pause menu and not into the running match, so Quit
  // can be clicked again.
  EXPECT_EQ(world->count(match::kResumeSingleDama), 1) << "No brings the pause menu back";
  click_on(match::kQuitDama);
  click_on(match::kYesSingleDama);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");

  // The same destination is tried from the result screen, reached by the quick win.
  start_with(series_position(false));
  play({2, 3}, {4, 5});
  run(1);
  release_end_turn();
  run(1);
  click_on(match::kBackMenuSingleDama);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");
}

// The player's man on (1,2) takes (2,3), (4,5) and (6,7) in turn; the button shown after each
// capture with more to come ends the turn once, whenever it is released.
TEST_F(ClassicAgainstTheComputer, OneReleaseEndsTheTurnOnceHoweverOftenTheButtonWasShown) {
  // The man goes from (1,2) to (3,4), (5,6) and (7,8). The test stops after two captures, when the
  // third is still open.
  start_with({
      ". . . . ",  // 8
      " . . o .",  // 7
      ". . . . ",  // 6
      " . o . .",  // 5
      ". . . . ",  // 4
      " o . . .",  // 3
      "x . . . ",  // 2
      " . . . .",  // 1
  });
  play({1, 2}, {3, 4});
  settle();
  press({5, 6});
  settle();
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 2) << "one for each capture with more open";
  release_end_turn();
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(world->count(match::kEndTurnDamaGameBot), 0);
  run(1);
  EXPECT_TRUE(banner_of_computer());
  // The computer's last man on (6,7) takes the one on (5,6) and lands on (4,5), emptied by the
  // second capture.
  run_until([&] { return g().p1_chips_lost == 1; });
  // Still the computer's turn: the second button did not hand the turn over once more.
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(result_frame(), -1);
}

}  // namespace
