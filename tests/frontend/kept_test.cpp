/*
 * Checks what the game keeps between runs: settings and scores written to files, read back at the
 * next start, refused when damaged and deleted when Remember is switched off. A temporary folder
 * and one store over it last for a whole test, while restart() swaps in a new world, so values
 * that cross a restart come through the files. Messages about those files collect in a string
 * stream that tests compare word for word. The language is the exception: it belongs to the
 * process, so tests set it back by hand before a restart whose effect on it they check.
 */
#include "frontend/kept.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/language.h"
#include "engine/text.h"
#include "tests/frontend/fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using storage::Place;

// Runs of the game one after another over one folder of kept files, as restarts are.
class Kept : public frontend_test::FrontEnd {
 protected:
  // This runs before FrontEnd's destructor, which then puts back the language the test started in.
  ~Kept() override { common::use_language("en"); }
  // A new run, started and one frame on.
  engine::World& restart() {
    world = app::make_world();
    // Set before start(), so the run has its store during start-up. The pointer is borrowed: the
    // fixture owns the store, and it outlives each world that restart() replaces.
    common::globals(*world).store = store.get();
    world->start(frontend::kStartScreen);
    world->step();
    return *world;
  }
  void set(std::string_view name, std::string_view value) {
    // Goes by the global's text name and parses the value, so fractions such as "25/2" can be
    // given. A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(world->globals()->set(*world, name, value)) << name;
  }
  void put(const char* place, const char* file, const std::string& text) {
    // A run that has kept nothing leaves no folder to write into, so it is made here. The file is
    // replaced whole, in binary so that line ends stay as given, and is closed at the end of the
    // statement, before a restart can read it.
    std::filesystem::create_directories(root / place);
    std::ofstream(root / place / file, std::ios::binary) << text;
  }
  // A bad file in place: the next run says so in one line.
  void expect_refused(const char* place, const char* file, const std::string& text,
                      const std::string& why) {
    // The stream collects over the whole test; without clearing it, the exact comparison below
    // would fail from the second bad file on.
    said.str("");
    put(place, file, text);
    restart();
    EXPECT_EQ(said.str(), "numbrel: " + (root / place / file).string() + " is refused: " + why +
                              "; using the defaults\n")
        << text;
  }
  int music_started() {
    int n = 0;
    for (const engine::SoundStarted& s : world->take_sounds_started())
      n += s.sound == "snd_bgmusic";
    return n;
  }

  // Declaration order matters from here on: root is taken from folder, and store is built from
  // root and said. Destruction runs the other way, so the store goes before the stream it reports
  // to.
  testing_support::TempFolder folder;
  const std::filesystem::path root = folder.path();
  std::ostringstream said;
  std::unique_ptr<storage::Store> store =
      std::make_unique<storage::Store>(storage::Folders{root / "config", root / "data"}, said);
};

struct KeptValue {
  const char* name;
  const char* value;
};
// Values are in the text form that set() takes. "remember" is not among them, because each test
// decides for itself whether keeping is on.
constexpr KeptValue kKeptValues[] = {
    {"snd", "0"},           {"music", "0"},      {"achips1", "3"},    {"achips2", "2"},
    {"aboard", "2"},        {"asidebar", "2"},   {"timer", "25"},     {"chip_mode", "2"},
    {"operator_mode", "2"}, {"difficulty", "4"}, {"dama_level", "1"}, {"score1", "25/2"},
    {"score2", "7"},
};

TEST_F(Kept, EveryKeptValueSurvivesARestart) {
  restart();
  set("remember", "1");
  for (const KeptValue& v : kKeptValues) set(v.name, v.value);
  globals().top_five_level[0] = 4;
  globals().top_five_date[0] = "2026-12-31";
  globals().language_choice = "de";
  globals().window = {1024, 600, true};
  // Gives the run a step in which to write the changes before restart() discards it.
  world->step();
  // Otherwise a "de" left over in the process could satisfy the language check below without the
  // kept choice having been read.
  common::use_language("en");
  restart();
  nlohmann::json dumped;
  world->globals()->dump(dumped);
  EXPECT_EQ(dumped["remember"], 1);
  for (const KeptValue& v : kKeptValues) {
    std::string error;
    // Setting the value on a copy and dumping that gives the form a dump uses for it, so text such
    // as "25/2" is never compared directly with a dumped value.
    common::Globals expected = globals();
    ASSERT_TRUE(expected.set(*world, v.name, v.value));
    nlohmann::json wanted;
    expected.dump(wanted);
    EXPECT_EQ(dumped[v.name], wanted[v.name]) << v.name;
  }
  EXPECT_EQ(globals().top_five_level[0], 4);
  EXPECT_EQ(globals().top_five_date[0], "2026-12-31");
  // Only the first entry was given a date, so the second must come back empty and not as a copy of
  // its neighbour.
  EXPECT_EQ(globals().top_five_date[1], "");
  EXPECT_EQ(globals().language_choice, "de");
  EXPECT_EQ(engine::language(), "de");
  EXPECT_EQ(globals().window, (common::Globals::WindowPlace{1024, 600, true}));
  // The choices are in effect, and the music kept off is not started.
  EXPECT_EQ(globals().p1_chip_picture, 79);
  EXPECT_EQ(globals().board_picture, 4);
  EXPECT_EQ(music_started(), 0);
  EXPECT_EQ(said.str(), "");
}

TEST_F(Kept, WithRememberOffNothingIsReadOrWritten) {
  restart();
  for (const KeptValue& v : kKeptValues) set(v.name, v.value);
  // Several steps, so that a write made some frames after a change would be caught too.
  for (int i = 0; i < 10; ++i) world->step();
  EXPECT_FALSE(std::filesystem::exists(root / "config"));
  EXPECT_FALSE(std::filesystem::exists(root / "data"));
  // Scores left without the settings that say Remember is on are not read.
  put("data", "scores", frontend::top_five_text(*world));
  restart();
  EXPECT_EQ(globals().score1, 0);
  // The scores file was well formed, so it must be passed over in silence; a refusal would also
  // leave score1 at 0 but would say so here.
  EXPECT_EQ(said.str(), "");
}

// The Language button's choice is kept and wins over the run's language at the next start,
// unless the command line named one.
TEST_F(Kept, TheLanguageChosenIsKeptUnlessTheCommandLineNamesOne) {
  restart();
  set("remember", "1");
  world->queue_goto("rm_settings");
  // The first of these frames carries out the goto; the rest let the button begin to take presses.
  run(common::kAnswerGuardFrames);
  click("language");
  EXPECT_EQ(engine::language(), "de");
  common::use_language("en");
  restart();
  EXPECT_EQ(engine::language(), "de");

  common::use_language("es");
  // Done by hand and not with restart(), because language_given has to be set after the world is
  // made and before it starts.
  world = app::make_world();
  common::globals(*world).store = store.get();
  common::globals(*world).language_given = true;
  world->start(frontend::kStartScreen);
  EXPECT_EQ(engine::language(), "es");
  EXPECT_EQ(globals().language_choice, "de") << "the kept choice stays for the next run";
}

// A run that changes nothing after start-up writes what it read, unchanged.
TEST_F(Kept, WhatIsWrittenIsWhatIsRead) {
  restart();
  set("remember", "1");
  set("score1", "3/7");
  world->step();
  // Read before the restart, since the next run may write the same files again. The score of 3/7
  // has no finite decimal form, so a rounded value would show up as a difference.
  std::ifstream settings(root / "config" / "settings"), scores(root / "data" / "scores");
  std::stringstream settings_text, scores_text;
  settings_text << settings.rdbuf();
  scores_text << scores.rdbuf();
  restart();
  EXPECT_EQ(frontend::settings_text(*world), settings_text.str());
  EXPECT_EQ(frontend::top_five_text(*world), scores_text.str());
}

// The text is a string of its own because the cut files are built at run time, while the reasons
// are literals.
struct BadFile {
  std::string text;
  const char* why;
};

// A good file cut short at every byte is as bad as any.
void with_every_cut(std::vector<BadFile>& cases, const std::string& good) {
  // Size 0 is left out because an empty file has its own message. The longest cut drops only the
  // final newline, so a file ending in "end" without it still counts as cut short.
  for (std::size_t size = 1; size < good.size(); ++size)
    cases.push_back({good.substr(0, size), "it is cut short"});
}

TEST_F(Kept, ABadSettingsFileIsOneLineAndTheDefaults) {
  // Never loaded whole in this test; only its cuts are.
  const std::string good =
      "numbrel settings 1\nremember 1\nsnd 0\nachips1 2\nlanguage de\nwindow 1024 600\n"
      "full_screen 1\nend\n";
  // Apart from the empty one and the JSON one, the files listed here open with the right heading,
  // so it is a later line that gets them refused. Several hold a good "remember 1" ahead of the
  // bad line.
  std::vector<BadFile> cases = {
      {"", "it is empty"},
      {"numbrel settings 1\nremember 1\nsnd 2\nend\n", "'snd' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nsnd on\nend\n", "'snd' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\ntimer 99999999999999999999\nend\n",
       "'timer' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\ntimer -5\nend\n", "'timer' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\np1_score 5\nend\n", "'p1_score' is not a setting it keeps"},
      {"numbrel settings 1\nsnd 0\nsnd 1\nend\n", "'snd' is given twice"},
      {"numbrel settings 1\nremember [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\nend\n",
       "'remember' has a value it cannot hold"},
      {"{\"remember\": 1, \"snd\": 0}\n", "it is not a numbrel settings file of this version"},
      {"numbrel settings 1\nremember 1\nlanguage xx\nend\n",
       "'language' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nlanguage de\nlanguage es\nend\n",
       "'language' is given twice"},
      {"numbrel settings 1\nremember 1\nwindow 1024\nend\n", "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nwindow 399 480\nend\n",
       "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nwindow 800 16385\nend\n",
       "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nwindow -800 480\nend\n",
       "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nwindow 800 480 1\nend\n",
       "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nwindow 99999999999999999999 480\nend\n",
       "'window' has a value it cannot hold"},
      {"numbrel settings 1\nremember 1\nfull_screen yes\nend\n",
       "'full_screen' has a value it cannot hold"},
  };
  with_every_cut(cases, good);
  for (const BadFile& c : cases) {
    expect_refused("config", "settings", c.text, c.why);
    // Nothing read before the bad line may stick: the file with "snd 2" turns Remember on first,
    // yet it must end up off like the rest of the defaults.
    EXPECT_EQ(globals().remember, 0);
    EXPECT_EQ(globals().sound_on, 1);
    EXPECT_EQ(globals().p1_chip_set_choice, 1);
    // Music is on by default, so a refused file must still let it start, once.
    EXPECT_EQ(music_started(), 1);
    EXPECT_EQ(globals().language_choice, "");
    EXPECT_EQ(globals().window, common::Globals::WindowPlace{});
    // Some of the cuts contain the whole "language de" line, and that must not switch the process
    // either.
    EXPECT_EQ(engine::language(), "en");
  }
}

TEST_F(Kept, ABadTopFiveFileIsOneLineAndAnEmptyList) {
  // Scores are read only with Remember on, so a good settings file has to be in place before the
  // first restart.
  put("config", "settings", "numbrel settings 1\nremember 1\nend\n");
  const std::string good = "numbrel scores 1\nentry 12 4 2027-01-01\nentry 5/3 0 -\nend\n";
  // The wording tells two faults apart: a line with a part missing is "an entry", while one with
  // all three parts but a bad one among them is given its number, as "entry 1" for level 5, 7/0 or
  // the date 2027-1-01.
  std::vector<BadFile> cases = {
      {"numbrel scores 1\nentry 12 4\nend\n", "an entry is not a score, a level and a date"},
      {"numbrel scores 1\nentry 12 5 -\nend\n", "entry 1 is not a score, a level and a date"},
      {"numbrel scores 1\nentry 1e300 1 -\nend\n", "entry 1 is not a score, a level and a date"},
      {"numbrel scores 1\nentry 7/0 1 -\nend\n", "entry 1 is not a score, a level and a date"},
      {"numbrel scores 1\nentry 1 1 2027-1-01\nend\n",
       "entry 1 is not a score, a level and a date"},
      {"numbrel scores 1\nscore 1 1 -\nend\n", "'score' is not an entry"},
      {"numbrel scores 1\nentry 1 1 -\nentry 1 1 -\nentry 1 1 -\nentry 1 1 -\nentry 1 1 -\n"
       "entry 1 1 -\nend\n",
       "it has more than 5 lines"},
  };
  with_every_cut(cases, good);
  for (const BadFile& c : cases) {
    said.str("");
    put("data", "scores", c.text);
    restart();
    EXPECT_EQ(said.str(), "numbrel: " + (root / "data" / "scores").string() +
                              " is refused: " + c.why + "; using the defaults\n")
        << c.text;
    // A refused scores file costs only the scores; the settings read beside it stay in effect.
    EXPECT_EQ(globals().remember, 1);
    EXPECT_EQ(globals().score1, 0);
  }
  // The same text uncut is accepted, which shows that the cuts above were refused for being cut.
  // Its second entry also covers a fraction and "-" in place of a date.
  put("data", "scores", good);
  restart();
  EXPECT_EQ(globals().score1, 12);
  EXPECT_EQ(globals().score2, engine::Fraction(5, 3));
  EXPECT_EQ(globals().top_five_level[0], 4);
}

// The switch, from a fresh settings screen.
class RememberSwitch : public Kept {
 protected:
  // The base class and its store are complete by the time this body runs, so a run can be started
  // here. Each test then begins on the settings screen with buttons that take presses and nothing
  // kept.
  RememberSwitch() {
    restart();
    world->queue_goto("rm_settings");
    run(common::kAnswerGuardFrames);
  }
  // True if either file exists, so a false result proves that both are gone while a true one does
  // not prove that both are there.
  bool kept_files() const {
    return std::filesystem::exists(root / "config" / "settings") ||
           std::filesystem::exists(root / "data" / "scores");
  }
};

TEST_F(RememberSwitch, IsOffAtFirstAndOnKeepsAtOnce) {
  // Frame 1 is the switch's off picture and frame 0 its on picture.
  EXPECT_EQ(entity("remember").frame, 1);
  EXPECT_EQ(globals().remember, 0);
  click("remember");
  EXPECT_EQ(entity("remember").frame, 0);
  EXPECT_EQ(globals().remember, 1);
  // No extra step after the click: its own two frames must be enough for both files to be written.
  EXPECT_TRUE(std::filesystem::exists(root / "config" / "settings"));
  EXPECT_TRUE(std::filesystem::exists(root / "data" / "scores"));
  click("snd");
  restart();
  EXPECT_EQ(globals().sound_on, 0);
}

TEST_F(RememberSwitch, OffAsksFirstAndYesDeletesWhatWasKept) {
  click("remember");
  // Called for its effect: it takes the sounds so far, so the count after the next click covers
  // that click alone.
  clicks_heard();
  click("remember");
  EXPECT_EQ(clicks_heard(), 1);
  EXPECT_EQ(globals().remember, 1);
  ASSERT_EQ(world->count(world->type_named("confirmation_forget")), 1);
  // The question freezes the screen under it.
  for (engine::TypeName type : frontend::kSettingsScreenButtons)
    EXPECT_EQ(world->count(type), 0) << type.name();
  answer("no_forget");
  EXPECT_EQ(globals().remember, 1);
  EXPECT_EQ(entity("remember").frame, 0);
  EXPECT_TRUE(kept_files());
  // A kept match is put in place by hand, as a file and as a global, so that Yes has both to
  // clear. Its text need not be a real match, as no run reads it before it is deleted.
  put("data", "match", "a kept match");
  globals().kept_match = "a kept match";

  run(common::kAnswerGuardFrames);
  click("remember");
  answer("yes_forget");
  run(1);
  EXPECT_EQ(world->screen(), "rm_settings");
  EXPECT_EQ(globals().remember, 0);
  EXPECT_EQ(entity("remember").frame, 1);
  EXPECT_FALSE(kept_files());
  EXPECT_FALSE(std::filesystem::exists(root / "data" / "match"));
  EXPECT_TRUE(globals().kept_match.empty());
  // With Remember off, a changed setting must not bring the files back, which is why the next run
  // has the sound on again.
  click("snd");
  run(10);
  EXPECT_FALSE(kept_files());
  restart();
  EXPECT_EQ(globals().sound_on, 1);
}

TEST_F(Kept, TheTopFiveShowsEachWonEntrysLevelAndDay) {
  restart();
  set("score1", "30");
  set("score2", "25/2");
  globals().top_five_level = {4, 1, 0, 0, 0};
  globals().top_five_date = {"2026-12-31", "2027-01-01", "", "", ""};
  world->queue_goto("rm_menu");
  run(common::kAnswerGuardFrames);
  click("leaderboards");
  // Compares the screen's texts whole and in drawing order. A whole score such as 30 has no
  // decimals while 25/2 shows as 12.50; the captions come after the five scores, and entries
  // without a level and date get none.
  std::vector<std::string> shown;
  for (const engine::DrawCommand& c : texts()) shown.push_back(c.text);
  const std::vector<std::string> expected = {"#1 ] 30",         "#2 ] 12.50", "#3 ] 0",
                                             "#4 ] 0",          "#5 ] 0",     "Expert, 2026-12-31",
                                             "Easy, 2027-01-01"};
  EXPECT_EQ(shown, expected);
}

}  // namespace
