/*
 * Checks what a launch does: it sets the globals to their defaults, starts the music, reseeds the
 * generator and leaves the splash for the home screen after thirty frames. Tests call launch() and
 * read the state at once, or step frames to reach a later screen. The pictures prepared during the
 * splash are compared with those then drawn. The mapping from theme choices to picture ids is
 * tested apart, on a plain Globals with no world.
 */
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "frontend/register.h"
#include "frontend/theme.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

// The name is the one that set() and dump() know the value by. The expected value is a double so
// that one table serves every global.
struct Expected {
  const char* global;
  double value;
};

// Every value start-up sets, with the picture ids the theme mapping gives choices 1, 1, 1, 1.
const Expected kDefaults[] = {
    {"timer", 60},
    {"chip_mode", 1},
    {"operator_mode", 1},
    {"timerr", 60},
    {"achips1", 1},
    {"achips2", 1},
    {"chips1", 75},
    {"chips1_dama", 76},
    {"chips2", 82},
    {"chips2_dama", 83},
    {"aboard", 1},
    {"board", 3},
    {"asidebar", 1},
    {"sidebar", 1},
    {"snd", 1},
    {"music", 1},
    {"score1", 0},
    {"score2", 0},
    {"score3", 0},
    {"score4", 0},
    {"score5", 0},
    {"newscore", 0},
    {"chip_color1", 1},
    {"chip_color2", 0},
    {"dama_restrict_eat", 0},
    {"dama_eat", 0},
    {"tutorial_numbrel", 1},
    {"chip1_tuts", 75},
    {"chip1_dama_tuts", 76},
    {"chip2_tuts", 84},
    {"chip2a_tuts", 84},
    {"light1_tuts", 2},
    {"light2_tuts", 3},
    {"can_move", 1},
};

using Startup = FrontEnd;

TEST_F(Startup, SetsEveryDefaultWhateverTheValuesBefore) {
  // Each global first holds some other value it accepts.
  for (const Expected& e : kDefaults) {
    // Tries values until one differs from the default and is accepted, as set() may refuse some.
    // For timer, with default 60, the first one tried is 5. The comparison stands first, so the
    // default itself is never written.
    bool changed = false;
    for (const char* other : {"5", "2", "1", "0", "4", "77", "78"})
      if (std::stod(other) != e.value && world->globals()->set(*world, e.global, other)) {
        changed = true;
        break;
      }
    // A global still at its default would pass the check below even if launch() did not set it.
    ASSERT_TRUE(changed) << e.global;
  }
  launch();
  nlohmann::json dump;
  world->globals()->dump(dump);
  for (const Expected& e : kDefaults)
    EXPECT_EQ(dump.at(e.global).get<double>(), e.value) << e.global;
}

TEST_F(Startup, StartsTheMusicLoopingOnceForTheWholeRun) {
  launch();
  const auto started = world->take_sounds_started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].sound, "snd_bgmusic");
  EXPECT_TRUE(started[0].loop);
  // 31 frames go past the splash to the home screen, where home_play can be clicked. Its own sound
  // is allowed, but a second start of the music is not.
  run(31);
  click("home_play");
  for (const engine::SoundStarted& s : world->take_sounds_started())
    EXPECT_NE(s.sound, "snd_bgmusic");
}

TEST_F(Startup, ShowsHomeExactlyThirtyFramesAfterLaunch) {
  launch();
  // Checking frame 29 as well as frame 30 catches a change that comes too early as well as one
  // that comes too late.
  run(29);
  EXPECT_EQ(world->screen(), frontend::kStartScreen);
  run(1);
  EXPECT_EQ(world->screen(), "rm_home");
  EXPECT_EQ(world->frame(), 30);
}

// The art rasterised during the splash holds what the home screen and a match then draw, so a
// renamed or newly drawn picture cannot fall out of it unnoticed.
TEST_F(Startup, ArtAheadHoldsWhatHomeAndAMatchDraw) {
  std::set<std::string> drawn;
  // Gathers picture names from the last frame into one set over both screens. Text commands are
  // skipped, as they have no picture to name.
  const auto note_drawn = [&] {
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind != engine::DrawCommand::Kind::text)
        drawn.insert(world->pictures()[c.picture].name);
  };
  launch();
  run(31);
  ASSERT_EQ(world->screen(), "rm_home");
  note_drawn();
  world->queue_goto("rm_game");
  // The queued change of screen takes effect only as frames run, so the match must be given time
  // to draw before it is noted.
  run(2);
  note_drawn();
  const std::set<std::string> ahead(std::begin(frontend::kArtAhead), std::end(frontend::kArtAhead));
  // Checked in both directions: what is drawn must be in the list, and each name in the list must
  // be a picture that exists.
  for (const std::string& name : drawn) EXPECT_TRUE(ahead.count(name)) << name;
  for (const std::string& name : ahead) EXPECT_NE(world->picture(name), engine::kNoPicture) << name;
}

// With a fixed seed, reseeding from the clock is deterministic, so start-up's reseed shows.
TEST_F(Startup, ReseedsTheGeneratorFromTheClock) {
  world->random().fix_seed(7);
  launch();
  // Two references share the world's seed, and only one is reseeded. Matching the first shows that
  // launch() reseeded; differing from the second shows that reseeding changes the sequence at all.
  engine::Random reseeded, untouched;
  reseeded.fix_seed(7);
  reseeded.reseed_from_clock();
  untouched.fix_seed(7);
  std::vector<int> drawn, expected, unseeded;
  for (int i = 0; i < 8; ++i) {
    // The sequences match only if launch() draws no number after reseeding, since that would shift
    // every later one.
    drawn.push_back(world->random().range(1, 1000000));
    expected.push_back(reseeded.range(1, 1000000));
    unseeded.push_back(untouched.range(1, 1000000));
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_NE(drawn, unseeded);
}

// The first four numbers are the choices given to apply_theme, the other six the picture ids it
// must set.
struct ThemeCase {
  int p1_chip_set_choice, p2_chip_set_choice, board_choice, sidebar_choice;
  int p1_chip_picture, p1_crowned_picture, p2_chip_picture, p2_crowned_picture, board_picture,
      sidebar_picture;
};

// Ids start at 0; a choice outside the mapping leaves its ids at 0.
const ThemeCase kThemes[] = {
    {1, 1, 1, 1, 75, 76, 82, 83, 3, 1},
    {2, 3, 2, 2, 77, 78, 86, 87, 4, 2},
    {3, 2, 1, 2, 79, 80, 84, 85, 3, 2},
    {4, 0, 3, 0, 0, 0, 0, 0, 0, 0},
};

// Each chip set has two neighbouring ids, plain and crowned, and each side has its own range: set
// 2 gives 77 and 78 to the first side but 84 and 85 to the second.
TEST(ThemeMapping, TurnsChoicesIntoPictureIds) {
  for (const ThemeCase& c : kThemes) {
    // A new Globals for each row keeps ids from the row before from hiding a choice that maps to
    // nothing.
    common::Globals g;
    g.p1_chip_set_choice = c.p1_chip_set_choice;
    g.p2_chip_set_choice = c.p2_chip_set_choice;
    g.board_choice = c.board_choice;
    g.sidebar_choice = c.sidebar_choice;
    frontend::apply_theme(g);
    SCOPED_TRACE(testing::Message() << c.p1_chip_set_choice << c.p2_chip_set_choice
                                    << c.board_choice << c.sidebar_choice);
    EXPECT_EQ(g.p1_chip_picture, c.p1_chip_picture);
    EXPECT_EQ(g.p1_crowned_picture, c.p1_crowned_picture);
    EXPECT_EQ(g.p2_chip_picture, c.p2_chip_picture);
    EXPECT_EQ(g.p2_crowned_picture, c.p2_crowned_picture);
    EXPECT_EQ(g.board_picture, c.board_picture);
    EXPECT_EQ(g.sidebar_picture, c.sidebar_picture);
  }
}

}  // namespace
}  // namespace frontend_test
