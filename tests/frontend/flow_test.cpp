#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/scenario.h"

namespace {

using nlohmann::json;

const std::filesystem::path kScript = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                      "scenarios" / "frontend_flow.script";

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The script's annotations: each click's aim and the dump before it, and each dump's label.
struct Click {
  int line;
  double x, y;
  std::string button;
  int dump_before;  // index of the last dump before it, -1 for none
};

struct Annotated {
  std::vector<Click> clicks;
  std::map<std::string, int> dumps;  // label -> index
};

Annotated read_annotations(const std::string& script) {
  Annotated a;
  std::istringstream lines(script);
  int dumps = 0, number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto hash = line.find('#');
    if (hash == 0) continue;
    const std::string note = hash == std::string::npos ? "" : trim(line.substr(hash + 1));
    std::istringstream words(line.substr(0, hash));
    std::string command;
    words >> command;
    if (command == "dump") a.dumps[note] = dumps++;
    if (command == "click") {
      Click c{number, 0, 0, note, dumps - 1};
      words >> c.x >> c.y;
      a.clicks.push_back(c);
    }
  }
  return a;
}

const json* find_entity(const json& dump, const std::string& type) {
  for (const json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) return &e;
  return nullptr;
}

std::vector<std::string> texts(const json& dump) {
  std::vector<std::string> found;
  for (const json& t : dump["texts"]) found.push_back(t["text"]);
  return found;
}

class FrontendFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(kScript);
    ASSERT_TRUE(file) << kScript;
    std::stringstream text;
    text << file.rdbuf();
    annotated = read_annotations(text.str());
    result = testing_support::run_script_text(text.str());
    ASSERT_EQ(result.status, 0) << result.errors;
  }

  const json& dump(const std::string& label) {
    return result.dumps.at(static_cast<size_t>(annotated.dumps.at(label)));
  }
  const json& globals(const std::string& label) { return dump(label)["globals"]; }
  int seconds_left(const std::string& label) {
    return globals(label)["minute"].get<int>() * 60 + globals(label)["second"].get<int>();
  }

  Annotated annotated;
  testing_support::ScenarioResult result;
};

TEST_F(FrontendFlow, EveryClickHitsAButtonShownInTheDumpBeforeIt) {
  ASSERT_FALSE(annotated.clicks.empty());
  for (const Click& c : annotated.clicks) {
    SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.button);
    ASSERT_GE(c.dump_before, 0);
    const json* button = find_entity(result.dumps.at(static_cast<size_t>(c.dump_before)), c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["x"], c.x);
    EXPECT_EQ((*button)["y"], c.y);
  }
}

TEST_F(FrontendFlow, ReachesACustomMatchAndLeavesItBySurrender) {
  const std::pair<const char*, const char*> screens[] = {
      {"home", "rm_home"},
      {"menu", "rm_menu"},
      {"two players", "rm_multi_choice"},
      {"options", "rm_customize"},
      {"match", "rm_game"},
      {"surrendered", "rm_game"},
      {"back on the menu", "rm_menu"},
      {"stayed", "rm_menu"},
  };
  for (const auto& [label, screen] : screens) EXPECT_EQ(dump(label)["screen"], screen) << label;

  EXPECT_EQ(globals("match")["time"], 30);
  EXPECT_EQ(globals("match")["chip_mode"], 2);
  EXPECT_EQ(globals("match")["operator_mode"], 1);
  const auto chosen = texts(dump("chosen"));
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "30"), chosen.end());
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "RANDOM"), chosen.end());

  EXPECT_EQ(seconds_left("two seconds in"), 20 * 60 - 2);
  EXPECT_EQ(globals("paused"), globals("still paused"));
  EXPECT_EQ(globals("paused")["paused"], 1);
  EXPECT_EQ(globals("resumed")["paused"], 0);
  EXPECT_EQ(seconds_left("running again"), seconds_left("still paused") - 1);

  EXPECT_NE(find_entity(dump("not surrendered"), "resume_multi"), nullptr);
  EXPECT_EQ(find_entity(dump("not surrendered"), "yes_multi"), nullptr);
  const json* outcome = find_entity(dump("surrendered"), "result");
  ASSERT_NE(outcome, nullptr);
  EXPECT_EQ((*outcome)["frame"], 1);  // player 1 was to move and gave up
  const auto lines = texts(dump("surrendered"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Player 2 Score : 0"), lines.end());
}

TEST_F(FrontendFlow, TheExitConfirmationEndsTheRunOnlyOnYes) {
  EXPECT_NE(find_entity(dump("quit?"), "confirmation_exit"), nullptr);
  EXPECT_EQ(find_entity(dump("stayed"), "confirmation_exit"), nullptr);
  EXPECT_NE(find_entity(dump("stayed"), "multiplayer"), nullptr);
  EXPECT_EQ(result.dumps.size(), annotated.dumps.size() - 1);
}

}  // namespace
