/*
 * Plays the tutorial lessons frame by frame and checks what stands on screen, which globals change
 * and when the next screen comes. A test opens a lesson with open_lesson, presses a chip and then
 * a light, runs until the chip stops and counts frames from there; 60 frames make a second. Lesson
 * tests pin a moment by checking that nothing has happened one frame before it, then running that
 * last frame. The numbered and classic tutorials share the screens but differ in pictures,
 * instructions and where some lessons lead.
 */
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "common/table_button.h"
#include "tests/frontend/fixture.h"
#include "tutorial/variant.h"

namespace tutorial_test {
namespace {

// Entity types by the names the game gives them.
using Name = std::string_view;

constexpr Name kIns1 = "ins1", kIns2 = "ins2", kIns3 = "ins3", kIns4 = "ins4", kIns5 = "ins5",
               kIns5_5 = "ins5_5", kIns9 = "ins9", kIns10 = "ins10", kIns11 = "ins11";
constexpr Name kEquation = "equation", kOperatorBg = "operator_bg", kGrid = "grid";
constexpr Name kChip1Tuts1 = "chip1_tuts1", kChip1Tuts2 = "chip1_tuts2",
               kChip2Tuts2 = "chip2_tuts2", kChip1Tuts2_5 = "chip1_tuts2_5",
               kChip1Tuts3 = "chip1_tuts3", kChip1Tuts4 = "chip1_tuts4",
               kChip2Tuts4 = "chip2_tuts4", kChip2aTuts4 = "chip2a_tuts4",
               kChip1Tuts5 = "chip1_tuts5", kChip2Tuts5 = "chip2_tuts5",
               kChip2aTuts5 = "chip2a_tuts5";
constexpr Name kLight1Tuts1 = "light1_tuts1", kLight2Tuts1 = "light2_tuts1",
               kLight1Tuts2 = "light1_tuts2", kLight2Tuts2 = "light2_tuts2",
               kLight1Tuts2_5 = "light1_tuts2_5", kLight2Tuts2_5 = "light2_tuts2_5",
               kLight1Tuts4 = "light1_tuts4", kLight2Tuts4 = "light2_tuts4",
               kLight4Tuts4 = "light4_tuts4", kLight1Tuts5 = "light1_tuts5",
               kLight2Tuts5 = "light2_tuts5";
// The order matters: the lesson three test compares the lights' positions with a list of squares
// index by index.
constexpr Name kLights3[] = {"light1_tuts3", "light2_tuts3", "light3_tuts3", "light4_tuts3",
                             "light5_tuts3", "light6_tuts3", "light7_tuts3", "light8_tuts3"};
constexpr Name kNextTuts1 = "next_tuts1", kNextTuts5 = "next_tuts5",
               kPreviousTuts2 = "previous_tuts2", kStartoverTuts8 = "startover_tuts8",
               kChangerTuts1 = "changer_tuts1";

enum class Variant { numbered, classic };

constexpr Name kBoardInstructions[] = {"ins1", "ins2", "ins3", "ins4", "ins5",  "ins5_5",
                                       "ins6", "ins7", "ins8", "ins9", "ins10", "ins11"};
// What a lesson's instruction must not hide.
constexpr Name kMustShow[] = {kGrid,        "back_demo",      "changer_tuts1",   "next_tuts1",
                              "next_tuts2", "previous_tuts2", "next_2_5",        "next_tuts3",
                              "next_tuts4", "next_tuts5",     "startover_tuts8", kEquation};

// The screen position of a lesson square.
double square_x(int column) { return 161 + 50 * column; }
double square_y(int row) { return 25 + 50 * (9 - row); }

// The lesson screens of the whole game, started as at launch, in either tutorial.
class Lessons : public frontend_test::FrontEnd {
 protected:
  // The variant is switched after the launch and before the screen is queued, so the lesson is set
  // up once, in the right tutorial. A queued screen is entered only when a frame runs, hence the
  // single frame before the check.
  void open_lesson(const char* screen, Variant variant = Variant::numbered) {
    launch();
    if (variant == Variant::classic) tutorial::switch_variant(*world);
    world->queue_goto(screen);
    run(1);
    ASSERT_EQ(world->screen(), screen);
  }

  int active(Name type) const { return world->count(world->type_named(type)); }

  // Runs frames until the learner's chip has stopped at its target; returns how many.
  int run_to_arrival(Name learner) {
    int frames = 0;
    // At least one frame runs before the chip is looked at, and the cap of 600 keeps a chip that
    // never stops from hanging the test. The chip is looked up again each time, so when arrival
    // restarts the lesson the loop ends on the new chip, which stands still.
    do {
      run(1);
      ++frames;
    } while (entity(learner).sliding() && frames < 600);
    return frames;
  }

  // Runs `frames` frames and says whether the screen was `screen` throughout.
  bool stays_on(const std::string& screen, int frames) {
    // The screen is checked after each frame, not just at the end. With stays_on(s, 59) followed
    // by run(1), a change is pinned to frame 60: one frame early fails the first check, one frame
    // late the second.
    for (int i = 0; i < frames; ++i) {
      run(1);
      if (world->screen() != screen) return false;
    }
    return true;
  }

  // Taking the sounds empties the world's list, so a bare call before a click throws away what was
  // heard so far and the next call reports that click alone.
  std::vector<std::string> sounds() {
    std::vector<std::string> heard;
    for (const engine::SoundStarted& s : world->take_sounds_started()) heard.push_back(s.sound);
    return heard;
  }

  // The learner has pressed the light and is under way: the frame of arrival has just run.
  void move_by(Name learner, Name light) {
    // The chip goes first because the lights appear only once it is pressed.
    click(learner);
    click(light);
    run_to_arrival(learner);
  }

  // The six picture ids of the tutorial globals.
  std::vector<int> lesson_pictures() {
    const common::Globals& g = globals();
    // The switch test compares this list with literal ids, so the order here must match the order
    // there.
    return {g.chip1_tuts,  g.chip1_dama_tuts, g.chip2_tuts,
            g.chip2a_tuts, g.light1_tuts,     g.light2_tuts};
  }

  engine::PictureRef sprite(int id) const { return world->pictures().sprite_by_id(id); }

  struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& o) const {
      // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at
      // x 100 and one starting at x 100 pass.
      return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
  };
  Box box_of(const engine::Entity& e) const {
    const engine::Picture& p = world->pictures()[e.picture];
    // An entity's position is taken as the middle of its picture. Dividing by 2.0 keeps the half
    // pixel of odd sizes: a width of 25 reaches 12.5 to each side.
    return {e.x - p.width / 2.0, e.y - p.height / 2.0, e.x + p.width / 2.0, e.y + p.height / 2.0};
  }

  // The instruction on show leaves every square, every button and the explanation in sight,
  // and is worded for the tutorial that is on.
  void expect_instruction_in_sight(Variant variant) {
    const engine::Entity* instruction = nullptr;
    for (Name type : kBoardInstructions)
      if (active(type) == 1) instruction = &entity(type);
    ASSERT_NE(instruction, nullptr);
    const std::string name = world->type_info(instruction->type()).name;
    SCOPED_TRACE(name);
    EXPECT_EQ(instruction->frame, variant == Variant::numbered ? 0 : 1);
    const Box shown = box_of(*instruction);
    for (Name type : kMustShow) {
      // A type with no entity in the current lesson gives no calls, so one list serves every
      // lesson.
      world->each(world->type_named(type), [&](const engine::Entity& e) {
        EXPECT_FALSE(shown.overlaps(box_of(e))) << type << " at " << e.x << ", " << e.y;
      });
    }
  }
};

// Set-up resets the lesson globals, each lesson those it has: lesson 1 keeps `capturing`,
// lesson 2.5 keeps `can_move`, lesson 3 keeps `capturing`; the pages touch none.
TEST_F(Lessons, EachLessonResetsOnlyTheGlobalsItsSetUpHas) {
  const struct {
    const char* screen;
    // x_end stands for the expected y_end as well, since both are seeded and checked with the same
    // value.
    int can_move, capturing, x_end;
  } resets[] = {
      {"rm_tutorial1", 1, 1, 0},   {"rm_tutorial2", 1, 0, 0}, {"rm_tutorial2_5", 0, 0, 0},
      {"rm_tutorial3", 1, 1, 0},   {"rm_tutorial4", 1, 0, 0}, {"rm_tutorial5", 1, 0, 0},
      {"rm_tutorial6", 0, 1, 300},
  };
  for (const auto& r : resets) {
    SCOPED_TRACE(r.screen);
    launch();
    // Each global gets a value that differs from its reset value, so a kept one can be told from a
    // reset one. Lesson 1 shows 1, 1, 0: can_move and x_end were reset, capturing was kept. The
    // page rm_tutorial6 shows all the seeds unchanged, 0, 1, 300. The seeds must come after the
    // launch and before the screen is entered.
    globals().can_move = 0;
    globals().capturing = 1;
    globals().x_end = globals().y_end = 300;
    world->queue_goto(r.screen);
    run(1);
    EXPECT_EQ(globals().can_move, r.can_move);
    EXPECT_EQ(globals().capturing, r.capturing);
    EXPECT_EQ(globals().x_end, r.x_end);
    EXPECT_EQ(globals().y_end, r.x_end);
  }
}

TEST_F(Lessons, LessonOneShowsItsSecondInstructionAndTwoLightsOnThePress) {
  open_lesson("rm_tutorial1");
  EXPECT_EQ(active(kIns1), 1);
  // Read before the press, because ins1 is gone afterwards and ins2 must stand in the same place.
  const double first_x = entity(kIns1).x, first_y = entity(kIns1).y;
  EXPECT_EQ(active(kLight1Tuts1) + active(kLight2Tuts1), 0);
  sounds();
  click(kChip1Tuts1);
  EXPECT_EQ(sounds(), std::vector<std::string>{"snd_button"});
  EXPECT_EQ(active(kIns1), 0);
  EXPECT_EQ(active(kIns2), 1);
  EXPECT_EQ(entity(kIns2).x, first_x);
  EXPECT_EQ(entity(kIns2).y, first_y);
  EXPECT_EQ(entity(kLight1Tuts1).x, square_x(4));
  EXPECT_EQ(entity(kLight1Tuts1).y, square_y(3));
  EXPECT_EQ(entity(kLight2Tuts1).x, square_x(6));
  EXPECT_EQ(globals().can_move, 0);
}

TEST_F(Lessons, ASecondPressOfTheChipMakesNoSoundAndNoMoreLights) {
  open_lesson("rm_tutorial1");
  click(kChip1Tuts1);
  // Discards the sound of the first press, which would otherwise fail the check for silence.
  sounds();
  click(kChip1Tuts1);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(active(kLight1Tuts1), 1);
  EXPECT_EQ(active(kLight2Tuts1), 1);
  EXPECT_EQ(active(kIns2), 1);
}

TEST_F(Lessons, EitherLightOfLessonOneLeadsToLessonTwoOneSecondAfterArrival) {
  for (const Name light : {kLight1Tuts1, kLight2Tuts1}) {
    SCOPED_TRACE(std::string(light));
    open_lesson("rm_tutorial1");
    click(kChip1Tuts1);
    // Both lights vanish when one is pressed, so the target has to be noted beforehand.
    const double target_x = entity(light).x, target_y = entity(light).y;
    sounds();
    click(light);
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd_eat"});
    EXPECT_EQ(active(kLight1Tuts1) + active(kLight2Tuts1), 0);
    EXPECT_EQ(globals().x_end, target_x);
    EXPECT_EQ(globals().y_end, target_y);
    run_to_arrival(kChip1Tuts1);
    EXPECT_EQ(entity(kChip1Tuts1).x, target_x);
    EXPECT_EQ(entity(kChip1Tuts1).y, target_y);
    EXPECT_TRUE(stays_on("rm_tutorial1", 59));
    run(1);
    EXPECT_EQ(world->screen(), "rm_tutorial2");
  }
}

TEST_F(Lessons, LessonTwosPlainMoveRestartsTheNumberedLessonOnArrival) {
  open_lesson("rm_tutorial2");
  // The restarted lesson has the same screen name, so a new id on the controller is what proves
  // that it was set up again.
  const engine::EntityId first_controller = entity("null_tuts2").id();
  move_by(kChip1Tuts2, kLight1Tuts2);
  EXPECT_NE(entity("null_tuts2").id(), first_controller);
  EXPECT_EQ(entity(kChip1Tuts2).x, square_x(5));
  EXPECT_EQ(entity(kChip1Tuts2).y, square_y(2));
  EXPECT_EQ(entity(kChip2Tuts2).x, square_x(6));
  EXPECT_EQ(entity(kChip2Tuts2).y, square_y(3));
  EXPECT_EQ(active(kIns3), 1);
  EXPECT_EQ(active(kIns4), 0);
  EXPECT_EQ(globals().can_move, 1);
}

TEST_F(Lessons, LessonTwosCaptureTakesTheChipAtOnceAndExplainsTheScoreBeforeLessonTwoAndAHalf) {
  open_lesson("rm_tutorial2");
  click(kChip1Tuts2);
  click(kLight2Tuts2);
  // The captured chip goes on the press, while the learner is still sliding towards its square;
  // the burst of particles is there by then too.
  EXPECT_EQ(active(kChip2Tuts2), 0);
  EXPECT_TRUE(entity(kChip1Tuts2).sliding());
  EXPECT_EQ(world->particle_system(globals().p2_effect_system)->particles().size(), 30u);
  EXPECT_EQ(globals().capturing, 1);
  run_to_arrival(kChip1Tuts2);

  // The frames after arrival are counted in three stages: 60 until the equation and ins5, 150 more
  // until ins5_5, and 150 more until the next lesson, 360 in all.
  EXPECT_TRUE(stays_on("rm_tutorial2", 59));
  EXPECT_EQ(active(kIns5), 0);
  run(1);
  EXPECT_EQ(active(kIns4), 0);
  EXPECT_EQ(active(kIns5), 1);
  EXPECT_EQ(entity(kEquation).x, 400);
  EXPECT_EQ(entity(kEquation).y, 240);

  EXPECT_TRUE(stays_on("rm_tutorial2", 149));
  EXPECT_EQ(active(kIns5_5), 0);
  run(1);
  EXPECT_EQ(active(kIns5), 0);
  EXPECT_EQ(active(kIns5_5), 1);

  EXPECT_TRUE(stays_on("rm_tutorial2", 149));
  run(1);
  EXPECT_EQ(world->screen(), "rm_tutorial2_5");
}

TEST_F(Lessons, InTheClassicTutorialEitherMoveOfLessonTwoLeadsOnWithoutTheEquation) {
  for (const Name light : {kLight1Tuts2, kLight2Tuts2}) {
    SCOPED_TRACE(std::string(light));
    open_lesson("rm_tutorial2", Variant::classic);
    // The classic pictures show no numbers; the chips keep theirs as frames.
    EXPECT_EQ(entity(kChip1Tuts2).picture, sprite(9));
    EXPECT_EQ(entity(kChip1Tuts2).frame, 2);
    EXPECT_EQ(entity(kChip2Tuts2).picture, sprite(13));
    EXPECT_EQ(entity(kChip2Tuts2).frame, 4);
    move_by(kChip1Tuts2, light);
    // Both lights give the same result here: no restart after the plain move, no equation after
    // the capture, and the next lesson at frame 60 after arrival.
    EXPECT_TRUE(stays_on("rm_tutorial2", 59));
    EXPECT_EQ(active(kEquation), 0);
    run(1);
    EXPECT_EQ(world->screen(), "rm_tutorial2_5");
  }
}

TEST_F(Lessons, LessonTwoAndAHalfCrownsTheManAndReachesLessonThreeWithNoPress) {
  open_lesson("rm_tutorial2_5");
  sounds();
  // This lesson plays itself, so pressing the chip must neither sound nor bring the lights
  // forward.
  click(kChip1Tuts2_5);
  EXPECT_TRUE(sounds().empty());
  run(57);  // 59 frames after set-up
  EXPECT_EQ(active(kLight1Tuts2_5), 0);
  run(1);
  EXPECT_EQ(active(kLight1Tuts2_5), 1);
  EXPECT_EQ(active(kLight2Tuts2_5), 1);
  // The steps come 60 frames apart: lights at 60, the target set at 120, the slide at 180. At this
  // middle step the target is known but the chip must not have moved yet.
  run(60);
  EXPECT_EQ(globals().x_end, square_x(4));
  EXPECT_EQ(globals().y_end, square_y(5));
  EXPECT_FALSE(entity(kChip1Tuts2_5).sliding());
  run(60);  // 180 frames after set-up
  EXPECT_EQ(active(kLight1Tuts2_5) + active(kLight2Tuts2_5), 0);
  EXPECT_TRUE(entity(kChip1Tuts2_5).sliding());
  run_to_arrival(kChip1Tuts2_5);
  // The man takes the crowned picture on arrival, and 90 frames are then left to see it before the
  // screen changes.
  EXPECT_EQ(entity(kChip1Tuts2_5).picture, sprite(globals().chip1_dama_tuts));
  EXPECT_TRUE(stays_on("rm_tutorial2_5", 89));
  run(1);
  EXPECT_EQ(world->screen(), "rm_tutorial3");
}

TEST_F(Lessons, AnyOfLessonThreesEightLightsLeadsToLessonFour) {
  open_lesson("rm_tutorial3");
  click(kChip1Tuts3);
  std::vector<std::pair<double, double>> offered;
  for (const Name light : kLights3) offered.emplace_back(entity(light).x, entity(light).y);
  // The squares lie on the four diagonals through column 5, row 2: three up to the left, three up
  // to the right, and one each way below.
  const std::vector<std::pair<double, double>> squares = {
      {square_x(4), square_y(3)}, {square_x(3), square_y(4)}, {square_x(2), square_y(5)},
      {square_x(6), square_y(3)}, {square_x(7), square_y(4)}, {square_x(8), square_y(5)},
      {square_x(4), square_y(1)}, {square_x(6), square_y(1)}};
  EXPECT_EQ(offered, squares);

  for (const Name light : kLights3) {
    SCOPED_TRACE(std::string(light));
    // A press uses up the lesson, so it is opened afresh for each light.
    open_lesson("rm_tutorial3");
    move_by(kChip1Tuts3, light);
    EXPECT_TRUE(stays_on("rm_tutorial3", 59));
    run(1);
    EXPECT_EQ(world->screen(), "rm_tutorial4");
  }
}

TEST_F(Lessons, LessonFoursPlainLightRestartsTheLessonWithAllThreeChipsBack) {
  open_lesson("rm_tutorial4");
  move_by(kChip1Tuts4, kLight1Tuts4);
  // The name alone would also fit a lesson that never restarted. The learner back on its first
  // square, both other chips present and the light gone show the restart.
  EXPECT_EQ(world->screen(), "rm_tutorial4");
  EXPECT_EQ(entity(kChip1Tuts4).x, square_x(5));
  EXPECT_EQ(entity(kChip1Tuts4).y, square_y(2));
  EXPECT_EQ(active(kChip2Tuts4), 1);
  EXPECT_EQ(active(kChip2aTuts4), 1);
  EXPECT_EQ(active(kLight1Tuts4), 0);
}

TEST_F(Lessons, EachOfLessonFoursCapturesTakesItsChipAndLeadsOnTwoSecondsAfterArrival) {
  const std::pair<Name, Name> captures[] = {{kLight2Tuts4, kChip2aTuts4},
                                            {kLight4Tuts4, kChip2Tuts4}};
  for (const auto& [light, taken] : captures) {
    SCOPED_TRACE(std::string(light));
    open_lesson("rm_tutorial4");
    click(kChip1Tuts4);
    click(light);
    EXPECT_EQ(active(taken), 0);
    // The sum of 1 shows that the capture took just the one chip and left the other standing.
    EXPECT_EQ(active(kChip2Tuts4) + active(kChip2aTuts4), 1);
    run_to_arrival(kChip1Tuts4);
    EXPECT_TRUE(stays_on("rm_tutorial4", 119));
    run(1);
    EXPECT_EQ(world->screen(), "rm_tutorial5");
  }
}

TEST_F(Lessons, LessonFivesSecondCaptureAppearsOnlyAfterTheFirstArrivesAndEndsByVariant) {
  const std::pair<Variant, const char*> endings[] = {{Variant::numbered, "rm_tutorial6"},
                                                     {Variant::classic, "rm_tutorial1"}};
  for (const auto& [variant, next] : endings) {
    SCOPED_TRACE(next);
    open_lesson("rm_tutorial5", variant);
    EXPECT_EQ(active(kIns9), 1);
    click(kChip1Tuts5);
    EXPECT_EQ(active(kIns10), 1);
    click(kLight1Tuts5);
    EXPECT_EQ(active(kIns11), 1);
    EXPECT_EQ(active(kChip2Tuts5), 0);
    // The second light must be missing both right after the press and a frame later, while the
    // chip is still on its way; only arrival brings it.
    EXPECT_EQ(active(kLight2Tuts5), 0);
    run(1);
    EXPECT_EQ(active(kLight2Tuts5), 0);
    run_to_arrival(kChip1Tuts5);
    ASSERT_EQ(active(kLight2Tuts5), 1);
    EXPECT_EQ(entity(kLight2Tuts5).x, square_x(7));
    EXPECT_EQ(entity(kLight2Tuts5).y, square_y(2));

    click(kLight2Tuts5);
    EXPECT_EQ(active(kChip2aTuts5), 0);
    // Pressing the second light leaves capturing at 0, although the chip has yet to arrive.
    EXPECT_EQ(globals().capturing, 0);
    run_to_arrival(kChip1Tuts5);
    EXPECT_EQ(active(kIns11), 1);
    // The last instruction stays up for the whole two seconds, and only then do the tutorials
    // part: the numbered one goes on to the pages, the classic one back to lesson 1.
    EXPECT_TRUE(stays_on("rm_tutorial5", 119));
    EXPECT_EQ(active(kIns11), 1);
    run(1);
    EXPECT_EQ(world->screen(), next);
  }
}

TEST_F(Lessons, LessonFiveHidesStartOverInTheNumberedTutorialAndNextInTheClassic) {
  open_lesson("rm_tutorial5");
  EXPECT_EQ(active(kStartoverTuts8), 0);
  EXPECT_EQ(active(kNextTuts5), 1);
  // The same two buttons are checked in each tutorial, so that exactly one of them is on show
  // either way.
  open_lesson("rm_tutorial5", Variant::classic);
  EXPECT_EQ(active(kStartoverTuts8), 1);
  EXPECT_EQ(active(kNextTuts5), 0);
}

TEST_F(Lessons, ThePagesTurnOverAfterExactlyThreeSecondsAndLessonEightReturnsToLessonOne) {
  struct Page {
    const char* screen;
    Name instruction, picture;
    const char* next;
  };
  const Page pages[] = {
      {"rm_tutorial6", "ins12", "gametime", "rm_tutorial7"},
      {"rm_tutorial7", "ins13", "timer", "rm_tutorial8"},
      {"rm_tutorial8", "ins14", "score", "rm_tutorial1"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.screen);
    open_lesson(page.screen);
    EXPECT_EQ(entity(page.instruction).y, 80);
    EXPECT_EQ(entity(page.picture).x, 400);
    EXPECT_EQ(entity(page.picture).y, 255);
    EXPECT_EQ(active(kGrid), 0);
    // The count starts after the frame in which open_lesson entered the page: 179 frames on it,
    // and the 180th turns it over.
    EXPECT_TRUE(stays_on(page.screen, 179));
    run(1);
    EXPECT_EQ(world->screen(), page.next);
  }
}

TEST_F(Lessons, TheSwitchPressedTwiceReturnsToTheNumberedTutorialRestartingTheLessonEachTime) {
  open_lesson("rm_tutorial1");
  // Puts the lesson in its second stage, with ins2, lights and can_move at 0, so that the checks
  // after the switch can tell a restart from a lesson left as it was.
  click(kChip1Tuts1);
  EXPECT_EQ(entity(kChangerTuts1).frame, 0);
  sounds();

  click(kChangerTuts1);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(globals().tutorial_numbrel, 0);
  // In the order of lesson_pictures. The id 13 comes twice because chip2_tuts and chip2a_tuts
  // share a picture, as they do with 84 in the numbered tutorial.
  EXPECT_EQ(lesson_pictures(), (std::vector<int>{9, 10, 13, 13, 11, 12}));
  EXPECT_EQ(entity(kChangerTuts1).frame, 1);
  EXPECT_EQ(entity(kChip1Tuts1).picture, sprite(9));
  EXPECT_EQ(active(kIns1), 1);
  EXPECT_EQ(active(kLight1Tuts1), 0);
  EXPECT_EQ(active(kOperatorBg), 0);
  EXPECT_EQ(globals().can_move, 1);

  click(kChangerTuts1);
  EXPECT_EQ(globals().tutorial_numbrel, 1);
  EXPECT_EQ(lesson_pictures(), (std::vector<int>{75, 76, 84, 84, 2, 3}));
  EXPECT_EQ(entity(kChangerTuts1).frame, 0);
  EXPECT_EQ(entity(kChip1Tuts1).picture, sprite(75));
  EXPECT_EQ(entity(kChip1Tuts1).frame, 1);
  EXPECT_EQ(active(kOperatorBg), 1);
}

// Every instruction of both tutorials, at each stage that shows one: the far rows are where
// crowning happens, so no instruction may stand over the board.
TEST_F(Lessons, EveryInstructionLeavesTheWholeBoardAndTheButtonsInSight) {
  for (Variant variant : {Variant::numbered, Variant::classic}) {
    SCOPED_TRACE(variant == Variant::numbered ? "numbered" : "classic");
    open_lesson("rm_tutorial1", variant);
    expect_instruction_in_sight(variant);
    click(kChip1Tuts1);
    expect_instruction_in_sight(variant);

    open_lesson("rm_tutorial2", variant);
    expect_instruction_in_sight(variant);
    move_by(kChip1Tuts2, kLight2Tuts2);
    expect_instruction_in_sight(variant);
    if (variant == Variant::numbered) {
      // The explanation starts 60 frames after arrival, so 61 is just past it, and 150 more reach
      // frame 211, just past the second part at 210. The classic tutorial has no such stages and
      // would have left the lesson by then.
      run(61);
      ASSERT_EQ(active(kIns5), 1);
      expect_instruction_in_sight(variant);
      run(150);
      ASSERT_EQ(active(kIns5_5), 1);
      expect_instruction_in_sight(variant);
    }

    for (const char* screen : {"rm_tutorial2_5", "rm_tutorial3", "rm_tutorial4"}) {
      open_lesson(screen, variant);
      expect_instruction_in_sight(variant);
    }

    open_lesson("rm_tutorial5", variant);
    expect_instruction_in_sight(variant);
    click(kChip1Tuts5);
    expect_instruction_in_sight(variant);
    click(kLight1Tuts5);
    ASSERT_EQ(active(kIns11), 1);
    expect_instruction_in_sight(variant);
  }
}

// The switch is one button, and each frame names only the tutorial it leads to: frame 0
// stands in the numbered tutorial and leads to classic dama.
TEST_F(Lessons, EachFrameOfTheSwitchNamesOnlyTheTutorialItLeadsTo) {
  const engine::PictureTable& pictures = world->pictures();
  const engine::Picture& picture = pictures[pictures.by_name(kChangerTuts1)];
  const std::string svg(assets::file("svg/" + picture.file));
  // Without any text the search for the hidden name below would pass for no reason.
  ASSERT_FALSE(svg.empty());
  const struct {
    int frame;
    std::string names, hides;
  } frames[] = {{0, "Classic", "Numbrel"}, {1, "Numbrel", "Classic"}};
  ASSERT_EQ(picture.frames, 2);
  for (const auto& f : frames) {
    SCOPED_TRACE(f.frame);
    const std::string drawn = engine::PictureTable::instantiate(picture, f.frame, svg);
    // The wanted name must be the end of a text element, while the other is searched for with any
    // tag after it, which makes the ban the wider of the two.
    EXPECT_NE(drawn.find(">" + f.names + "</text>"), std::string::npos);
    EXPECT_EQ(drawn.find(">" + f.hides + "<"), std::string::npos);
  }
}

TEST_F(Lessons, TheClassicTutorialLaysNoOperatorOverlayOnAnyLesson) {
  for (const char* screen : {"rm_tutorial1", "rm_tutorial2", "rm_tutorial2_5", "rm_tutorial3",
                             "rm_tutorial4", "rm_tutorial5"}) {
    SCOPED_TRACE(screen);
    open_lesson(screen, Variant::classic);
    EXPECT_EQ(active(kOperatorBg), 0);
    // Opening the lesson again launches the game anew, which puts the numbered tutorial back on
    // without a second switch.
    open_lesson(screen);
    EXPECT_EQ(active(kOperatorBg), 1);
  }
}

TEST_F(Lessons, EachNextAndPreviousButtonLeadsToItsLessonWithoutAClick) {
  const struct {
    const char* screen;
    Name button;
    const char* leads_to;
  } buttons[] = {
      {"rm_tutorial1", "next_tuts1", "rm_tutorial2"},
      {"rm_tutorial2", "next_tuts2", "rm_tutorial2_5"},
      {"rm_tutorial2", "previous_tuts2", "rm_tutorial1"},
      {"rm_tutorial2_5", "next_2_5", "rm_tutorial3"},
      {"rm_tutorial3", "next_tuts3", "rm_tutorial4"},
      {"rm_tutorial4", "next_tuts4", "rm_tutorial5"},
      {"rm_tutorial5", "next_tuts5", "rm_tutorial6"},
      {"rm_tutorial6", "next_tuts6", "rm_tutorial7"},
      {"rm_tutorial7", "next_tuts7", "rm_tutorial8"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(std::string(b.button));
    open_lesson(b.screen);
    // The buttons ignore presses for this many frames after a lesson opens, so an earlier click
    // would leave the screen as it was.
    run(common::kAnswerGuardFrames);
    sounds();
    click(b.button);
    EXPECT_EQ(world->screen(), b.leads_to);
    EXPECT_TRUE(sounds().empty());
  }
}

// Next and previous leave at any stage, silently, and nothing of the old lesson follows.
TEST_F(Lessons, NextAndPreviousLeaveMidSlideAndMidExplanationWithNothingLeftBehind) {
  open_lesson("rm_tutorial1");
  run(common::kAnswerGuardFrames);  // until next takes presses
  click(kChip1Tuts1);
  click(kLight2Tuts1);
  run(2);
  // Makes sure the press on next really falls within the slide; otherwise the test would prove
  // nothing about leaving midway.
  ASSERT_TRUE(entity(kChip1Tuts1).sliding());
  sounds();
  click(kNextTuts1);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(world->screen(), "rm_tutorial2");
  // The interrupted slide had set a target, so 0 shows that lesson 2's set-up cleared it.
  EXPECT_EQ(globals().x_end, 0);
  EXPECT_EQ(globals().can_move, 1);
  EXPECT_EQ(active(kChip1Tuts1), 0);
  EXPECT_EQ(active(kIns3), 1);
  EXPECT_EQ(active(kIns2), 0);

  move_by(kChip1Tuts2, kLight2Tuts2);
  run(70);  // the explanation is showing, the next step pending
  ASSERT_EQ(active(kEquation), 1);
  click(kPreviousTuts2);
  EXPECT_EQ(world->screen(), "rm_tutorial1");
  EXPECT_EQ(active(kEquation), 0);
  // The explanation was left at about frame 70 of 360, with some 290 still to go. Watching 400
  // frames outlasts them, so any step left pending would have shown itself.
  EXPECT_TRUE(stays_on("rm_tutorial1", 400));
  EXPECT_EQ(active(kIns1), 1);
  EXPECT_EQ(active(kIns5_5), 0);
}

}  // namespace
}  // namespace tutorial_test
