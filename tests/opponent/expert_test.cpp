#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/expert_match.h"
#include "board/light.h"
#include "frontend/names.h"
#include "match/classic_match.h"
#include "match/controller.h"
#include "match/results.h"
#include "match/single_player.h"
#include "match/snapshot.h"
#include "opponent/bot_control.h"
#include "opponent/seen_position.h"
#include "opponent/sides.h"
#include "opponent/thinker.h"
#include "tests/opponent/fixture.h"

namespace {

using opponent::Thinker;

// One game's single-player board as the tests drive it.
struct Game {
  const char* what;
  board::Game game;
  const board::Side* player;
  const board::Side* computer;
  std::optional<engine::TypeName> signs;
  engine::TypeName level_button;
  bool colour_choice;
};
const Game kNumbered{"numbered",
                     board::Game::numbered,
                     &opponent::kPlayer,
                     &opponent::kComputer,
                     opponent::kOperatorBot,
                     frontend::kExpert,
                     false};
const Game kClassic{"classic",
                    board::Game::classic,
                    &opponent::kDamaPlayer,
                    &opponent::kDamaComputer,
                    std::nullopt,
                    frontend::kClassicDamaExpert,
                    true};

class Expert : public testing_support::GameWorld,
               public ::testing::WithParamInterface<const Game*> {
 protected:
  Expert() { opponent::set_expert_nodes(kQuickBudget); }
  ~Expert() override { opponent::set_expert_nodes(opponent::kExpertLimits.nodes); }

  static constexpr std::uint64_t kQuickBudget = 3000;
  const Game& game() const { return *GetParam(); }

  // From start-up through the menus by clicks to the first frame of a match against Expert.
  void start_by_clicks() {
    run_until([&] { return world->screen() == "rm_home"; });
    click_on(frontend::kHomePlay);
    click_on(frontend::kSinglePlayer);
    click_on(game().level_button);
    if (game().colour_choice) click_on(frontend::kDamaChipChoice1Single);
    run(2);
  }

  bool over() { return world->count(match::kResult) > 0; }
  bool computers_turn() { return g().turn == game().computer->turn; }

  // Frames with the presser playing the player's side, until `done` or `limit` frames.
  template <class Predicate>
  void play_until(bench::RandomPresser& player, Predicate done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) {
      player.before_frame();
      run(1);
    }
  }

  const opponent::OpponentKind& opponent_kind() const {
    return game().game == board::Game::numbered ? opponent::kNumberedOpponent
                                                : opponent::kClassicOpponent;
  }

  // Plays the match out; returns the result's frame, or -1 if it never came.
  int play_out(unsigned seed) {
    bench::RandomPresser player(*world, opponent_kind(), seed);
    int computer_turns = 0;
    while (!over() && !HasFailure() && player.turns_played() < 400) {
      play_until(
          player, [&] { return computers_turn() || over(); }, 3000);
      if (over()) break;
      if (!computers_turn()) {
        ADD_FAILURE() << "the player's turn never passed";
        break;
      }
      ++computer_turns;
      int waited = 0;
      for (; computers_turn() && !over() && waited < 1200; ++waited) run(1);
      // Expert never lets its own turn clock run down.
      EXPECT_LT(waited, 1200) << "computer turn " << computer_turns;
    }
    EXPECT_GT(computer_turns, 5);
    return over() ? world->first(match::kResult)->frame : -1;
  }

  // The player's first move, then the frames until Expert thinks.
  void first_move_then_thinking(unsigned seed) {
    bench::RandomPresser player(*world, opponent_kind(), seed);
    play_until(
        player, [&] { return computers_turn() || Thinker::running() == 1; }, 600);
    run_until([&] { return Thinker::running() == 1 || !computers_turn(); }, 200);
  }
};

// A player's random match against Expert from start-up to its result, by clicks alone.
TEST_P(Expert, PlaysAMatchFromStartUpToItsResultByClicks) {
  start_by_clicks();
  ASSERT_EQ(world->screen(), game().game == board::Game::numbered ? "rm_game2" : "rm_dama_game2");
  EXPECT_EQ(game().game == board::Game::numbered ? g().difficulty : g().dama_level,
            game().game == board::Game::numbered ? 4 : 1);
  const int result = play_out(5);
  EXPECT_EQ(result, 3) << "a random player loses to it";
  EXPECT_EQ(Thinker::running(), 0);
}

// Its search runs on a worker while the frames go on, and ends when the screen is left, the
// match restarted or the program quits; no move of it is played after.
TEST_P(Expert, LeavingOrRestartingTheMatchStopsItsSearch) {
  opponent::set_expert_nodes(4'000'000'000);  // far longer than the test waits
  const char* ways[] = {"leave", "restart"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    start_by_clicks();
    first_move_then_thinking(1);
    run(5);
    EXPECT_EQ(Thinker::running(), 1) << "thinks while the frames run";
    if (std::string(way) == "leave")
      world->queue_goto("rm_menu");
    else
      world->restart_screen();
    run(1);
    EXPECT_EQ(Thinker::running(), 0);
    run(300);
    EXPECT_EQ(world->count(game().computer->light_type), 0);
    EXPECT_EQ(world->count(game().computer->capture_light_type), 0);
    world->queue_goto("rm_home");
    run(1);
  }
}

// Whether one turn of the side to move in `from` (a capture series is one turn) reaches `to`.
bool one_turn_reaches(board::Position from, const board::Position& to) {
  const int side = from.to_move;
  for (const board::Move& m : board::moves(from)) {
    board::Position next = from;
    board::apply(next, m);
    if (next.to_move != side ? next == to : one_turn_reaches(next, to)) return true;
  }
  return false;
}

// A match set back from a snapshot drops the search on the position it left: set back to the
// player's turn nothing goes on thinking, and set back to the computer's turn it plays a turn of
// the position it was given.
TEST_P(Expert, AMatchSetBackFromASnapshotThinksAgainFromThere) {
  opponent::set_expert_nodes(4'000'000'000);
  start_by_clicks();
  const std::optional<match::Snapshot> start = match::take_snapshot(*world);
  ASSERT_TRUE(start);
  first_move_then_thinking(1);
  ASSERT_EQ(Thinker::running(), 1);
  ASSERT_TRUE(match::restore_snapshot(*world, *start));
  EXPECT_EQ(Thinker::running(), 0) << "the search of the position that is gone goes on";

  opponent::set_expert_nodes(kQuickBudget);
  bench::RandomPresser player(*world, opponent_kind(), 2);
  play_until(
      player, [&] { return computers_turn(); }, 3000);
  ASSERT_TRUE(computers_turn());
  const std::optional<match::Snapshot> computer_to_move = match::take_snapshot(*world);
  ASSERT_TRUE(computer_to_move);
  play_until(
      player, [&] { return !computers_turn(); }, 3000);
  play_until(
      player, [&] { return computers_turn() || over(); }, 3000);
  ASSERT_TRUE(computers_turn());
  run(2);
  ASSERT_TRUE(match::restore_snapshot(*world, *computer_to_move));
  run_until([&] { return !computers_turn() || over(); }, 1200);
  ASSERT_FALSE(computers_turn()) << "the computer never played from the restored position";
  EXPECT_TRUE(
      one_turn_reaches(computer_to_move->position, match::current_controller(*world)->position()));
}

INSTANTIATE_TEST_SUITE_P(BothGames, Expert, ::testing::Values(&kNumbered, &kClassic),
                         [](const auto& p) { return std::string(p.param->what); });

// The classic turn passes after the computer's banner, so the player may pause while Expert
// has begun: the pause stops the search, the resume starts it again, and it plays what it would
// have played.
class ExpertPause : public Expert {};

TEST_P(ExpertPause, APausedSearchStartsAgainAndPlaysTheSameTurn) {
  auto first_computer_move = [&](bool pause) {
    world = app::make_world();
    world->random().fix_seed(7);
    world->start(frontend::kStartScreen);
    start_by_clicks();
    first_move_then_thinking(3);
    if (pause) {
      EXPECT_EQ(Thinker::running(), 1);
      click_on(match::kPauseSingleDama);
      EXPECT_EQ(Thinker::running(), 0);
      run(100);
      click_on(match::kResumeSingleDama);
    }
    run_until([&] { return !computers_turn() && g().touch_move == 0; });
    std::vector<int> computer_squares;
    world->each(opponent::kWhiteChipBot, [&](engine::Entity& e) {
      const auto& c = static_cast<board::Chip&>(e);
      computer_squares.push_back(board::square_at(c.x_id, c.y_id));
    });
    return computer_squares;
  };
  opponent::set_expert_nodes(200'000);
  EXPECT_EQ(first_computer_move(true), first_computer_move(false));
}

INSTANTIATE_TEST_SUITE_P(Classic, ExpertPause, ::testing::Values(&kClassic),
                         [](const auto& p) { return std::string(p.param->what); });

}  // namespace

namespace {

class DifficultyScreen : public testing_support::GameWorld {};

// Each classic button says which computer the colour choice leads to.
TEST_F(DifficultyScreen, TheClassicButtonsChooseTheBuiltInComputerOrExpert) {
  enter("rm_difficulty");
  click_on(frontend::kClassicDamaExpert);
  EXPECT_EQ(world->screen(), "rm_dama_game_chips_choice_single");
  EXPECT_EQ(g().dama_level, 1);
  click_on(frontend::kBackDamaSingle);
  click_on(frontend::kClassicDamaSingle);
  EXPECT_EQ(world->screen(), "rm_dama_game_chips_choice_single");
  EXPECT_EQ(g().dama_level, 0);
}

}  // namespace
