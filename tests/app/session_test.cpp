#include "app/session.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // in the sanitizer's runtime
#else
#include <malloc.h>
#endif

#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/script.h"
#include "app/world.h"
#include "common/globals.h"

namespace {

// A window that a test drives: it can fail to open, and the player can close it.
class FakeWindow final : public platform::Platform {
 public:
  bool opens = true;
  long closed_at_poll = -1;         // never: told to stop, as by a signal
  long close_pressed_at_poll = -1;  // never: the window's close button
  std::function<void(long frame)> on_present;
  long polls = 0;

  engine::AudioSink* open_sound() override { return nullptr; }
  bool open_display(const engine::World&, std::string& error) override {
    if (!opens) error = "there is no display";
    return opens;
  }
  platform::WindowInput poll() override {
    platform::WindowInput input;
    input.quit = ++polls == closed_at_poll;
    input.close = polls == close_pressed_at_poll;
    return input;
  }
  void present(const engine::Canvas&) override {
    if (on_present) on_present(polls);
  }
};

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome run(platform::Platform& platform, const app::Options& options,
            const std::string& input = "") {
  auto world = app::make_world();
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome r;
  r.status = app::run_session(options, *world, platform, {in, out, err});
  r.out = out.str();
  r.err = err.str();
  return r;
}

app::Options scripted(const std::string& script) {
  app::Options o;
  o.script = script;
  return o;
}

TEST(SessionTest, AScriptedWindowRunClosedBeforeTheEndSaysSo) {
  FakeWindow window;
  window.closed_at_poll = 10;
  const Outcome r = run(window, scripted("-"), "wait 100\ndump\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "numbrel: stopped before the end of the script\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(window.polls, 10);
}

// In play, the close button asks first during a match, which stands frozen; off a match, and
// when the program is told to stop, the run ends at once.
TEST(SessionTest, ClosingTheWindowDuringAMatchAsksFirst) {
  struct Case {
    const char* screen;
    bool asks;
  };
  for (const Case& c : {Case{"rm_game2", true}, Case{"rm_menu", false}}) {
    SCOPED_TRACE(c.screen);
    auto world = app::make_world();
    FakeWindow window;
    window.close_pressed_at_poll = 5;
    int time_at_close = 0;
    bool asked = false, frozen = false;
    window.on_present = [&](long poll) {
      if (poll == 2) world->queue_goto(c.screen);
      if (poll == 4) time_at_close = common::globals(*world).single_turn_clock;
      if (poll == 200) {
        asked = world->count(world->type_named("confirmation_close")) == 1;
        frozen = world->count(world->type_named("game_null_bot")) == 0 &&
                 common::globals(*world).single_turn_clock == time_at_close;
        const engine::Entity* yes = world->first(world->type_named("yes_close"));
        if (!yes) return world->end_program();
        world->queue_press(yes->x, yes->y);
        world->queue_release(yes->x, yes->y);
      }
    };
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(app::run_session({}, *world, window, {in, out, err}), 0);
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(frozen, c.asks) << "the match's clock stood still while it asked";
    EXPECT_EQ(window.polls, c.asks ? 201 : 5);
  }
}

// Waiting for the next line of a pipe, the window is still drawn and its events answered:
// closing it, or a signal, stops the run at once, however long the line takes to come.
TEST(SessionTest, AWindowWaitingForAScriptLineStillAnswersItsEvents) {
  for (const bool by_close_button : {false, true}) {
    SCOPED_TRACE(by_close_button ? "close button" : "told to stop");
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ASSERT_EQ(write(pipe_ends[1], "wait 2\n", 7), 7);  // and nothing more, for now
    FakeWindow window;
    (by_close_button ? window.close_pressed_at_poll : window.closed_at_poll) = 50;
    long presents = 0;
    window.on_present = [&](long) { ++presents; };
    auto world = app::make_world();
    std::istringstream unused;
    std::ostringstream out, err;
    const int status =
        app::run_session(scripted("-"), *world, window, {unused, out, err, pipe_ends[0]});
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "numbrel: stopped before the end of the script\n");
    EXPECT_EQ(window.polls, 50);
    EXPECT_EQ(world->frame(), 2) << "frames run only on wait";
    EXPECT_GE(presents, 48);
  }
}

TEST(SessionTest, RunsThatEndAsTheyShouldExitWithZero) {
  FakeWindow finished;
  finished.closed_at_poll = 10;
  EXPECT_EQ(run(finished, scripted("-"), "wait 3\nquit\nwait 100\n").status, 0);
  EXPECT_EQ(finished.polls, 3);
  FakeWindow played;  // the player closing the window ends the game as it should
  played.closed_at_poll = 20;
  const Outcome r = run(played, app::Options{});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(played.polls, 20);
}

// Only a script's dump lists the sounds started; a player's game keeps none of them.
TEST(SessionTest, APlayersGameKeepsNoListOfSoundsStarted) {
  FakeWindow window;
  window.closed_at_poll = 5;
  auto world = app::make_world();
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(app::run_session(app::Options{}, *world, window, {in, out, err}), 0) << err.str();
  EXPECT_TRUE(world->take_sounds_started().empty());  // not even the music of frame 0
}

TEST(SessionTest, SurroundingsThatFailAreReportedInOneLine) {
  const std::string folder = testing::TempDir();
  FakeWindow no_display;
  no_display.opens = false;
  app::Options recording;
  recording.record = "/dev/full";
  platform::HeadlessPlatform headless;
  const struct {
    platform::Platform& platform;
    app::Options options;
    int status;
    std::string error;
  } cases[] = {
      {no_display, {}, 1, "numbrel: cannot open a window: there is no display\n"},
      {no_display, scripted("-"), 1, "numbrel: cannot open a window: there is no display\n"},
      {headless, scripted(folder), 2, "numbrel: cannot read the script '" + folder + "'\n"},
      {headless, recording, 1, "numbrel: cannot write '/dev/full'\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = run(c.platform, c.options, "wait 1\n");
    EXPECT_EQ(r.status, c.status) << c.error;
    EXPECT_EQ(r.err, c.error);
  }
}

// Bytes the program holds on the heap now.
std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Every press of the turn-time arrow starts a sound; without a dump nothing may pile up.
TEST(SessionTest, ALongHeadlessRunWithoutDumpsKeepsItsMemoryFlat) {
  constexpr int kClicks = 100'000;
  std::string script = "goto rm_customize\nwait 2\n";
  for (int i = 0; i < kClicks; ++i) script += "click 555 298\n";
  script += "dump\n";
  FakeWindow window;  // a window nobody touches, which notes the memory in use as it runs
  std::size_t early = 0, late = 0;
  window.on_present = [&](long frame) {
    if (frame == 20'000) early = heap_in_use();
    if (frame == 2 * kClicks) late = heap_in_use();
  };
  const Outcome r = run(window, scripted("-"), script);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GT(early, 0u);
  EXPECT_LT(static_cast<double>(late) - static_cast<double>(early), 64 * 1024)
      << "bytes grown over " << 2 * kClicks - 20'000 << " frames";
  const auto dump = nlohmann::json::parse(r.out);
  EXPECT_EQ(dump["sounds"].size(), app::ScriptRunner::kMaxSoundsKept);  // the latest only
  EXPECT_EQ(dump["sounds"].back()["sound"], "snd_button");
}

}  // namespace
