// Games as files through the program's own paths: exported from a match's pause menu or its
// review, and opened again from the command line into the review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/session.h"
#include "app/world.h"
#include "platform/platform.h"
#include "tests/support/session.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::active_of_type;
using testing_support::ScriptSession;
using testing_support::TempFolder;

constexpr const char* kPauseAt = "770 28";
constexpr const char* kPauseExportAt = "518 108";
constexpr const char* kReviewAt = "400 350";

std::string click_square(const json& at) {
  const int column = at[0], row = at[1];
  return "click " + std::to_string(35 + 50 * column) + " " + std::to_string(25 + 50 * (9 - row)) +
         "\n";
}

bool result_shows(const json& dump) { return !active_of_type(dump, "result").empty(); }

// Waits until the side to move may press a step or the match is over.
json settle(ScriptSession& session) {
  for (int tries = 0; tries < 200; ++tries) {
    const json dump = session.dump();
    if (result_shows(dump) || !session.moves()["moves"].empty()) return dump;
    session.run("wait 10");
  }
  return session.dump();
}

// Presses one of the steps the side to move may press now, chosen by `random`: the chip, then
// its light (a series under way has its lights up already), or the end-turn button.
void play_a_step(ScriptSession& session, std::mt19937& random) {
  const json moves = session.moves()["moves"];
  if (moves.empty()) return;
  const json& step = moves[random() % moves.size()];
  // The end-turn button shows a frame after the series may be ended.
  for (int tries = 0; step.contains("end_turn") && tries < 10; ++tries) {
    const json dump = session.dump();
    for (const json& e : dump["entities"])
      if (e["active"] == true && e["type"].get<std::string>().starts_with("end_turn"))
        return session.run(testing_support::click_on(e));
    session.run("wait 1");
  }
  if (step.contains("end_turn")) return;
  const bool in_series = !session.dump()["position"]["series_chip"].is_null();
  session.run((in_series ? "" : click_square(step["from"])) + click_square(step["to"]));
}

std::string text_of(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> games_in(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> games;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "games", ignored))
    games.push_back(entry.path());
  return games;
}

bool a_text_starts(const json& dump, const std::string& start) {
  for (const json& t : dump["texts"])
    if (t["text"].get<std::string>().starts_with(start)) return true;
  return false;
}

struct MatchKind {
  const char* what;
  const char* enter;   // script lines from the start-up to the match
  const char* screen;  // the screen its file opens on
  const char* review_export_at;
  const char* file_end;
};

const MatchKind kKinds[] = {
    {"two-player numbered", "goto rm_game\n", "rm_game", "752 72", "_numbered.pdn"},
    {"numbered against the computer", "set difficulty 2\ngoto rm_game2\n", "rm_game2", "752 72",
     "_numbered.pdn"},
    {"two-player classic", "goto rm_dama_game1\n", "rm_dama_game1", "124 195", "_classic.pdn"},
    {"classic against the computer", "set dama_level 1\ngoto rm_dama_game2\n", "rm_dama_game2",
     "124 195", "_classic.pdn"},
};

// Seeded matches of every kind, some exported from the pause menu in the middle, some
// surrendered and exported from their review, then opened again: the same position, the same
// number of turns, and a file that writes out again to the same text.
TEST(GameFiles, MatchesExportedAndOpenedAgainAreTheSameGames) {
  int from_review = 0, from_pause = 0;
  for (int game = 0; game < 20; ++game) {
    const MatchKind& kind = kKinds[game % 4];
    const bool surrendered = game % 8 == 0 || game % 8 == 2;  // two-player matches only
    SCOPED_TRACE(std::string(kind.what) + ", game " + std::to_string(game));
    std::mt19937 random(static_cast<unsigned>(7000 + game));
    TempFolder played_in, opened_in;
    ScriptSession played(static_cast<unsigned long long>(game), played_in.path());
    played.run(std::string("wait 31\n") + kind.enter + "wait 40");
    json end = settle(played);
    for (int steps = 5 + static_cast<int>(random() % 60); steps > 0 && !result_shows(end);
         --steps) {
      play_a_step(played, random);
      end = settle(played);
    }
    // At a turn's start, so that the whole match is in the file.
    for (int extra = 0;
         extra < 50 && !result_shows(end) && !end["position"]["series_chip"].is_null(); ++extra) {
      play_a_step(played, random);
      end = settle(played);
    }
    if (!result_shows(end) && surrendered)
      played.run(std::string("click ") + kPauseAt + "\nwait 14\nclick 400 250\nwait 14\n" +
                 "click 400 225\nwait 14");
    end = played.dump();
    ++(result_shows(end) ? from_review : from_pause);
    if (result_shows(end))
      played.run(std::string("wait 14\nclick ") + kReviewAt + "\nwait 14\nclick " +
                 kind.review_export_at + "\nwait 2");
    else
      played.run(std::string("click ") + kPauseAt + "\nwait 14\nclick " + kPauseExportAt +
                 "\nwait 2");
    const json exported = played.dump();
    EXPECT_TRUE(a_text_starts(exported, "Saved as ")) << exported["texts"].dump();
    const std::vector<std::filesystem::path> files = games_in(played_in.path());
    ASSERT_EQ(files.size(), 1u) << played.errors();
    EXPECT_TRUE(files[0].filename().string().ends_with(kind.file_end)) << files[0];

    ScriptSession opened(1, opened_in.path(), files[0].string());
    opened.run("wait 40");
    const json review = opened.dump();
    EXPECT_EQ(opened.errors(), "");
    EXPECT_EQ(review["screen"], kind.screen);
    EXPECT_EQ(review["position"], end["position"]);
    const auto reviews = active_of_type(review, "review_null");
    ASSERT_EQ(reviews.size(), 1u);
    if (const auto shown = active_of_type(exported, "review_null"); !shown.empty()) {
      EXPECT_EQ(reviews[0]["fields"]["turns"], shown[0]["fields"]["turns"]);
    }
    opened.run(std::string("click ") + kind.review_export_at + "\nwait 2");
    const std::vector<std::filesystem::path> again = games_in(opened_in.path());
    ASSERT_EQ(again.size(), 1u) << opened.errors();
    EXPECT_EQ(text_of(again[0]), text_of(files[0]));
  }
  EXPECT_GT(from_review, 0);
  EXPECT_GT(from_pause, 0);
}

TEST(GameFiles, ReviewingAFileLeadsBackToTheMainMenu) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "game.pdn";
  std::ofstream(file) << "[GameType \"23\"]\n1. 22-18 11-15 2. 18-14 *\n";
  ScriptSession opened(1, folder.path(), file.string());
  opened.run("wait 40\nkey End");
  EXPECT_EQ(active_of_type(opened.dump(), "review_null")[0]["fields"]["turns"], 3);
  opened.run("click 770 28\nwait 2");
  EXPECT_EQ(opened.dump()["screen"], "rm_menu");
}

// Nowhere to write, or a folder that cannot be written: one note, and the match goes on.
TEST(GameFiles, AnExportThatCannotBeWrittenIsANoteAndPlayGoesOn) {
  TempFolder folder;
  std::ofstream(folder.path() / "games") << "a file where the folder should be";
  ScriptSession unwritable(1, folder.path());
  ScriptSession nowhere(1);
  const struct {
    const char* what;
    ScriptSession& session;
    const char* says;
  } kCases[] = {
      {"unwritable", unwritable, "The game could not be saved: Not a directory"},
      {"no folder", nowhere, "There is no folder to save games in"},
  };
  for (const auto& c : kCases) {
    c.session.run(std::string("wait 31\ngoto rm_game\nwait 40\nclick ") + kPauseAt +
                  "\nwait 14\nclick " + kPauseExportAt + "\nwait 2");
    EXPECT_TRUE(a_text_starts(c.session.dump(), c.says)) << c.what;
    c.session.run("click 400 175\nwait 2");  // resume
    const json after = c.session.dump();
    EXPECT_EQ(after["globals"]["paused"], 0) << c.what;
    EXPECT_FALSE(a_text_starts(after, c.says)) << c.what << ": the note goes with the menu";
    EXPECT_FALSE(c.session.moves()["moves"].empty()) << c.what;
  }
}

// Each export is a file of its own.
TEST(GameFiles, ExportsNeverReplaceEachOther) {
  TempFolder folder;
  ScriptSession session(1, folder.path());
  session.run(std::string("wait 31\ngoto rm_dama_game1\nwait 40\nclick ") + kPauseAt + "\nwait 14");
  for (int i = 0; i < 3; ++i) session.run(std::string("click ") + kPauseExportAt + "\nwait 2");
  EXPECT_EQ(games_in(folder.path()).size(), 3u);
}

// Clicks the one button of that type on the screen.
void click_button(ScriptSession& session, const std::string& type) {
  const auto buttons = active_of_type(session.dump(), type);
  ASSERT_EQ(buttons.size(), 1u) << type;
  session.run(testing_support::click_on(buttons[0]) + "wait 14");
}

// Forgetting what Remember kept leaves the exported games alone.
TEST(GameFiles, ForgettingTheKeptFilesLeavesTheGames) {
  TempFolder folder;
  ScriptSession session(1, folder.path());
  session.run(std::string("wait 31\ngoto rm_game\nwait 40\nclick ") + kPauseAt +
              "\nwait 14\nclick " + kPauseExportAt + "\nwait 2\ngoto rm_settings\nwait 14");
  click_button(session, "remember");
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "settings"));
  click_button(session, "remember");
  click_button(session, "yes_forget");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings"));
  EXPECT_EQ(games_in(folder.path()).size(), 1u);
}

struct CommandLineRun {
  int status = 0;
  std::string err;
  json dump;
};

// The program as `numbrel --headless --script - FILE` runs it, its script waiting for the
// start-up to end.
CommandLineRun run_with_game_file(const std::string& file) {
  app::Options options;
  options.headless = true;
  options.script = "-";
  options.game_file = file;
  auto world = app::make_world();
  platform::HeadlessPlatform platform;
  std::istringstream in("wait 40\ndump\n");
  std::ostringstream out, err;
  CommandLineRun run;
  run.status = app::run_session(options, *world, platform, {in, out, err});
  run.err = err.str();
  if (!out.str().empty()) run.dump = json::parse(out.str());
  return run;
}

TEST(GameFiles, ABadFileOnTheCommandLineIsOneLineAndTheMainMenu) {
  TempFolder folder;
  const std::filesystem::path f = folder.path();
  const std::string good = "[GameType \"23\"]\n1. 22-18 11-15 2. 18-14 *\n";
  std::ofstream(f / "empty.pdn");
  std::ofstream(f / "cut.pdn") << good.substr(0, good.size() - 3);
  std::ofstream(f / "hostile.pdn") << "[GameType \"23\"]\n1. 22-18\x1b[2J\x07 *\n";
  std::filesystem::create_directory(f / "folder.pdn");
  const struct {
    std::string file, says;
  } kCases[] = {
      {(f / "missing.pdn").string(), "there is no such file"},
      {(f / "folder.pdn").string(), "it is a folder"},
      {(f / "empty.pdn").string(), "holds no game"},
      {(f / "cut.pdn").string(), "no result"},
      {(f / "hostile.pdn").string(), "the move 22-18? is not"},
  };
  for (const auto& c : kCases) {
    const CommandLineRun run = run_with_game_file(c.file);
    EXPECT_EQ(run.status, 0) << c.file;
    EXPECT_EQ(run.dump["screen"], "rm_menu") << c.file;
    EXPECT_TRUE(run.err.starts_with("numbrel: " + c.file + ": ")) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  std::ofstream(f / "good.pdn") << good;
  const CommandLineRun run = run_with_game_file((f / "good.pdn").string());
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.dump["screen"], "rm_dama_game1");
  EXPECT_EQ(active_of_type(run.dump, "review_null").size(), 1u);
}

}  // namespace
