#include "app/script.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/dump.h"
#include "app/options.h"
#include "app/world.h"
#include "common/globals.h"
#include "frontend/register.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::run_script_text;

TEST(ScriptTest, BadLinesStopWithTheirLineNumberAndStatusTwo) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "wait needs a whole number"},
      {"wait -2", "wait needs a whole number"},
      {"wait 1.5", "wait needs a whole number"},
      {"press 10", "press needs two numbers"},
      {"click a b", "click needs two numbers"},
      {"goto", "goto needs one screen name"},
      {"key", "key needs a key's name"},
      {"key Hyper", "there is no key 'Hyper'"},
      {"key ctrl+", "there is no key 'ctrl+'"},
      {"key shift+ctrl+Enterr", "there is no key 'shift+ctrl+Enterr'"},
      {"key zz", "there is no key 'zz'"},
      {"goto rm_nowhere", "there is no screen 'rm_nowhere'"},
      {"set timer", "set needs a global's name and a value"},
      {"set no_such_global 3", "cannot set 'no_such_global'"},
      {"set timer many", "cannot set 'timer' to 'many'"},
      // Each global takes only the values it can hold.
      {"set timer 4", "cannot set 'timer' to '4'"},
      {"set timer 61", "cannot set 'timer' to '61'"},
      {"set timer 2147483648", "cannot set 'timer'"},
      {"set timer 4294967301", "cannot set 'timer'"},
      {"set minute 60", "cannot set 'minute'"},
      {"set second -1", "cannot set 'second'"},
      {"set turn 2", "cannot set 'turn'"},
      {"set difficulty 5", "cannot set 'difficulty'"},
      {"set dama_level 2", "cannot set 'dama_level'"},
      {"set chip -1", "cannot set 'chip'"},
      {"set grid 1", "cannot set 'grid'"},
      {"set blue_history x", "cannot set 'blue_history'"},
      {"set p1_score 9223372036854775807", "cannot set 'p1_score'"},
      {"set p1_score 100000001", "cannot set 'p1_score'"},
      {"set p2_score -100000000.5", "cannot set 'p2_score'"},
      {"set p1_score 1e13", "cannot set 'p1_score'"},
      {"set p1_score 1e300", "cannot set 'p1_score'"},
      {"set p1_score nan", "cannot set 'p1_score'"},
      {"set p1_score 1/-9223372036854775808", "cannot set 'p1_score'"},
      {"set p1_score 1/0", "cannot set 'p1_score'"},
      {"set p1_score 1/3000001", "cannot set 'p1_score'"},
      {"set score1 5/", "cannot set 'score1'"},
      // Text globals are dumped as JSON, so they hold UTF-8 only.
      {"set str_name \xff\xfe", "cannot set 'str_name'"},
      {"set str_from \xc0\xaf", "cannot set 'str_from'"},   // overlong '/'
      {"set str_to a\xed\xa0\x80", "cannot set 'str_to'"},  // a surrogate
      {"set str_to \xe2\x82", "cannot set 'str_to'"},       // cut short
      {"dump now", "dump takes nothing"},
      {"screenshot", "screenshot needs a file name"},
  };
  for (const Case& c : cases) {
    const auto result =
        run_script_text("# a comment\n\nwait 2\ndump\n" + std::string(c.line) + "\ndump\n");
    EXPECT_EQ(result.status, 2) << c.line;
    EXPECT_EQ(result.errors.rfind("script:5: ", 0), 0u) << c.line << " -> " << result.errors;
    EXPECT_NE(result.errors.find(c.says), std::string::npos) << c.line << " -> " << result.errors;
    EXPECT_EQ(result.dumps.size(), 1u) << "nothing runs after a bad line: " << c.line;
  }
}

std::string repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// Hostile scripts: each stops at the line that is at fault, with a short, printable error.
TEST(ScriptTest, HostileInputStopsWithAShortPrintableError) {
  const std::string long_name(500, 'r');
  // With 10'001 moves the last is the one too many. In the next case the click runs frames that
  // empty the queue, so the move after it is accepted although more than 10000 events were sent in
  // all. The screenshot script gives its length, 19, because a plain literal would end at the NUL.
  // In errors, control bytes and invalid UTF-8 are written as \x codes, while the valid two-byte
  // letter stays as it is. A long name is cut to 80 bytes and followed by dots.
  const struct {
    std::string script;
    int status;
    std::string error;
  } cases[] = {
      {std::string(70'000, 'x') + "\ndump\n", 2, "script:1: a line is longer than 65536 bytes"},
      {"wait 1\n" + std::string(1'000'000, '\0'), 2, "script:2: a line is longer than 65536 bytes"},
      {repeated("move 1 1\n", 10'001), 2,
       "script:10001: more than 10000 events queued without a wait"},
      {repeated("move 1 1\n", 9'999) + "click 2 2\nmove 1 1\n", 0, ""},  // a frame ran between
      {std::string("screenshot a\0b.png\n", 19), 2,
       "script:1: a file name cannot hold a NUL byte: 'a\\x00b.png'"},
      {"fly\x1b[2J\xff\n", 2, "script:1: unknown command 'fly\\x1B[2J\\xFF'"},
      {"set str_name \xc3\xa9\xff\n", 2, "script:1: cannot set 'str_name' to '\xc3\xa9\\xFF'"},
      {"goto " + long_name + "\n", 2,
       "script:1: there is no screen '" + long_name.substr(0, 80) + "'..."},
      {"set p1_score 1e300\n", 2, "script:1: cannot set 'p1_score' to '1e300'"},
      {"set timer 4294967301\n", 2, "script:1: cannot set 'timer' to '4294967301'"},
      {"wait 1\r\nquit\r\n", 0, ""},
  };
  for (const auto& c : cases) {
    const auto result = run_script_text(c.script);
    // Some scripts are up to a million bytes long, so a failure message shows only the first 40.
    const std::string shown = c.script.substr(0, 40);
    EXPECT_EQ(result.status, c.status) << shown;
    EXPECT_EQ(result.errors, c.error.empty() ? "" : c.error + "\n") << shown;
  }
}

// A byte-order mark is skipped where an editor saves one, before the first command, only.
TEST(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string script;
    int status;
    std::size_t dumps;
  } cases[] = {
      {mark + "wait 1\ndump\n", 0, 1},      {mark + "wait 1\r\ndump\r\n", 0, 1},
      {mark + "# recorded\ndump\n", 0, 1},  {mark + "\ndump\n", 0, 1},
      {"wait 1\n" + mark + "dump\n", 2, 0}, {mark + mark + "dump\n", 2, 0},
  };
  for (const auto& c : cases) {
    const auto result = run_script_text(c.script);
    EXPECT_EQ(result.status, c.status) << c.script << result.errors;
    EXPECT_EQ(result.dumps.size(), c.dumps) << c.script;
  }
}

TEST(ScriptTest, AScriptThatCannotBeReadIsAnError) {
  std::ifstream folder(testing::TempDir());  // opens, but reading a folder fails
  ASSERT_TRUE(folder);
  std::ostringstream out, err;
  auto world = app::make_world();
  app::ScriptRunner runner(
      *world, [&] { world->step(); }, nullptr, out);
  // The read error must not pass for an empty script, which would look like a normal end.
  EXPECT_EQ(runner.run(folder, err), 2);
  EXPECT_EQ(err.str().rfind("script:1: cannot read the script: ", 0), 0u) << err.str();
}

TEST(ScriptTest, ADumpThatCannotBeWrittenEndsTheRunWithStatusOne) {
  std::ofstream full("/dev/full");
  ASSERT_TRUE(full);
  std::istringstream in("wait 1\ndump\nwait 1\n");
  std::ostringstream err;
  auto world = app::make_world();
  world->start(frontend::kStartScreen);
  app::ScriptRunner runner(
      *world, [&] { world->step(); }, nullptr, full);
  EXPECT_EQ(runner.run(in, err), 1);
  EXPECT_EQ(err.str(), "script:2: cannot write the dump\n");
  EXPECT_EQ(world->frame(), 1);  // nothing ran after it
}

TEST(ScriptTest, WaitClickAndCommentsCountFramesExactly) {
  // A dump takes no frame and a click takes two, so the frame numbers go 0, then 3, then 3 + 2 =
  // 5.
  const auto result = run_script_text(
      "dump\n"
      "wait 3   # three frames\n"
      "dump\n"
      "click 5 5\n"
      "dump\n"
      "quit\n"
      "wait 100\n"
      "dump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.dumps.size(), 3u);  // nothing after quit
  EXPECT_EQ(result.dumps[0]["frame"], 0);
  EXPECT_EQ(result.dumps[1]["frame"], 3);
  EXPECT_EQ(result.dumps[2]["frame"], 5);
}

TEST(ScriptTest, DumpHasEveryPartAndSoundsOnlyOnce) {
  const auto result = run_script_text("wait 1\ndump\nwait 1\ndump\n");
  ASSERT_EQ(result.dumps.size(), 2u);
  const auto& first = result.dumps[0];
  for (const char* key : {"frame", "screen", "globals", "entities", "texts", "sounds"})
    EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["screen"], "rm_start");
  ASSERT_FALSE(first["entities"].empty());
  const auto& e = first["entities"][0];
  for (const char* key :
       {"id", "type", "x", "y", "frame", "scale", "alpha", "depth", "active", "fields"})
    EXPECT_TRUE(e.contains(key)) << key;
  EXPECT_EQ(first["globals"]["chip"], nullptr);  // no entity is null
  EXPECT_EQ(first["globals"]["grid"].size(), 8u);
  // Frame 1 has started the looping music and nothing else. Dumping hands the list of sounds over,
  // so the second dump, one frame later, has none to show.
  ASSERT_EQ(first["sounds"].size(), 1u);
  EXPECT_EQ(first["sounds"][0]["sound"], "snd_bgmusic");
  EXPECT_EQ(first["sounds"][0]["loop"], true);
  EXPECT_TRUE(result.dumps[1]["sounds"].empty());
}

// The checks ask for the JSON type because 3 and 3.0 compare equal in this library, so comparing
// values would not notice a whole number dumped as a float.
TEST(ScriptTest, WholeNumbersAreDumpedAsIntegers) {
  // A chip of the first side pressed: its lights carry whole-number fields.
  const auto result = run_script_text("goto rm_game\nwait 2\nclick 135 325\ndump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  int lights = 0;
  for (const auto& e : result.dumps.at(0)["entities"]) {
    EXPECT_TRUE(e["x"].is_number_integer()) << e;
    EXPECT_TRUE(e["scale"].is_number_integer()) << e;
    if (e["type"] != "blue_light") continue;
    ++lights;
    EXPECT_TRUE(e["fields"]["x_id"].is_number_integer()) << e;
    EXPECT_TRUE(e["fields"]["is_eat"].is_number_integer()) << e;
  }
  // Shows that the field checks in the loop really ran, since with no light on the board they
  // would all be skipped.
  EXPECT_EQ(lights, 2);
}

TEST(ScriptTest, GotoAndSetTakeEffect) {
  const auto result = run_script_text("set timer 30\ngoto rm_home\ndump\nwait 1\ndump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.dumps.size(), 2u);
  // No frame has run since the goto, so the old screen is still shown. The wait carries out the
  // change, and the timer set before it keeps its value.
  EXPECT_EQ(result.dumps[0]["screen"], "rm_start");  // queued for the next frame
  EXPECT_EQ(result.dumps[1]["screen"], "rm_home");
  EXPECT_EQ(result.dumps[1]["globals"]["timer"], 30);
}

// A key acts in the frame after it, on the screen that frame finds, as a real key press does;
// names are read in any case and with modifiers in any order.
TEST(ScriptTest, KeysActInTheNextFrameAsThePressesTheyStandFor) {
  const auto result = run_script_text(
      "goto rm_settings\nwait 1\nkey escape\ndump\nwait 1\ndump\n"
      "key RETURN\nwait 1\ndump\n"
      "goto rm_customize\nwait 20\nkey ctrl+shift+left\nkey Keypad Enter\nkey alt+z\nwait 1\n"
      "dump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.dumps.size(), 4u);
  EXPECT_EQ(result.dumps[0]["screen"], "rm_settings");
  EXPECT_EQ(result.dumps[1]["screen"], "rm_menu");
  EXPECT_EQ(result.dumps[2]["screen"], "rm_menu");  // Enter stands for no button on the menu
  EXPECT_EQ(result.dumps[3]["globals"]["timer"], 55);
  EXPECT_EQ(result.dumps[3]["screen"], "rm_game");  // Enter starts from the options
}

// The focus shows from the first key on and a pointer hides it; without it Enter keeps its own
// binding and Space does nothing.
TEST(ScriptTest, APointerHidesTheFocusAndEnterKeepsItsBinding) {
  const auto result = run_script_text(
      "goto rm_home\nwait 15\nkey Tab\nwait 1\ndump\nmove 10 10\nwait 1\ndump\n"
      "key Space\nwait 1\ndump\nkey Return\nwait 1\ndump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.dumps.size(), 4u);
  const auto ring_shown = [](const nlohmann::json& dump) {
    for (const auto& e : dump["entities"])
      if (e["type"] == "focus_ring") return e["fields"]["shown"].get<int>();
    return -1;
  };
  EXPECT_EQ(ring_shown(result.dumps[0]), 1);
  EXPECT_EQ(ring_shown(result.dumps[1]), 0);
  EXPECT_EQ(result.dumps[2]["screen"], "rm_home");
  EXPECT_EQ(result.dumps[3]["screen"], "rm_menu");
}

TEST(ScriptTest, KeysCountTowardsTheEventsQueuedWithoutAWait) {
  std::string script;
  for (int i = 0; i <= 10'000; ++i) script += "key Left\n";
  const auto result = run_script_text(script);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.errors.find("script:10001: more than 10000 events queued"), std::string::npos)
      << result.errors;
}

// Every kind of global the name table holds: whole numbers, fractions written three ways,
// text, entity ids, and tables that are read but not set.
TEST(ScriptTest, SetTakesEveryKindOfGlobalAndTheDumpShowsItBack) {
  const struct {
    const char* global;
    const char* value;
    nlohmann::json dumped;
  } cases[] = {
      {"timer", "5", 5},
      {"timer", "60", 60},
      {"s_fx", "-1", -1},
      {"p1_score", "5/3", 5.0 / 3.0},
      {"p1_score", "-10/4", -2.5},
      {"p2_score", "9/3", 3},  // a whole fraction is an integer
      {"score1", "2.5", 2.5},
      {"score2", "0.1234567", 0.123457},  // decimals keep six places
      {"score3", "-100000000", -100000000},
      {"newscore", "0.0", 0},
      {"str_name", "B7 -Move", "B7 -Move"},
      {"str_from", "\xc3\xa9t\xc3\xa9 \xe2\x88\x92 \xf0\x9f\x8e\xb2",
       "\xc3\xa9t\xc3\xa9 \xe2\x88\x92 \xf0\x9f\x8e\xb2"},
      {"chip", "0", nullptr},  // no entity
  };
  for (const auto& c : cases) {
    const auto result =
        run_script_text(std::string("set ") + c.global + " " + c.value + "\ndump\n");
    ASSERT_EQ(result.status, 0) << c.global << " " << c.value << ": " << result.errors;
    const nlohmann::json& dumped = result.dumps.at(0)["globals"][c.global];
    if (c.dumped.is_number_float())
      EXPECT_NEAR(dumped.get<double>(), c.dumped.get<double>(), 1e-12)
          << c.global << " " << c.value;
    else
      EXPECT_EQ(dumped, c.dumped) << c.global << " " << c.value;
    EXPECT_EQ(dumped.is_number_integer(), c.dumped.is_number_integer())
        << c.global << " " << c.value;
  }
}

// A score or a capture count set during a match is the rules core's too, so the next capture
// scores and counts on from it; off a match there is no core to follow.
TEST(ScriptTest, SetScoresAndCountsAreTheCoresInAMatch) {
  const auto result = run_script_text(
      "set p1_score 1/2\ngoto rm_game\nwait 2\nset p1_score 5/3\nset p2_score -2\n"
      "set p2_chip_eaten 3\ndump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  const nlohmann::json& position = result.dumps.at(0)["position"];
  EXPECT_EQ(position["scores"], nlohmann::json({"5/3", -2}));
  EXPECT_EQ(position["captured"], nlohmann::json({3, 0}));
}

// Whatever a global holds in play, `set` accepts back: no range is narrower than the game.
TEST(ScriptTest, EveryGlobalTakesBackTheValueItDumps) {
  const auto before = run_script_text("goto rm_game\nwait 2\ndump\n");
  ASSERT_EQ(before.status, 0) << before.errors;
  // The second run repeats the same opening, so both dumps are taken at the same frame and can
  // differ only through the set lines.
  std::string script = "goto rm_game\nwait 2\n";
  int settable = 0;
  for (const auto& [name, value] : before.dumps.at(0)["globals"].items()) {
    if (value.is_array() || value == "") continue;  // tables; a script cannot write ""
    ++settable;
    // Text goes in bare, because dump() would put JSON quotes round it and they would become part
    // of the value. A null entity is written as 0, the id that is dumped as null.
    script += "set " + name + " " +
              (value.is_string() ? value.get<std::string>()
               : value.is_null() ? "0"
                                 : value.dump()) +
              "\n";
  }
  script += "dump\n";
  const auto after = run_script_text(script);
  ASSERT_EQ(after.status, 0) << after.errors;
  // Keeps the test from passing with few or no globals written back.
  EXPECT_GT(settable, 50);
  EXPECT_EQ(after.dumps.at(0)["globals"], before.dumps.at(0)["globals"]);
}

// A world on a screen, for `set` to look its entities up in.
class SetOn : public testing::Test {
 protected:
  void enter(const std::string& screen) {
    world->start(frontend::kStartScreen);
    world->queue_goto(screen);
    world->step();
  }
  std::string id_of(std::string_view type) const {
    return std::to_string(world->first(world->type_named(type))->id());
  }
  bool set(const char* global, const std::string& value) {
    return world->globals()->set(*world, global, value);
  }
  struct Case {
    const char* global;
    const char* value;
    bool accepted;
  };
  void expect_sets(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
      EXPECT_EQ(set(c.global, c.value), c.accepted) << c.global << " " << c.value;
  }
  std::unique_ptr<engine::World> world = app::make_world();
};

// Each entity-id global names only the kind of entity it is read as, or none.
TEST_F(SetOn, EntityIdGlobalsTakeOnlyTheKindOfEntityTheyName) {
  enter("rm_game2");
  const std::string square = id_of("grid"), sign = id_of("operator_bot"),
                    players = id_of("blue_chip_bot"), computers = id_of("red_chip_bot"),
                    controller = id_of("game_null_bot");
  const struct {
    const char* global;
    std::string value;
    bool accepted;
  } cases[] = {
      {"chip", players, true},
      {"chip", computers, true},
      {"chip", "0", true},
      {"chip", square, false},
      {"chip", sign, false},
      {"chip", controller, false},
      {"chip", "99999999", false},  // nothing alive
      {"chip", "-1", false},
      {"multiple_eating_id", computers, true},
      {"multiple_eating_id", "0", true},
      {"multiple_eating_id", players, false},  // it only ever names the computer's own
      {"multiple_eating_id", square, false},
      {"multiple_eating_id", sign, false},
  };
  for (const auto& c : cases) {
    const nlohmann::json before = app::dump_world(*world, {})["globals"];
    EXPECT_EQ(set(c.global, c.value), c.accepted) << c.global << " " << c.value;
    const nlohmann::json after = app::dump_world(*world, {})["globals"];
    if (c.accepted)
      EXPECT_EQ(after[c.global],
                c.value == "0" ? nlohmann::json() : nlohmann::json(std::stoll(c.value)));
    else
      EXPECT_EQ(after, before) << c.global << " " << c.value;
  }
}

// A lesson's chip is a chip too: what a lesson puts in `chip`, `set` takes back.
TEST_F(SetOn, ChipNamesALessonsChip) {
  enter("rm_tutorial1");
  const nlohmann::json chip = app::dump_world(*world, {})["globals"]["chip"];
  ASSERT_TRUE(chip.is_number());
  EXPECT_TRUE(set("chip", chip.dump()));
}

// A picture global takes only a picture that exists, of the kind a theme gives it.
TEST_F(SetOn, PictureGlobalsTakeOnlyPicturesTheyCanDraw) {
  enter("rm_home");
  expect_sets({
      {"chips1", "77", true},     {"chips1", "84", true},  // either player's sets
      {"chips1", "999", false},   {"chips1", "0", false},  // no picture
      {"chips1", "76", false},    {"chips1", "9", false},  // a crowned chip, a classic one
      {"chips2", "0", false},     {"chips2_dama", "85", true}, {"chips1_dama", "75", false},
      {"board", "4", true},       {"board", "999", false},     {"board", "1", false},  // a sidebar
      {"board", "75", false},     {"sidebar", "2", true},  // a sprite's id
      {"sidebar", "3", false},    {"dama_chip1", "13", true},  {"dama_chip1", "17", false},
      {"light1_tuts", "3", true}, {"chip1_tuts", "0", false},  {"dama_light_eat2", "4", false},
  });
}

// A text global holds what the sidebar and cairo can draw: a move log line with room to spare.
TEST_F(SetOn, TextGlobalsTakeOnlyWhatCanBeDrawn) {
  enter("rm_home");
  const std::string longest(64, 'W'), e_acute = "\xc3\xa9";
  expect_sets({
      {"str_name", longest.c_str(), true},
      {"str_name", (longest + "W").c_str(), false},
      {"str_from", std::string(5000, 'W').c_str(), false},
      {"str_to", (std::string(62, 'a') + e_acute).c_str(), true},  // 64 bytes
      {"str_to", (std::string(63, 'a') + e_acute).c_str(), false},
  });
}

// A turn clock set to 0 would count on below it and never run out.
TEST_F(SetOn, ClockGlobalsTakeOnlyTimesThatCanRunOut) {
  enter("rm_home");
  expect_sets({
      {"time", "0", false},
      {"time", "1", true},
      {"time", "60", true},
      {"time", "61", false},
      {"time", "-1", false},
      {"timerr", "0", false},
      {"timerr", "1", true},
      {"timerr", "60", true},
      {"timerr", "61", false},
      {"timer", "4", false},
      {"timer", "5", true},
      {"minute", "0", true},
      {"second", "0", true},
      {"second", "60", false},
  });
}

// The worst score `set` allows, a whole match of the worst captures later, is still exact.
TEST(ScriptTest, TheScoreBoundLeavesRoomForEveryCapture) {
  auto world = app::make_world();
  ASSERT_TRUE(
      world->globals()->set(*world, "p1_score", "-99998299999999/999983"));  // 999983 is prime
  engine::Fraction score = common::globals(*world).p1_score;
  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b) score = score - engine::Fraction(a, b) - engine::Fraction(a * b);
  EXPECT_LT(score, engine::Fraction(-100'000'000));
}

// Captures on a score at its bound stay exact: 100000000 + 7 + 2.
TEST(ScriptTest, AScoreAtItsBoundStaysExactThroughACapture) {
  // A square (column, row) is clicked at x = 35 + 50 * column and y = 475 - 50 * row, so (4,3) is
  // 235 325. The wait after goto lets the queued screen change happen before the score is set.
  const auto result = run_script_text(
      "wait 1\ngoto rm_game\nwait 1\nset p1_score 100000000\n"
      "click 235 325\nclick 285 275\nwait 60\n"  // 7 from (4,3) to (5,4)
      "click 185 175\nclick 235 225\nwait 60\n"  // 2 from (3,6) to (4,5)
      "click 285 275\nclick 185 175\nwait 60\n"  // 7 takes the 2 on a + square
      "dump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.dumps.at(0)["globals"]["p1_score"], 100000009);
  EXPECT_EQ(result.dumps.at(0)["globals"]["p2_chip_eaten"], 1);
}

TEST(ScriptTest, ScreenshotWritesAnImageOfTheLogicalScreen) {
  const std::string path = testing::TempDir() + "numbrel_shot.png";
  // A picture left by an earlier run would otherwise let the test pass with nothing written.
  std::remove(path.c_str());
  const auto result = run_script_text("wait 1\nscreenshot " + path + "\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  std::ifstream png(path, std::ios::binary);
  // A PNG begins with an 8-byte signature, then the length and type of its first chunk, 4 bytes
  // each. The width follows at byte 16 and the height at byte 20, so 24 bytes are enough. A
  // shorter file makes the read fail.
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  ASSERT_TRUE(png) << "no PNG written";
  EXPECT_EQ(header[1], 'P');
  // PNG stores the high byte first, so a width of 800 ends in the bytes 3 and 32: 3 * 256 + 32.
  const auto be32 = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(be32(16), 800);
  EXPECT_EQ(be32(20), 480);
}

// A screenshot goes whole into a regular file, a new name or /dev/null, or nowhere: anything
// else is refused at once with its reason and status 1, and nothing is left half written.
TEST(ScriptTest, ScreenshotsGoOnlyWhereTheyCanBeWrittenWhole) {
  const std::string folder = testing::TempDir() + "numbrel_shots";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string fifo = folder + "/fifo", old = folder + "/old.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(old) << "an older picture";
  const struct {
    std::string path;
    int status;
    std::string says;
  } cases[] = {
      {folder + "/new.png", 0, ""},
      {old, 0, ""},
      {"/dev/null", 0, ""},
      {folder, 1, "it is a folder"},
      {fifo, 1, "it is not a regular file"},
      {"/dev/full", 1, "it is not a regular file"},
      {folder + "/" + std::string(300, 'x') + ".png", 1, "File name too long"},
      {folder + "/none/x.png", 1, "No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto result = run_script_text("wait 1\nscreenshot " + c.path + "\n");
    EXPECT_EQ(result.status, c.status) << c.path;
    if (c.status != 0) {
      EXPECT_TRUE(result.errors.starts_with("script:2: cannot write '") &&
                  result.errors.ends_with(": " + c.says + "\n"))
          << result.errors;
    }
  }
  std::ifstream png(old, std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  EXPECT_EQ(std::string(signature, 4), "\x89PNG");
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"fifo", "new.png", "old.png"}));
}

// A disk that fills up midway leaves neither a truncated picture nor a temporary file.
TEST(ScriptTest, AScreenshotOnAFullDiskLeavesNothingBehind) {
  const std::string folder = testing::TempDir() + "numbrel_full";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 4096;  // a frame's PNG is far larger
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto result = run_script_text("wait 1\nscreenshot " + folder + "/shot.png\n");
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.errors.ends_with(": File too large\n")) << result.errors;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(OptionsTest, CommandLines) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{}, true},
      {{"--headless", "--script", "-"}, true},
      {{"--script", "f.txt", "--seed", "42", "--verbose"}, true},
      {{"--record", "out.txt"}, true},
      {{"--headless"}, false},
      {{"--seed", "x"}, false},
      {{"--seed"}, false},
      {{"--record", "o", "--headless", "--script", "s"}, false},
      {{"--fast"}, false},
      {{"--seed=5"}, true},
      {{"--headless", "--script=-"}, true},
      {{"--record=out.txt", "--seed=0"}, true},
      {{"--seed="}, false},
      {{"--seed=x"}, false},
      {{"--verbose=1"}, false},
      {{"--fast=1"}, false},
      {{"-h=1"}, false},
      {{"--script", "a", "--script", "b"}, false},
      {{"--script=a", "--script", "b"}, false},
      {{"--seed", "1", "--seed=1"}, false},
      {{"--verbose", "--verbose"}, false},
      {{"--help", "-h"}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = app::parse_options(c.args, error);
    EXPECT_EQ(options.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]) << " " << error;
    EXPECT_EQ(error.empty(), c.ok);
  }
  std::string error;
  const auto o = app::parse_options({"--headless", "--script", "s", "--seed", "7"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->script, "s");
  EXPECT_EQ(*o->seed, 7u);
  const auto joined = app::parse_options({"--script=a=b.txt", "--seed=9"}, error);
  ASSERT_TRUE(joined);
  EXPECT_EQ(*joined->script, "a=b.txt");
  EXPECT_EQ(*joined->seed, 9u);
  app::parse_options({"--script", "a", "--script", "b"}, error);
  EXPECT_EQ(error, "--script is given more than once");
}

}  // namespace
