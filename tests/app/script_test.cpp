#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/options.h"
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
      {"goto rm_nowhere", "there is no screen 'rm_nowhere'"},
      {"set timer", "set needs a global's name and a value"},
      {"set no_such_global 3", "cannot set 'no_such_global'"},
      {"set timer many", "cannot set 'timer' to 'many'"},
      {"dump now", "dump takes nothing"},
      {"screenshot", "screenshot needs a file name"},
      {"screenshot /no/such/folder/x.png", "cannot write '/no/such/folder/x.png'"},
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

TEST(ScriptTest, WaitClickAndCommentsCountFramesExactly) {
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
  ASSERT_EQ(first["sounds"].size(), 1u);
  EXPECT_EQ(first["sounds"][0]["sound"], "snd_bgmusic");
  EXPECT_EQ(first["sounds"][0]["loop"], true);
  EXPECT_TRUE(result.dumps[1]["sounds"].empty());
}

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
  EXPECT_EQ(lights, 2);
}

TEST(ScriptTest, GotoAndSetTakeEffect) {
  const auto result = run_script_text("set timer 30\ngoto rm_home\ndump\nwait 1\ndump\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.dumps.size(), 2u);
  EXPECT_EQ(result.dumps[0]["screen"], "rm_start");  // queued for the next frame
  EXPECT_EQ(result.dumps[1]["screen"], "rm_home");
  EXPECT_EQ(result.dumps[1]["globals"]["timer"], 30);
}

TEST(ScriptTest, ScreenshotWritesAnImageOfTheLogicalScreen) {
  const std::string path = testing::TempDir() + "numbrel_shot.png";
  std::remove(path.c_str());
  const auto result = run_script_text("wait 1\nscreenshot " + path + "\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  std::ifstream png(path, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  ASSERT_TRUE(png) << "no PNG written";
  EXPECT_EQ(header[1], 'P');
  const auto be32 = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(be32(16), 800);
  EXPECT_EQ(be32(20), 480);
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
}

}  // namespace
