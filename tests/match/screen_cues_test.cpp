// What the match screen tells a player beyond the rules: the capture's figure, the last move, the
// touch-move note and the clocks running out.
#include "board/board.h"
#include "match/numbered_match.h"
#include "numbered/cues.h"
#include "tests/numbered/fixture.h"

namespace {

using engine::Fraction;
using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

// The figure says the sum the capture made, so "×2 → 133" cannot be misread as a doubling.
TEST(CaptureScoreText, TheSumTheCaptureMadeThenTheNewScore) {
  struct Case {
    // The sign codes 0 to 3 stand for plus, minus, times and divided by. amount goes only into the
    // sum's text and score only into the new score's, so each row checks the two strings apart.
    int sign, capturing, captured;
    Fraction amount, score;
    const char* sum;
    const char* new_score;
  };
  // The minus expected is U+2212, not a hyphen, for the operator and for negative values alike.
  // Whole values print bare and others to two places: 5/3 gives 1.67 and 1/2 gives 0.50. In the
  // row ending in 133 the capture made only 2, so the new score is the running total and not the
  // sum.
  for (const Case& c :
       {Case{0, 4, 5, 9, 9, "4 + 5 = 9", "Score 9"},
        Case{1, 2, 4, -2, Fraction(-2), "2 \u2212 4 = \u22122", "Score \u22122"},
        Case{2, 2, 1, 2, 133, "2 \u00D7 1 = 2", "Score 133"},
        Case{3, 5, 3, Fraction(5, 3), Fraction(-1, 3), "5 \u00F7 3 = 1.67", "Score \u22120.33"},
        Case{3, 1, 2, Fraction(1, 2), Fraction(1, 2), "1 \u00F7 2 = 0.50", "Score 0.50"}}) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(numbered::capture_sum_text(c.sign, c.capturing, c.captured, c.amount), c.sum);
    EXPECT_EQ(numbered::new_score_text(c.score), c.new_score);
  }
}

class ScreenCues : public numbered_test::Match {
 protected:
  ScreenCues() { enter_match(); }

  // Turns each mark's place on the screen back into a square: x 235 gives (235 - 35) / 50 = column
  // 4, y 325 gives 9 - 6 = row 3. The marks keep the order in which they are visited, and the
  // tests compare that order too, the square left before the square reached.
  std::vector<At> last_move_marks() {
    std::vector<At> marks;
    world->each(board::kLastMove, [&](engine::Entity& e) {
      marks.push_back({static_cast<int>((e.x - 35) / 50), 9 - static_cast<int>((e.y - 25) / 50)});
    });
    return marks;
  }

  // Finds the clock by the place it is drawn at, and gives null if no text stands there. The
  // pointer leads into the canvas's list of commands, so it is fetched again after each run and
  // not kept.
  const engine::DrawCommand* turn_clock() {
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::text && c.x == 649 && c.y == 390) return &c;
    return nullptr;
  }
};

TEST_F(ScreenCues, ACaptureFloatsItsFigureForAboutASecond) {
  clear_chips();
  place(kBlue, {4, 3}, 7);
  place(kRed, {5, 4}, 2);
  // A second chip of player 2 stays on the board, so that taking the 2 does not take its last one.
  place(kRed, {1, 8}, 4);
  press({4, 3});
  press({6, 5});
  ASSERT_EQ(world->count(numbered::kCaptureScore), 1);
  run(1);
  bool backed = false;
  for (const engine::DrawCommand& c : world->canvas().commands())
    backed = backed || (c.kind == engine::DrawCommand::Kind::sprite &&
                        c.picture == world->picture("capture_figure"));
  EXPECT_TRUE(backed) << "the figure stands on its backing";
  // With the frame already run this makes 58, and the figure is still up; two more, 60 in all, and
  // it must be gone.
  run(57);
  EXPECT_EQ(world->count(numbered::kCaptureScore), 1);
  run(2);
  EXPECT_EQ(world->count(numbered::kCaptureScore), 0);
}

TEST_F(ScreenCues, TheLastMovesSquaresStayMarkedUntilTheNextMove) {
  press({4, 3});
  press({5, 4});
  EXPECT_EQ(last_move_marks(), (std::vector<At>{{4, 3}, {5, 4}}));
  // The slide has to end and the turn has to pass before player 2's chip on (3,6) can be picked
  // up.
  settle();
  run(40);
  // Picking up a chip is not yet a move, so the two old marks stay until the press on (4,5) below.
  press({3, 6});
  EXPECT_EQ(last_move_marks().size(), 2u);
  press({4, 5});
  EXPECT_EQ(last_move_marks(), (std::vector<At>{{3, 6}, {4, 5}}));
}

TEST_F(ScreenCues, PressingAnotherChipWhileOneIsSelectedSaysTheSelectedChipMustMove) {
  press({2, 3});
  EXPECT_EQ(world->count(numbered::kTouchMoveNote), 0) << "nothing was selected before";
  press({2, 3});
  EXPECT_EQ(world->count(numbered::kTouchMoveNote), 0) << "the selected chip itself";
  press({4, 3});
  EXPECT_EQ(world->count(numbered::kTouchMoveNote), 1);
  // The note goes by itself, with no further press, within these 90 frames.
  run(90);
  EXPECT_EQ(world->count(numbered::kTouchMoveNote), 0);
}

TEST_F(ScreenCues, TheTurnClockTurnsAmberAtTenAndRedAtFiveAndTicksFromFive) {
  struct Case {
    int seconds;
    engine::Rgb colour;
    int ticks;
  };
  // Both limits belong to the stricter side: 10 is already amber and 5 already red, while 6 is
  // still amber and silent.
  for (const Case& c : {Case{30, 0xFFFFFF, 0}, Case{10, 0xFFB347, 0}, Case{6, 0xFFB347, 0},
                        Case{5, 0xFF5A4F, 1}, Case{2, 0xFF5A4F, 1}}) {
    SCOPED_TRACE(c.seconds);
    // The clock starts one second too high because the run below brings exactly one tick, which
    // takes it down to the value wanted.
    g().turn_clock = c.seconds + 1;
    // Called to throw away the sounds started so far, so that the count below holds this tick's
    // alone.
    world->take_sounds_started();
    run(world->first(match::kGameNull)->timer(match::kTick));
    ASSERT_EQ(g().turn_clock, c.seconds);
    ASSERT_NE(turn_clock(), nullptr);
    EXPECT_EQ(turn_clock()->color, c.colour);
    EXPECT_EQ(sounds("snd_tick"), c.ticks);
  }
}

}  // namespace

namespace {

// Scores of any length fit beside the turn clock: longer ones in smaller sizes of the match font.
TEST_F(ScreenCues, LongScoresShrinkToFitTheirPlace) {
  struct Case {
    Fraction score;
    engine::Font font;
  };
  // The fractions over 100 are worth -12345.67 and -99999999.99, so each row is longer than the
  // one before and needs the next smaller font.
  for (const Case& c :
       {Case{20, engine::Font::font0}, Case{Fraction(-12345, 1), engine::Font::font0_22},
        Case{Fraction(-1234567, 100), engine::Font::font0_17},
        Case{Fraction(-9999999999, 100), engine::Font::font0_13}}) {
    g().p1_score = c.score;
    run(1);
    const std::string shown = engine::format_number(c.score);
    int found = 0;
    for (const engine::DrawCommand& t : world->canvas().commands())
      if (t.kind == engine::DrawCommand::Kind::text && t.text == shown && t.x == 560) {
        ++found;
        EXPECT_EQ(t.font, c.font) << shown;
      }
    // Exactly one text at player 1's place must match the whole formatted score; a shortened score
    // would leave the count at 0.
    EXPECT_EQ(found, 1) << shown;
  }
}

}  // namespace

namespace {

// The board's columns and rows carry the numbers its move log writes: from 1 in the two-player
// match, from 0 against the computer.
TEST_F(ScreenCues, TheBoardIsNumberedAsItsMoveLogNumbersSquares) {
  struct Case {
    const char* screen;
    std::vector<std::string> columns;
  };
  for (const Case& c : {Case{"rm_game", {"1", "2", "3", "4", "5", "6", "7", "8"}},
                        Case{"rm_game2", {"0", "1", "2", "3", "4", "5", "6", "7"}}}) {
    SCOPED_TRACE(c.screen);
    // The change of screen is only queued here; the frames run next carry it out and draw the new
    // board.
    world->queue_goto(c.screen);
    run(2);
    std::vector<std::string> columns, rows;
    for (const engine::DrawCommand& t : texts(engine::Font::font0_13)) {
      // The numbers are told apart by place, y 456 for the columns and x 51 for the rows, and stay
      // in drawing order, so the comparison checks their direction as well.
      if (t.y == 456) columns.push_back(t.text);
      if (t.x == 51) rows.push_back(t.text);
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.columns);  // bottom to top
  }
}

}  // namespace
