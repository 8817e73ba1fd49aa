// A match kept between runs: written, read back whole, and refused whole when anything in its
// file is wrong.
#include "match/kept_match.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/moves.h"
#include "app/world.h"
#include "board/board.h"
#include "frontend/names.h"
#include "frontend/register.h"
#include "match/controller.h"
#include "match/results.h"
#include "match/single_player.h"
#include "opponent/thinker.h"
#include "tests/support/match_world.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;

constexpr const char* kScreens[] = {"rm_game", "rm_game2", "rm_dama_game1", "rm_dama_game2"};

class KeptMatchTest : public testing_support::GameWorld {
 protected:
  void SetUp() override { opponent::set_expert_nodes(3000); }
  void TearDown() override { opponent::set_expert_nodes(opponent::kExpertLimits.nodes); }

  void enter_match(const char* screen, unsigned seed) {
    world->random().fix_seed(seed);
    random.seed(seed);
    g().difficulty = 1 + static_cast<int>(seed % 4);
    g().dama_level = static_cast<int>(seed % 2);
    g().single_turn_clock = 60;
    enter(screen);
    run(common::kAnswerGuardFrames);
  }

  match::Controller* controller() { return match::current_controller(*world); }
  bool over() { return world->count(match::kResult) > 0; }

  void click_square(int column, int row) {
    const board::Square& square = board::square(*world, column, row);
    click(square.x, square.y);
  }

  // One frame of a seeded player: the next press or release of its clicks under way, or, when
  // none is, now and then a step of the side to move at random (its two clicks), and now and
  // then an undo at a turn's start, so that the history goes both ways.
  void maybe_play() {
    if (clicks.empty()) plan_clicks();
    if (!clicks.empty()) {
      const auto [x, y, press] = clicks.front();
      clicks.pop_front();
      if (press)
        world->queue_press(x, y);
      else
        world->queue_release(x, y);
    }
    run(1);
  }

  void plan_clicks() {
    const json moves = app::moves_json(*world)["moves"];
    if (moves.empty() || random() % 3 != 0) return;
    match::Controller& c = *controller();
    if (g().touch_move == 0 && c.history().can_undo() && random() % 6 == 0) {
      if (const engine::Entity* undo = world->first(match::kUndo))
        return plan_click(undo->x, undo->y);
    }
    const json& step = moves[random() % moves.size()];
    if (step.contains("end_turn")) {
      const engine::Entity* button = world->first(*c.kind().end_turn);
      if (button) plan_click(button->x, button->y);
      return;
    }
    for (const char* end : {"from", "to"}) {
      const board::Square& square = board::square(*world, step[end][0], step[end][1]);
      plan_click(square.x, square.y);
    }
  }
  void plan_click(double x, double y) {
    clicks.push_back({x, y, true});
    clicks.push_back({x, y, false});
  }

  struct Click {
    double x, y;
    bool press;
  };
  std::deque<Click> clicks;

  // Plays about `frames` frames at random, stopping early when the match is decided.
  void play_for(int frames) {
    for (int i = 0; i < frames && !controller()->decided(); ++i) maybe_play();
  }

  // Waits for a turn's start with something to undo, and undoes, so there is a turn to redo.
  void undo_at_next_turn() {
    for (int i = 0; i < 2000 && !controller()->decided(); ++i) {
      const engine::Entity* undo = world->first(match::kUndo);
      if (undo && g().touch_move == 0 && controller()->history().can_undo() &&
          !app::moves_json(*world)["moves"].empty()) {
        click(undo->x, undo->y);
        EXPECT_TRUE(controller()->history().can_redo());
        return;
      }
      run(1);
    }
  }

  std::string kept_text() {
    const std::optional<match::KeptMatch> kept = match::keep_of(*world);
    EXPECT_TRUE(kept);
    return kept ? match::kept_match_text(*kept) : "";
  }

  std::mt19937 random;
};

TEST_F(KeptMatchTest, WhatIsWrittenReadsBackTheSameAtSeededMoments) {
  for (unsigned seed = 1; seed <= 8; ++seed)
    for (const char* screen : kScreens) {
      enter_match(screen, seed);
      play_for(static_cast<int>(200 + random() % 1500));
      if (seed % 2 == 0) undo_at_next_turn();
      if (controller()->decided()) continue;
      const std::optional<match::KeptMatch> kept = match::keep_of(*world);
      ASSERT_TRUE(kept) << screen << " seed " << seed;
      EXPECT_EQ(kept->screen, screen);
      std::string error;
      const std::optional<match::KeptMatch> read =
          match::read_kept_match(*world, match::kept_match_text(*kept), error);
      ASSERT_TRUE(read) << screen << " seed " << seed << ": " << error;
      EXPECT_EQ(*read, *kept) << screen << " seed " << seed;
    }
}

TEST_F(KeptMatchTest, NothingIsKeptOffAMatchOrOnceItIsDecided) {
  enter("rm_menu");
  EXPECT_FALSE(match::keep_of(*world));
  enter_match("rm_game", 3);
  ASSERT_TRUE(match::keep_of(*world));
  controller()->end_next_frame(board::Outcome::draw);
  EXPECT_FALSE(match::keep_of(*world));
  run(2);
  EXPECT_FALSE(match::keep_of(*world));
}

// The lines of a good file, to be spoiled one at a time.
class BadKeptMatch : public KeptMatchTest {
 protected:
  void SetUp() override {
    KeptMatchTest::SetUp();
    enter_match("rm_game", 5);
    play_for(900);
    ASSERT_FALSE(controller()->decided());
    good = kept_text();
    ASSERT_FALSE(good.empty());
  }

  // The good file with the `nth` line named `name` given `value` instead.
  std::string with(std::string_view name, std::string_view value, int nth = 0) const {
    std::string text;
    size_t at = 0;
    while (at < good.size()) {
      const size_t end = good.find('\n', at);
      std::string line = good.substr(at, end - at);
      at = end + 1;
      if (line.starts_with(std::string(name) + " ") && nth-- == 0)
        line = std::string(name) + " " + std::string(value);
      text += line + '\n';
    }
    return text;
  }

  // The value of the first line named `name`.
  std::string value_of(std::string_view name) const {
    const size_t at = good.find("\n" + std::string(name) + " ");
    const size_t start = at + name.size() + 2;
    return good.substr(start, good.find('\n', start) - start);
  }

  std::string good;
};

TEST_F(BadKeptMatch, EveryCutOfAGoodFileIsRefused) {
  std::string error;
  ASSERT_TRUE(match::read_kept_match(*world, good, error)) << error;
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(match::read_kept_match(*world, good.substr(0, n), error)) << n;
    EXPECT_FALSE(error.empty()) << n;
  }
}

TEST_F(BadKeptMatch, EachSpoiledFileIsRefusedWithItsReason) {
  // A chip's token: its square, side and number as two hex digits each, then its crown.
  std::vector<std::string> chips;
  for (size_t at = 0; at < value_of("chips").size(); at += 8)
    chips.push_back(value_of("chips").substr(at, 7));
  const auto joined = [&](std::vector<std::string> tokens) {
    std::string text;
    for (const std::string& t : tokens) text += (text.empty() ? "" : " ") + t;
    return text;
  };
  std::vector<size_t> standing, first_side;
  for (size_t i = 0; i < chips.size(); ++i)
    if (!chips[i].starts_with("ff")) {
      standing.push_back(i);
      if (chips[i].substr(2, 2) == "01") first_side.push_back(i);
    }
  ASSERT_GE(standing.size(), 2u);
  ASSERT_FALSE(first_side.empty());
  const auto changed = [&](size_t i, size_t from, const std::string& part) {
    std::vector<std::string> tokens = chips;
    tokens[i].replace(from, part.size(), part);
    return with("chips", joined(tokens));
  };
  std::string light_square;
  for (int s = 0; s < 64 && light_square.empty(); ++s)
    if (board::square_number(static_cast<board::SquareIndex>(s)) == 0) {
      char hex[9];
      std::snprintf(hex, sizeof hex, "%02x", s);
      light_square = hex;
    }
  std::vector<std::string> thirteen = chips;
  thirteen.push_back("ff01010");
  // The first state line is the kept turn's: its side's chip made to be in a series.
  const std::string series_state = "0 0 1 " + std::to_string(first_side[0]) + " 0 0 0 0";
  struct Case {
    const char* what;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {"empty", "", "it is empty"},
      {"another kind of file", "numbrel settings 1\nend\n",
       "it is not a numbrel match file of this version"},
      {"a screen that is no match's", with("screen", "rm_menu"), "it names no match screen"},
      {"a classic screen for a numbered match", with("screen", "rm_dama_game1"),
       "its position is of another kind of match than its screen's"},
      {"another computer", with("screen", "rm_game2"),
       "its position is of another kind of match than its screen's"},
      {"a huge count of steps", with("played", "99999999999999999999999"),
       "'played' does not hold the numbers it should"},
      {"a negative clock", with("clocks", "-1 0 30"),
       "'clocks' does not hold the numbers it should"},
      {"a huge score", with("scores", "900000000000 0"),
       "its scores are not two scores a match can have"},
      {"a score of no number", with("scores", "1/0 0"),
       "its scores are not two scores a match can have"},
      {"two chips on one square", changed(standing[1], 0, chips[standing[0]].substr(0, 2)),
       "it has a chip no match can have"},
      {"a chip on a light square", changed(standing[0], 0, light_square),
       "it has a chip no match can have"},
      {"a chip numbered 13", changed(0, 4, "0d"), "it has a chip no match can have"},
      {"a thirteenth chip of a side", with("chips", joined(thirteen)),
       "it has a chip no match can have"},
      {"a chip of no side", changed(0, 2, "03"), "it has a chip no match can have"},
      {"a sign of no operator", with("signs", std::string(64, '7')),
       "its signs are not a sign for every square"},
      {"a step the rules do not allow", with("steps", "1b1b00", 1),
       "its record has a step the rules do not allow"},
      {"a log kept from nothing", with("log_keep", "5"),
       "'log_keep' does not hold the numbers it should"},
      {"a setting it does not keep", with("setting", "remember 1"),
       "'setting remember 1' is not a setting it keeps"},
      {"a picture of no chip set", with("setting", "chips1 3"),
       "'setting chips1 3' is not a setting it keeps"},
      {"fewer turns than it holds", with("turns", "0 0 0"), "it goes on after its last turn"},
      {"a turn start in a series", with("state", series_state),
       "a turn it keeps does not start a turn of a running match"},
      {"a control byte in the log", with("mover", "a\tb"), "it holds a control character"},
      {"bytes that are no text", with("mover", "\xC3\x28"),
       "'mover' is not a text it could have written"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(match::read_kept_match(*world, c.text, error)) << c.what;
    EXPECT_EQ(error, c.why) << c.what;
  }
}

// The same seeded match twice: once left at a seeded moment and resumed in a new run, once
// unbroken, replayed to the frame at which the turn under way began.
enum class Moment { any, series, computers_turn, banner };

class ResumeTest : public KeptMatchTest {
 protected:
  bool holds(Moment moment) {
    const match::Controller& c = *controller();
    switch (moment) {
      case Moment::any:
        return true;
      case Moment::series:
        return c.position().series_chip != board::kNoChip;
      case Moment::computers_turn:
        return c.side_to_play().computer;
      case Moment::banner:
        for (engine::TypeName banner : c.kind().banners)
          if (world->count(banner) > 0) return true;
        return false;
    }
    return false;
  }

  struct Left {
    std::string text;
    int turn_began = 0;  // frames played when the kept turn began
  };

  // Plays at random for about `frames` frames, noting when each turn begins.
  // Plays at random for about `frames` frames, then on to the first frame at which `moment`
  // holds, noting when each turn begins; the match as it is left then.
  Left play_and_leave(const char* screen, unsigned seed, int frames, Moment moment) {
    fresh_world();
    enter_match(screen, seed);
    Left left;
    std::optional<match::TurnStart> seen = controller()->turn_start();
    constexpr int kLongest = 2000;
    for (int i = 0; i < kLongest && !controller()->decided() && (i < frames || !holds(moment));
         ++i) {
      maybe_play();
      ++played;
      if (controller()->turn_start() != seen) {
        seen = controller()->turn_start();
        left.turn_began = played;
      }
    }
    if (controller()->decided() || !holds(moment)) return left;
    count_moment();
    left.text = kept_text();
    return left;
  }

  // The same match from its start to the frame the kept turn began, as the first run played it.
  void replay_to(const char* screen, unsigned seed, int frames) {
    fresh_world();
    played = 0;
    enter_match(screen, seed);
    for (; played < frames; ++played) maybe_play();
    clicks.clear();
  }

  // A new run that goes on from the kept match through Continue.
  void resume(const std::string& text) {
    fresh_world();
    enter("rm_menu");
    g().remember = 1;
    g().kept_match = text;
    match::continue_kept_match(*world);
    run(1);
  }

  // Plays on for a dozen steps, or to the end, or until no step has been played for a while,
  // choosing each step by the position alone, so that two runs of one position choose alike;
  // the position then.
  board::Position play_on() {
    constexpr int kStill = 600;  // frames
    constexpr long kSteps = 12;
    long steps = controller()->steps_played();
    const long last = steps + kSteps;
    for (int still = 0; still < kStill && !over() && steps < last;) {
      const json moves = app::moves_json(*world)["moves"];
      const board::Position& p = controller()->position();
      std::size_t h = p.to_move;
      for (int c = 0; c < p.chip_count; ++c) h = h * 131 + p.chips[static_cast<size_t>(c)].square;
      const json step = moves.empty() ? json() : moves[h % moves.size()];
      const engine::Entity* end_turn =
          controller()->kind().end_turn ? world->first(*controller()->kind().end_turn) : nullptr;
      if (moves.empty() || (step.contains("end_turn") && !end_turn)) {
        run(1);
      } else if (step.contains("end_turn")) {
        click(end_turn->x, end_turn->y);
      } else {
        click_square(step["from"][0], step["from"][1]);
        click_square(step["to"][0], step["to"][1]);
      }
      const long now = controller()->steps_played();
      still = now == steps ? still + 1 : 0;
      steps = now;
    }
    return controller()->position();
  }

  void fresh_world() {
    clicks.clear();
    world = app::make_world();
    world->random().fix_seed(7);
    world->start(frontend::kStartScreen);
  }

  // What was under way when the match was left.
  void count_moment() {
    series += holds(Moment::series);
    computers_turn += holds(Moment::computers_turn);
    banners += holds(Moment::banner);
  }

  int played = 0;
  int series = 0, computers_turn = 0, banners = 0;
};

TEST_F(ResumeTest, AMatchLeftAtSeededMomentsResumesAndPlaysOnAsTheUnbrokenMatch) {
  int resumed = 0;
  constexpr Moment kMoments[] = {Moment::any, Moment::series, Moment::computers_turn,
                                 Moment::banner};
  for (unsigned seed = 11; seed <= 22; ++seed)
    for (const char* screen : kScreens) {
      SCOPED_TRACE(std::string(screen) + " seed " + std::to_string(seed));
      played = 0;
      const Left left = play_and_leave(screen, seed, static_cast<int>(100 + seed * 97 % 900),
                                       kMoments[seed % std::size(kMoments)]);
      if (left.text.empty()) continue;
      std::string error;
      const match::KeptMatch kept = *match::read_kept_match(*world, left.text, error);

      resume(left.text);
      ASSERT_EQ(world->screen(), screen);
      ASSERT_TRUE(controller()->resumed());
      // The kept match's turn start, count of steps and undo history, as they were left.
      EXPECT_EQ(match::keep_of(*world), kept);
      const std::optional<match::Snapshot> resumed_match = match::take_snapshot(*world);
      const int resumed_side = controller()->side_to_play().code;
      const bool computer = controller()->kind().opponent != nullptr;
      const board::Position resumed_end = computer ? board::Position{} : play_on();

      replay_to(screen, seed, left.turn_began);
      EXPECT_EQ(match::take_snapshot(*world), resumed_match);
      EXPECT_EQ(controller()->side_to_play().code, resumed_side);
      // The computer's choices draw on the random generator, whose state is not kept: against
      // it only the match as resumed is compared.
      if (!computer) {
        EXPECT_EQ(play_on(), resumed_end);
      }
      ++resumed;
    }
  EXPECT_GT(resumed, 24);
  EXPECT_GT(series, 0);
  EXPECT_GT(computers_turn, 0);
  EXPECT_GT(banners, 0);
}

}  // namespace

namespace {

// Leaving through the pause menu keeps the match; Continue goes on with it, and its end
// deletes it.
TEST_F(KeptMatchTest, LeavingKeepsTheMatchAndItsEndAfterContinueDeletesIt) {
  testing_support::TempFolder folder;
  std::ostringstream said;
  storage::Store store({folder.path() / "config", folder.path() / "data"}, said);
  g().store = &store;
  g().remember = 1;
  enter_match("rm_game2", 4);
  click_on(match::kPauseSingle);
  click_on(match::kQuit);
  click_on(match::kYesSingle);
  run(1);
  ASSERT_EQ(world->screen(), "rm_menu");
  const std::filesystem::path file = folder.path() / "data" / match::kMatchFile;
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(match::has_kept_match(*world));
  ASSERT_NE(world->count(frontend::kContinueMatch), 0);

  click_on(frontend::kContinueMatch);
  run(1);
  ASSERT_EQ(world->screen(), "rm_game2");
  ASSERT_TRUE(controller()->resumed());
  EXPECT_TRUE(std::filesystem::exists(file));
  controller()->end_next_frame(board::Outcome::draw);
  run(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(match::has_kept_match(*world));
  EXPECT_EQ(said.str(), "");
}

}  // namespace
