/*
 * Holds the lessons as constant data: each screen's buttons, pieces, lights and timed steps,
 * gathered at the end into one table that lessons() hands out. The rows refer to the arrays above
 * them by span, and a light names its captured piece by index, so reordering a piece array changes
 * what its lights capture. Control runs through the data: a pressed light sets, clears or keeps
 * the capturing flag, the learner's chip arrives, and the lesson's arrival list picks the steps
 * that lead to another screen, a restart or more lights.
 */
#include "tutorial/buttons.h"
#include "tutorial/lesson.h"
#include "tutorial/pictures.h"

namespace tutorial {
namespace {

using engine::TypeName;

// Delays count frames, not time, so 60 lasts a second only at 60 frames a second.
constexpr int kOneSecond = 60;
constexpr int kTwoSeconds = 120;
constexpr int kExplanation = 150;  // each of the two explanations after lesson 2's capture
constexpr int kCrownShown = 90;
constexpr int kPageShown = 180;

// These helpers fill Step by position, so they depend on its field order: delay, action, picture,
// screen, wave. The runner reads `picture` without a check for both show actions, and building
// those steps here makes sure it is set.
constexpr Step show(int delay, TypeName instruction) {
  return {delay, Action::show_instruction, instruction};
}
constexpr Step picture(int delay, TypeName shown) { return {delay, Action::show_picture, shown}; }
// The two empty braces skip the picture and the screen to reach the wave.
constexpr Step lights(int delay, int wave) { return {delay, Action::show_lights, {}, {}, wave}; }
constexpr Step act(int delay, Action action) { return {delay, action}; }
constexpr Step go(int delay, std::string_view screen) { return {delay, Action::go, {}, screen}; }

// --- the buttons on each screen ---------------------------------------------------------------

constexpr engine::Placement kBack{kBackDemo, 40, 40};
constexpr engine::Placement kSwitch{kChangerTuts1, 86, 262};
// Next and start-over share the place: lesson 5 shows one of them, by the variant.
constexpr double kNextX = 693, kNextY = 430;

constexpr engine::Placement kButtons1[] = {kBack, {kNextTuts1, kNextX, kNextY}, kSwitch};
// The only lesson with a way back: its previous button stands 70 above next, at 360 against 430.
constexpr engine::Placement kButtons2[] = {
    kBack, {kPreviousTuts2, kNextX, 360}, {kNextTuts2, kNextX, kNextY}, kSwitch};
constexpr engine::Placement kButtons2_5[] = {kBack, {kNext2_5, kNextX, kNextY}, kSwitch};
constexpr engine::Placement kButtons3[] = {kBack, {kNextTuts3, kNextX, kNextY}, kSwitch};
constexpr engine::Placement kButtons4[] = {kBack, {kNextTuts4, kNextX, kNextY}, kSwitch};
// Both buttons are created on the same spot, and the runner then deactivates one of them by the
// row's hidden_in_numbered or hidden_in_classic.
constexpr engine::Placement kButtons5[] = {
    kBack, {kNextTuts5, kNextX, kNextY}, {kStartoverTuts8, kNextX, kNextY}, kSwitch};
// The pages are the numbered game's alone, so they carry no switch.
constexpr engine::Placement kButtons6[] = {kBack, {kNextTuts6, kNextX, kNextY}};
constexpr engine::Placement kButtons7[] = {kBack, {kNextTuts7, kNextX, kNextY}};
constexpr engine::Placement kButtons8[] = {kBack, {kStartoverTuts8, kNextX, kNextY}};

// --- lesson 1: a man's plain move ---------------------------------------------------------------

constexpr PieceDef kPieces1[] = {{TypeName{"chip1_tuts1"}, kMan, 1, 2, 5}};
// From row 2, column 5 a plain move goes one row up in number and one column to either side: row
// 3, column 4 or 6. Neither light touches the capturing flag, and this lesson's arrival doesn't
// read it.
constexpr LightDef kLights1[] = {
    {.type = TypeName{"light1_tuts1"}, .picture = kPlainLight, .row = 3, .column = 4},
    {.type = TypeName{"light2_tuts1"}, .picture = kPlainLight, .row = 3, .column = 6},
};
constexpr Step kToLesson2[] = {go(kOneSecond, "rm_tutorial2")};
constexpr Outcome kArrival1[] = {{Captured::any, Variant::any, kToLesson2}};

// --- lesson 2: a man's capture ------------------------------------------------------------------

constexpr PieceDef kPieces2[] = {
    {TypeName{"chip1_tuts2"}, kMan, 2, 2, 5},
    {TypeName{"chip2_tuts2"}, kOpponent, 4, 3, 6},
};
// The capture jumps from row 2, column 5 over the piece at row 3, column 6 and lands on row 4,
// column 7, two squares along the same diagonal. Its `captures = 1` is the index in kPieces2,
// where 0 is the learner's own chip. The plain light keeps the flag at the 0 that set-up gave it,
// which is how the arrival tells the two moves apart.
constexpr LightDef kLights2[] = {
    {.type = TypeName{"light1_tuts2"}, .picture = kPlainLight, .row = 3, .column = 4},
    {.type = TypeName{"light2_tuts2"},
     .picture = kCaptureLight,
     .row = 4,
     .column = 7,
     .captures = 1,
     .capturing = CapturingFlag::set},
};
// Counted from the arrival: the first explanation and the equation come together at frame 60, the
// second explanation at 210, and the next screen at 360. The equation's delay of 0 makes it run in
// the same timer call as the step before it.
constexpr Step kScoreExplained[] = {
    show(kOneSecond, kIns5),
    picture(0, kEquation),
    show(kExplanation, kIns5_5),
    go(kExplanation, "rm_tutorial2_5"),
};
constexpr Step kToLesson2_5[] = {go(kOneSecond, "rm_tutorial2_5")};
// With a delay of 0 the restart happens as soon as the chip arrives. Set-up then puts the pieces
// back and clears the capturing flag, so the learner can try again.
constexpr Step kAgain[] = {act(0, Action::restart)};
// The order decides. A capture in the numbered tutorial gets the score explained; the classic one
// moves on after either move; what is left for the last entry is a numbered move without a
// capture, which starts the lesson over.
constexpr Outcome kArrival2[] = {
    {Captured::yes, Variant::numbered, kScoreExplained},
    {Captured::any, Variant::classic, kToLesson2_5},
    {Captured::any, Variant::any, kAgain},
};

// --- lesson 2.5: crowning, shown without a press ------------------------------------------------

constexpr PieceDef kPieces2_5[] = {{TypeName{"chip1_tuts2_5"}, kMan, 1, 4, 5}};
// The first entry is the square the chip slides to, since aim_at_first_light takes the front of
// this list. The second is shown but not used as a target.
constexpr LightDef kLights2_5[] = {
    {.type = TypeName{"light1_tuts2_5"}, .picture = kPlainLight, .row = 5, .column = 4},
    {.type = TypeName{"light2_tuts2_5"}, .picture = kPlainLight, .row = 5, .column = 6},
};
// Lights appear at frame 60, the target is taken at 120 and the slide starts at 180. Aiming must
// come before the slide, which removes the lights and reads the target already stored.
constexpr Step kCrowningShown[] = {
    lights(kOneSecond, 1),
    act(kOneSecond, Action::aim_at_first_light),
    act(kOneSecond, Action::slide),
};
// The chip changes its picture on arrival and stays in view for 90 frames before the screen
// changes.
constexpr Step kCrownedThen3[] = {act(0, Action::crown), go(kCrownShown, "rm_tutorial3")};
constexpr Outcome kArrival2_5[] = {{Captured::any, Variant::any, kCrownedThen3}};

// --- lesson 3: the crowned chip's long moves ----------------------------------------------------

constexpr PieceDef kPieces3[] = {{TypeName{"chip1_tuts3"}, kCrowned, 1, 2, 5}};
// From row 2, column 5 the lights follow the four diagonals: three squares each towards row 5,
// ending at columns 2 and 8, and one square each back to row 1.
constexpr LightDef kLights3[] = {
    {.type = TypeName{"light1_tuts3"}, .picture = kPlainLight, .row = 3, .column = 4},
    {.type = TypeName{"light2_tuts3"}, .picture = kPlainLight, .row = 4, .column = 3},
    {.type = TypeName{"light3_tuts3"}, .picture = kPlainLight, .row = 5, .column = 2},
    {.type = TypeName{"light4_tuts3"}, .picture = kPlainLight, .row = 3, .column = 6},
    {.type = TypeName{"light5_tuts3"}, .picture = kPlainLight, .row = 4, .column = 7},
    {.type = TypeName{"light6_tuts3"}, .picture = kPlainLight, .row = 5, .column = 8},
    {.type = TypeName{"light7_tuts3"}, .picture = kPlainLight, .row = 1, .column = 4},
    {.type = TypeName{"light8_tuts3"}, .picture = kPlainLight, .row = 1, .column = 6},
};
constexpr Step kToLesson4[] = {go(kOneSecond, "rm_tutorial4")};
constexpr Outcome kArrival3[] = {{Captured::any, Variant::any, kToLesson4}};

// --- lesson 4: a capture at a distance ----------------------------------------------------------

constexpr PieceDef kPieces4[] = {
    {TypeName{"chip1_tuts4"}, kCrowned, 1, 2, 5},
    {TypeName{"chip2_tuts4"}, kOpponent, 1, 4, 7},
    {TypeName{"chip2a_tuts4"}, kOpponentA, 4, 4, 3},
};
// Each capture lands just past its piece: row 5, column 2 lies beyond the piece at row 4, column
// 3, which is index 2, and row 5, column 8 beyond the one at row 4, column 7, which is index 1.
// The light order and the piece order run opposite ways here, so check the indexes when moving
// either.
constexpr LightDef kLights4[] = {
    {.type = TypeName{"light1_tuts4"}, .picture = kPlainLight, .row = 3, .column = 4},
    {.type = TypeName{"light2_tuts4"},
     .picture = kCaptureLight,
     .row = 5,
     .column = 2,
     .captures = 2,
     .capturing = CapturingFlag::set},
    {.type = TypeName{"light3_tuts4"}, .picture = kPlainLight, .row = 3, .column = 6},
    {.type = TypeName{"light4_tuts4"},
     .picture = kCaptureLight,
     .row = 5,
     .column = 8,
     .captures = 1,
     .capturing = CapturingFlag::set},
    {.type = TypeName{"light5_tuts4"}, .picture = kPlainLight, .row = 1, .column = 4},
    {.type = TypeName{"light6_tuts4"}, .picture = kPlainLight, .row = 1, .column = 6},
};
constexpr Step kToLesson5[] = {go(kTwoSeconds, "rm_tutorial5")};
// The first match wins, so the catch-all restart has to stay last, or a capture would restart the
// lesson too.
constexpr Outcome kArrival4[] = {
    {Captured::yes, Variant::any, kToLesson5},
    {Captured::any, Variant::any, kAgain},
};

// --- lesson 5: a double capture ending with a backward jump -------------------------------------

constexpr PieceDef kPieces5[] = {
    {TypeName{"chip1_tuts5"}, kMan, 1, 2, 3},
    {TypeName{"chip2_tuts5"}, kOpponent, 3, 3, 4},
    {TypeName{"chip2a_tuts5"}, kOpponentA, 2, 3, 6},
};
// The chip goes from row 2, column 3 over row 3, column 4 to row 4, column 5, then over row 3,
// column 6 back to row 2, column 7. The first light sets the capturing flag to say that a jump is
// still to come; the second, held back as wave 2, clears it.
constexpr LightDef kLights5[] = {
    {.type = TypeName{"light1_tuts5"},
     .picture = kCaptureLight,
     .row = 4,
     .column = 5,
     .captures = 1,
     .capturing = CapturingFlag::set,
     .instruction = kIns11},
    {.type = TypeName{"light2_tuts5"},
     .picture = kCaptureLight,
     .row = 2,
     .column = 7,
     .wave = 2,
     .captures = 2,
     .capturing = CapturingFlag::clear},
};
constexpr Step kSecondCapture[] = {lights(0, 2)};
constexpr Step kToLesson6[] = {go(kTwoSeconds, "rm_tutorial6")};
constexpr Step kClassicDone[] = {go(kTwoSeconds, "rm_tutorial1")};
// This list is used twice. After the first jump the flag is 1 and the second light appears; after
// the second jump it is 0 and the variant chooses the way on, to the pages or back to lesson 1.
constexpr Outcome kArrival5[] = {
    {Captured::yes, Variant::any, kSecondCapture},
    {Captured::no, Variant::numbered, kToLesson6},
    {Captured::no, Variant::classic, kClassicDone},
};

// --- lessons 6 to 8: pages that turn over by themselves -----------------------------------------

constexpr Step kToLesson7[] = {go(kPageShown, "rm_tutorial7")};
constexpr Step kToLesson8[] = {go(kPageShown, "rm_tutorial8")};
// Closes the numbered chain by leading back to its start.
constexpr Step kBackToLesson1[] = {go(kPageShown, "rm_tutorial1")};

// Designated initializers must follow the order of Lesson's fields. A row with `on_board = false`
// has to give a page_picture, which the runner reads without a check, and a board row must list
// the learner's chip first. Lesson 2.5 leaves can_move alone because its chip takes no presses,
// and lessons 1 and 3 leave the capturing flag alone because their arrivals ignore it.
constexpr Lesson kLessons[] = {
    {.controller = TypeName{"null_tuts1"},
     .screen = "rm_tutorial1",
     .buttons = kButtons1,
     .instruction = kIns1,
     .resets_capturing = false,
     .pieces = kPieces1,
     .second_instruction = kIns2,
     .lights = kLights1,
     .arrival = kArrival1},
    {.controller = TypeName{"null_tuts2"},
     .screen = "rm_tutorial2",
     .buttons = kButtons2,
     .instruction = kIns3,
     .overlay_before_board = true,
     .pieces = kPieces2,
     .second_instruction = kIns4,
     .lights = kLights2,
     .arrival = kArrival2},
    {.controller = TypeName{"null_tuts2_5"},
     .screen = "rm_tutorial2_5",
     .buttons = kButtons2_5,
     .instruction = kIns6,
     .resets_can_move = false,
     .overlay_before_board = true,
     .pieces = kPieces2_5,
     .learner_presses = false,
     .lights = kLights2_5,
     .opening = kCrowningShown,
     .arrival = kArrival2_5},
    {.controller = TypeName{"null_tuts3"},
     .screen = "rm_tutorial3",
     .buttons = kButtons3,
     .instruction = kIns7,
     .resets_capturing = false,
     .pieces = kPieces3,
     .lights = kLights3,
     .arrival = kArrival3},
    {.controller = TypeName{"null_tuts4"},
     .screen = "rm_tutorial4",
     .buttons = kButtons4,
     .instruction = kIns8,
     .pieces = kPieces4,
     .lights = kLights4,
     .arrival = kArrival4},
    {.controller = TypeName{"null_tuts5"},
     .screen = "rm_tutorial5",
     .buttons = kButtons5,
     .instruction = kIns9,
     .pieces = kPieces5,
     .second_instruction = kIns10,
     .lights = kLights5,
     .hidden_in_numbered = kStartoverTuts8,
     .hidden_in_classic = kNextTuts5,
     .arrival = kArrival5},
    {.controller = TypeName{"null_tuts6"},
     .screen = "rm_tutorial6",
     .buttons = kButtons6,
     .instruction = kIns12,
     .on_board = false,
     .page_picture = kGametime,
     .opening = kToLesson7},
    {.controller = TypeName{"null_tuts7"},
     .screen = "rm_tutorial7",
     .buttons = kButtons7,
     .instruction = kIns13,
     .on_board = false,
     .page_picture = kTimer,
     .opening = kToLesson8},
    {.controller = TypeName{"null_tuts8"},
     .screen = "rm_tutorial8",
     .buttons = kButtons8,
     .instruction = kIns14,
     .on_board = false,
     .page_picture = kScore,
     .opening = kBackToLesson1},
};

}  // namespace

// The table has static storage, so the addresses of rows and lights that the registered types keep
// stay valid for the whole run.
std::span<const Lesson> lessons() { return kLessons; }

}  // namespace tutorial
