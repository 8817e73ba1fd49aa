/*
 * Plays two-player matches by presses and clicks on the match's own screens, then checks the grid,
 * the match's globals, sounds, entities and draw commands after a set number of frames. A test
 * starts from the opening position or swaps in a small board with `lay_out`, which comes after
 * `enter_match`. The `HandOver` and `Series` fixtures stop at two moments that several tests
 * share: the end of a slide that leaves player 2 a capture, and the middle of a capture series. A
 * `Square` is column then row, while `grid` is indexed row first, and the first string given to
 * `parse` is row 8.
 */
#include "classic/colours.h"
#include "common/note.h"
#include "common/table_button.h"
#include "match/classic_match.h"
#include "match/dialogs.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "tests/classic/fixture.h"

namespace {

using classic_reference::Move;
using classic_reference::parse;
using classic_reference::Square;
using classic_test::ClassicMatch;

// Its two forward squares, (3,4) and (5,4), are empty at the start, so selecting it gives two
// lights.
constexpr Square kFirstFront{4, 3};  // a player 1 man of the starting position

// One button of the choice screen, clicked at (`x`, 260), with the outcome expected on the match
// screen. The indicator values are the frames of the two colour indicators, and the names are
// pictures: player 1's chip and capture light, then player 2's chip and crown.
struct Choice {
  engine::TypeName button;
  double x;
  int first_indicator, second_indicator;
  const char *first_chip, *first_eat_light, *second_chip, *second_crown;
};

// The choice screen's buttons and what each gives the two sides.
const Choice kChoices[] = {
    {classic::kChipColour1, 230, 1, 0, "dama_chip_charcoal", "dama_light_eat_charcoal",
     "dama_chip_ivory", "dama_crown_ivory"},
    {classic::kChipColour1, 570, 0, 1, "dama_chip_ivory", "dama_light_eat_ivory",
     "dama_chip_charcoal", "dama_crown_charcoal"},
};

// An entity holds only an index into the world's picture table, so the name has to be looked up in
// the same world the entity lives in.
std::string picture_of(const engine::World& world, const engine::Entity& e) {
  return world.pictures()[e.picture].name;
}

// Runs both choices in one world, so the second pass also shows that a new choice replaces the
// pictures left by the first.
TEST_F(ClassicMatch, EachColourChoiceGivesBothSidesTheirPicturesAndStartsTheMatch) {
  for (const Choice& c : kChoices) {
    SCOPED_TRACE(c.x);
    enter("rm_dama_game_chips_choice_multi");
    // `sounds` counts since its previous call, so this call discards earlier clicks and the check
    // below sees only the choice button.
    sounds("snd_button");
    click(c.x, 260);
    run(1);
    ASSERT_EQ(world->screen(), "rm_dama_game1");
    EXPECT_EQ(sounds("snd_button"), 0) << "the choice buttons are silent";
    EXPECT_EQ(world->first(classic::kChipColour1)->frame, c.first_indicator);
    EXPECT_EQ(world->first(classic::kChipColour2)->frame, c.second_indicator);
    EXPECT_EQ(picture_of(*world, *world->first(classic::kBlackChip)), c.first_chip);
    EXPECT_EQ(picture_of(*world, *world->first(classic::kWhiteChip)), c.second_chip);

    // A capture light of player 1, and a crowned chip of player 2.
    lay_out(parse({". . . . ", " . . . .", ". . . . ", " . o . .", ". . x . ", " . . . .",
                   ". . . . ", " . . . O"}),
            1, false);
    // The man on (5,4) has the chip on (4,5) diagonally ahead and (3,6) free behind it, which
    // gives the capture light looked for next.
    press({5, 4});
    const engine::Entity* eat = nullptr;
    // A selected man may show plain lights as well, as the capture is not compulsory here, so the
    // capture light is picked by its flag and not by its place in the list.
    for (engine::Entity* l : world->list(classic::kBlackLight))
      if (static_cast<board::Light*>(l)->is_capture == 1) eat = l;
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(picture_of(*world, *eat), c.first_eat_light);
    EXPECT_EQ(picture_of(*world, *chip_on({8, 1})), c.second_crown);
  }
}

// `enter_match` does not pass through the choice screen, so these globals can only come from
// start-up. The colours 1 and 0 match the indicator frames in the first entry of `kChoices`.
TEST_F(ClassicMatch, StartUpGivesTheFirstChoicesPicturesSoAMatchEnteredDirectlyHasThem) {
  enter_match();
  EXPECT_EQ(g().chip_color1, 1);
  EXPECT_EQ(g().chip_color2, 0);
  EXPECT_EQ(g().dama_chip1, 13);
  EXPECT_EQ(g().dama_capture_light2, 12);
  EXPECT_EQ(picture_of(*world, *world->first(classic::kBlackChip)), "dama_chip_charcoal");
}

TEST_F(ClassicMatch, SetUpPlacesTwelveMenASideWithPlayerOneToMove) {
  enter_match();
  EXPECT_EQ(world->count(classic::kBlackChip), 12);
  EXPECT_EQ(world->count(classic::kWhiteChip), 12);
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      // Playable squares have an odd sum of row and column: (2,1) sums to 3 and holds a player 1
      // man, while (1,1) sums to 2 and stays empty. Rows 4 and 5 are empty throughout.
      const bool playable = (row + column) % 2 == 1;
      const int expected = !playable ? 0 : row <= 3 ? 1 : row >= 6 ? 2 : 0;
      EXPECT_EQ(g().grid[row][column], expected) << column << "," << row;
    }
  EXPECT_EQ(g().turn, 1);
  EXPECT_NE(chip_on({2, 1}), nullptr);
  EXPECT_EQ(chip_on({2, 1})->side(), 1);
  EXPECT_EQ(chip_on({7, 8})->side(), 2);
  EXPECT_EQ(text_at(76, 268), "0");
  EXPECT_EQ(text_at(700, 268), "0");
  // Beside the board; on it stand the squares' numbers.
  constexpr float kBoardLeft = 186, kBoardRight = 586;
  for (const engine::DrawCommand& c : world->canvas().commands())
    if (c.kind == engine::DrawCommand::Kind::text && (c.x < kBoardLeft || c.x > kBoardRight)) {
      EXPECT_EQ(c.font, engine::Font::font0);
      EXPECT_EQ(c.align, engine::Align::left);
      EXPECT_EQ(c.color, 0xFFFFFFu);
    }
}

// Both chips have two lights, so the light count alone could not tell them apart. The markers can:
// there is one per light, all on the selected chip, and their x must be that of the second chip
// pressed.
TEST_F(ClassicMatch, APressOnAnotherChipBeforeAnyLightMovesTheSelection) {
  enter_match();
  press({2, 3});
  EXPECT_EQ(lights_of(1).size(), 2u);
  press(kFirstFront);
  EXPECT_EQ(lights_of(1).size(), 2u);
  EXPECT_EQ(world->count(board::kActiveChip), 2);
  for (engine::Entity* m : world->list(board::kActiveChip)) EXPECT_EQ(m->x, x_of(kFirstFront));
}

// Markers and lights are separate entities. Losing the markers must not cancel the selection,
// which the last press proves by playing the light on (5,4) after they are gone.
TEST_F(ClassicMatch, APressOnTheWaitingSidesChipClicksAndTakesOnlyTheMarkers) {
  enter_match();
  press(kFirstFront);
  sounds("snd_button");
  press({3, 6});
  EXPECT_EQ(sounds("snd_button"), 1);
  EXPECT_EQ(world->count(board::kActiveChip), 0);
  EXPECT_EQ(lights_of(1).size(), 2u);
  press({5, 4});
  EXPECT_EQ(g().grid[4][5], 1) << "its lights stay pressable";
}

TEST_F(ClassicMatch, APlainMoveTakesTheSquareAtThePressAndLocksItsSideUntilTheHandOver) {
  enter_match();
  press(kFirstFront);
  sounds("snd_button");
  press({5, 4});
  EXPECT_EQ(g().grid[4][5], 1);
  EXPECT_EQ(g().grid[3][4], 0);
  EXPECT_EQ(sounds("snd_button"), 1);
  // Presses another player 1 man on every frame of the hand-over, so a single frame in which the
  // side could move again is caught. The loop ends when `turn` leaves 1, with 80 frames as the
  // limit.
  for (int frame = 0; frame < 80 && g().turn == 1; ++frame) {
    press({2, 3});
    ASSERT_EQ(world->count(classic::kBlackLight), 0) << "the side that has moved moves again";
    // The press itself may have run the frame in which the turn changed, so silence is required
    // only while `turn` is still 1.
    if (g().turn == 1) {
      EXPECT_EQ(sounds("snd_button"), 0);
    }
  }
  // The turn does not go straight from 1 to 2: it rests at 0 between the sides.
  EXPECT_EQ(g().turn, 0);
}

// The gold ring drawn around a side's colour indicator says it is that side's move.
TEST_F(ClassicMatch, TheRingMarksTheIndicatorOfTheSideToMove) {
  enter_match();
  run(1);
  EXPECT_EQ(ring_at(), (std::pair<float, float>{84, 110}));
  press(kFirstFront);
  press({5, 4});
  // The ring moves with the banner that names the next side, before the turn has passed.
  for (int frame = 0; frame < 120 && world->count(match::kPlayerTurn2) == 0; ++frame) run(1);
  ASSERT_EQ(world->count(match::kPlayerTurn2), 1);
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(ring_at(), (std::pair<float, float>{702, 110}));
}

// Player 1 steps next to a man of player 2, which then has a capture.
class HandOver : public ClassicMatch {
 protected:
  // The man goes from (4,3) to (5,4), next to player 2's man on (6,5), which can then jump back to
  // the emptied (4,3). The slide is run out one frame at a time, so the tests count their frames
  // from the moment it ends. If it never ends, the fatal assertion keeps the test body from
  // running.
  void SetUp() override {
    enter_match();
    lay_out(parse({". . . . ", " . . . .", ". . . . ", " . . o .", ". . . . ", " . x . .",
                   ". . . . ", " . . . o"}),
            1, false);
    press({4, 3});
    press({5, 4});
    for (int i = 0; i < 60 && !slide_over(); ++i) run(1);
    ASSERT_TRUE(slide_over());
  }

  // Needs the moved chip on (5,4). A timer still pending counts as not over, since the chip can be
  // at rest with its timer 0 yet to run out.
  bool slide_over() {
    const board::Chip* c = chip_on({5, 4});
    return !c->sliding() && c->timer(0) <= 0;
  }
};

// Each `press` runs one frame, so the loop counter is the number of frames since the slide ended.
// Pressing too early must show no lights, which makes the first frame with lights the first one in
// which player 2 may select.
TEST_F(HandOver, TheNextSideMayFirstPress32FramesAfterTheSlideEndsAndMustCapture) {
  int first_lights = 0;
  for (int frame = 1; frame <= 40 && first_lights == 0; ++frame) {
    press({6, 5});
    if (frame == 2) {
      const engine::Entity* banner = world->first(match::kPlayerTurn2);
      ASSERT_NE(banner, nullptr);
      EXPECT_EQ(picture_of(*world, *banner), "player_turn2_dama");
      EXPECT_EQ(banner->frame, g().chip_color2);
    }
    if (frame > 2 && frame < 32) {
      EXPECT_EQ(world->count(match::kPlayerTurn2), 1);
    }
    // With the expected delay this becomes 32, the same frame in which the banner is gone.
    if (!lights_of(2).empty()) first_lights = frame;
  }
  EXPECT_EQ(first_lights, 32);
  EXPECT_EQ(world->count(match::kPlayerTurn2), 0);
  EXPECT_EQ(g().capture_compulsory, 1);
  EXPECT_EQ(lights_of(2), (std::vector<Move>{{{4, 3}, true, {5, 4}}}));
}

// A capture is due: the chip that can take is ringed, and another chip pressed says so.
TEST_F(HandOver, TheChipThatMustCaptureIsRingedAndAnotherSaysACaptureIsDue) {
  const engine::PictureRef ring = world->picture("capture_due_ring");
  // The ring is drawn rather than being an entity, so it is found by its picture among the latest
  // frame's draw commands.
  auto rings = [&] {
    std::vector<std::pair<float, float>> at;
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::sprite && c.picture == ring)
        at.emplace_back(c.x, c.y);
    return at;
  };
  EXPECT_TRUE(rings().empty()) << "not before the turn has passed";
  run(32);
  const auto capturer = std::pair<float, float>(x_of({6, 5}), y_of({6, 5}));
  EXPECT_EQ(rings(), (std::vector<std::pair<float, float>>{capturer}));
  // Player 2's other man, on (8,1), has nothing to take, so while a capture is compulsory it gets
  // no lights and raises the note instead.
  press({8, 1});
  EXPECT_TRUE(lights_of(2).empty());
  const auto* note =
      static_cast<const common::FloatingText*>(world->first(classic::kCaptureDueNote));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "A capture is due");
  press({6, 5});
  EXPECT_EQ(rings().size(), 1u) << "choosing does not commit";
  press({4, 3});
  run(1);
  EXPECT_TRUE(rings().empty()) << "gone once the capture is played";
}

// After the jump from (6,5) to (4,3) nothing is left to take, so the series ends with this one
// capture. The chip, the grid and the loss count change at the press; the two flags are read only
// after the match has settled.
TEST_F(HandOver, ACaptureEndingTheSeriesHandsBackWithBothFlagsLowered) {
  run(32);
  press({6, 5});
  sounds("snd_eat");
  press({4, 3});
  EXPECT_EQ(sounds("snd_eat"), 1);
  EXPECT_EQ(world->count(classic::kBlackChip), 0) << "gone at the press";
  EXPECT_EQ(world->particle_system(g().p1_effect_system)->particles().size(), 30u)
      << "with its burst";
  EXPECT_EQ(g().grid[4][5], 0);
  EXPECT_EQ(g().p1_chips_lost, 1);
  settle();
  EXPECT_EQ(g().capture_compulsory, 0);
  EXPECT_EQ(g().capture_shown, 0);
  EXPECT_EQ(text_at(700, 268), "1");
}

// The banner naming player 2 is up while `turn` is still 1. Going by `turn` alone would make
// player 1 the loser, but frame 0 is player 1's win.
TEST_F(HandOver, SurrenderWhileTheBannerShowsIsTheSurrenderOfTheSideAboutToMove) {
  run(5);
  ASSERT_EQ(world->count(match::kPlayerTurn2), 1);
  ASSERT_EQ(g().turn, 1);
  click(770, 28);
  click(400, 250);
  run(common::kAnswerGuardFrames);
  click(400, 225);
  const engine::Entity* result = world->first(match::kResult);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->frame, 0);
  EXPECT_EQ(picture_of(*world, *result), "result_dama");
  EXPECT_EQ(world->count(match::kP1Score) + world->count(match::kP2Score), 0);
  EXPECT_EQ(world->first(match::kPlayAgainMultiDama)->x, 280);
  EXPECT_EQ(world->first(match::kBackMenuMultiDama)->x, 520);
}

// The man goes (2,1) to (4,3) to (6,5), taking (3,2) and (5,4). With 10 losses set beforehand the
// count runs 11, 12, and the second capture decides the match.
TEST_F(ClassicMatch, TheTwelfthCaptureInASeriesEndsTheMatchOnTheNextFrame) {
  enter_match();
  lay_out(parse({". . . . ", " . . . .", ". . . . ", " . . . .", ". . o . ", " . . . .", ". o . . ",
                 " x . . ."}),
          1, true);
  g().p2_chips_lost = 10;
  press({2, 1});
  press({4, 3});
  // A light is refused while its chip still slides, so the second capture has to wait for the
  // first to finish.
  settle();
  press({6, 5});
  EXPECT_EQ(world->count(match::kResult), 0);
  run(1);
  const engine::Entity* result = world->first(match::kResult);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->frame, 0);
  EXPECT_EQ(g().paused, 1);
  // Long enough for a hand-over to have shown its banner, and for a repeated check to have made a
  // second result.
  run(60);
  EXPECT_EQ(world->count(match::kResult), 1);
  EXPECT_EQ(world->count(match::kPlayerTurn2), 0) << "no hand-over after the last capture";
  EXPECT_EQ(world->count(match::kNullDama), 0) << "the controller is frozen";
}

// Player 2's men on (2,1) and (4,1) stand on row 1, the last row in their direction, so they have
// no move although neither was captured. The result comes on the second frame after the match
// settles, not the first.
TEST_F(ClassicMatch, ASideWithChipsButNoMoveLosesAtTheHandOverCheck) {
  enter_match();
  lay_out(parse({". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . . . .", ". . . x ",
                 " o o . ."}),
          1, false);
  press({7, 2});
  press({6, 3});
  settle();
  run(1);
  EXPECT_EQ(world->count(match::kResult), 0);
  run(1);
  const engine::Entity* result = world->first(match::kResult);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->frame, 0);
}

// A pause clicked in the very frame the match is decided (two fingers, or one script frame)
// would hold the result behind a menu whose surrender gives the match to the side that lost.
TEST_F(ClassicMatch, APauseInTheFrameTheMatchIsDecidedIsRefused) {
  struct Case {
    const char* decided_by;
    std::array<std::string_view, 8> rows;
    int capture_count;
    Square from, to;
  };
  const Case cases[] = {
      {"the twelfth capture",
       {". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . . . .", ". o . . ",
        " x . . ."},
       11,
       {2, 1},
       {4, 3}},
      {"a hand-over to a side with no move",
       {". . . . ", " . . . .", ". . . . ", " . . . .", ". . . . ", " . . . .", ". . . x ",
        " o o . ."},
       0,
       {7, 2},
       {6, 3}},
  };
  // The two cases decide the match at different points of a frame: the capture during its input,
  // the hand-over check before it. `capture_count` also selects the case, and 11 losses leave
  // exactly one capture to go.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decided_by);
    enter_match();
    lay_out(parse(c.rows), 1, c.capture_count > 0);
    g().p2_chips_lost = c.capture_count;
    press(c.from);
    const bool by_capture = c.capture_count > 0;
    if (by_capture) {
      // Queued rather than sent with `press`, which would run a frame of its own and put the pause
      // click in the next one.
      world->queue_press(x_of(c.to), y_of(c.to));
    } else {
      press(c.to);
      settle();  // the hand-over check runs in the next frame, before its input
    }
    world->queue_press(770, 28);
    world->queue_release(770, 28);
    run(1);
    EXPECT_EQ(world->count(match::kResumeMultiDama), 0);
    run(1);
    const engine::Entity* result = world->first(match::kResult);
    // A missing result reads as -1, so it fails as a plain mismatch and no null pointer is
    // followed.
    EXPECT_EQ(result ? result->frame : -1, 0) << "player 1 wins";
  }
}

// The globals outlive the screen, so flags left raised would carry over. A leftover
// `capture_compulsory` would leave (2,3) without its two plain lights, as it has nothing to take.
TEST_F(ClassicMatch, ANewMatchAfterLeavingDuringCompulsoryCaptureStartsWithoutIt) {
  enter_match();
  g().capture_compulsory = 1;
  g().capture_shown = 1;
  enter("rm_menu");
  enter_match();
  EXPECT_EQ(g().capture_compulsory, 0);
  EXPECT_EQ(g().capture_shown, 0);
  press({2, 3});
  EXPECT_EQ(lights_of(1).size(), 2u);
}

// Player 1's man has taken one chip and may take another.
class Series : public ClassicMatch {
 protected:
  // The man on (2,1) takes (3,2) and lands on (4,3), from where it can take (5,4) and land on
  // (6,5). The chip on (7,8) keeps player 2 in the match after that, and the man on (8,1) is the
  // other own chip a test can press. The first capture's slide is left running, so tests that need
  // the next light call `settle` first.
  void SetUp() override {
    enter_match();
    lay_out(parse({". . . o ", " . . . .", ". . . . ", " . . . .", ". . o . ", " . . . .",
                   ". o . . ", " x . . x"}),
            1, true);
    press({2, 1});
    press({4, 3});
  }
};

// The same press is made twice, during the slide and after it. Only the second may fill (6,5) and
// raise the loss count from 1 to 2.
TEST_F(Series, ALightPressedWhileItsChipSlidesIsRefused) {
  const board::Chip* mover = chip_on({4, 3});
  ASSERT_TRUE(mover->sliding() || mover->timer(0) > 0);
  press({6, 5});
  // Checked after the press as well, so the refusal is known to have happened during the slide and
  // not after it had ended.
  ASSERT_TRUE(mover->sliding());
  EXPECT_EQ(g().grid[5][6], 0);
  EXPECT_EQ(g().p2_chips_lost, 1);
  settle();
  press({6, 5});
  EXPECT_EQ(g().grid[5][6], 1);
  EXPECT_EQ(g().p2_chips_lost, 2);
}

TEST_F(Series, AnotherOwnChipPressedMidSeriesIsSilentAndChangesNothing) {
  settle();
  // The count is compared with itself before and after, as what matters is that the press leaves
  // the selection alone.
  const int markers = world->count(board::kActiveChip);
  sounds("snd_button");
  press({8, 1});
  EXPECT_EQ(sounds("snd_button"), 0);
  EXPECT_EQ(world->count(board::kActiveChip), markers);
  EXPECT_EQ(lights_of(1), (std::vector<Move>{{{6, 5}, true, {5, 4}}}));
}

// Paused entities drop out of the world's counts, the pause button included. Answering no to the
// surrender must lead back to the pause menu, and resuming must bring back the light on (6,5) so
// that the series can go on.
TEST_F(Series, PauseFreezesTheSeriesAndResumeGivesItBack) {
  settle();
  click(770, 28);
  EXPECT_EQ(g().paused, 1);
  for (engine::TypeName type : {classic::kBlackChip, classic::kWhiteChip, classic::kBlackLight,
                                board::kActiveChip, match::kNullDama, match::kPauseMultiDama})
    EXPECT_EQ(world->count(type), 0) << type.name();
  click(400, 250);  // surrender
  EXPECT_EQ(world->count(match::kConfirmationMultiDama), 1);
  run(common::kAnswerGuardFrames);
  click(400, 275);  // no
  EXPECT_EQ(world->count(match::kResumeMultiDama), 1);
  EXPECT_EQ(world->count(match::kSurrenderDama), 1);
  run(common::kAnswerGuardFrames);
  click(400, 175);  // resume
  EXPECT_EQ(g().paused, 0);
  run(common::kAnswerGuardFrames);  // what was under the menu takes presses once it is seen
  press({6, 5});
  EXPECT_EQ(g().p2_chips_lost, 2);
}

// Leaves the match twice by surrender, each time from the same pause menu: first through play
// again, then through back to menu. The first surrender comes mid-series with one chip lost, so
// the zeroed count and flags show that the new match inherits nothing.
TEST_F(Series, PlayAgainStartsAFreshMatchAndBackToMenuLeaves) {
  click(770, 28);
  click(400, 250);
  run(common::kAnswerGuardFrames);
  click(400, 225);
  EXPECT_EQ(world->first(match::kResult)->frame, 1) << "player 1 was to move and gave up";
  run(common::kAnswerGuardFrames);
  click(280, 290);
  run(1);
  EXPECT_EQ(world->screen(), "rm_dama_game1");
  EXPECT_EQ(world->count(classic::kBlackChip), 12);
  EXPECT_EQ(g().p2_chips_lost, 0);
  EXPECT_EQ(g().paused, 0);
  EXPECT_EQ(g().touch_move, 0);
  click(770, 28);
  click(400, 250);
  run(common::kAnswerGuardFrames);
  click(400, 225);
  run(common::kAnswerGuardFrames);
  click(520, 290);
  run(1);
  EXPECT_EQ(world->screen(), "rm_menu");
}

}  // namespace
