#include "opponent/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "classic/setup.h"
#include "numbered/setup.h"
#include "opponent/players.h"
#include "tests/support/position_text.h"

namespace {

using board::Game;
using board::Move;
using board::Position;
using board::Result;
using position_text::drawn;

// Small budgets keep the sanitizer build quick; the search's choices are checked, not its
// strength.
constexpr opponent::SearchLimits kQuick{.nodes = 400, .depth = 64};

int side_of(const Position& p) { return p.to_move; }

bool offered(const Position& p, const Move& step) {
  const board::MoveList list = board::moves(p);
  return std::find(list.begin(), list.end(), step) != list.end();
}

bool can_capture(const Position& p) {
  const board::MoveList list = board::moves(p);
  return std::any_of(list.begin(), list.end(), [](const Move& m) { return m.is_capture(); });
}

// Plays a turn step by step, each step checked against `moves` where it is played; returns
// the position after it.
Position played(Position p, const std::vector<Move>& turn) {
  const int side = side_of(p);
  EXPECT_FALSE(turn.empty());
  if (p.game == Game::classic && can_capture(p) && !turn.empty()) {
    EXPECT_TRUE(turn[0].is_capture()) << "a classic side that can capture must";
  }
  for (const Move& step : turn) {
    EXPECT_EQ(p.result, Result::running);
    EXPECT_EQ(side_of(p), side) << "a step after the turn passed";
    EXPECT_TRUE(offered(p, step)) << position_text::text(step);
    if (!offered(p, step)) return p;
    board::apply(p, step);
  }
  EXPECT_TRUE(p.result != Result::running || side_of(p) != side) << "a turn left unfinished";
  return p;
}

struct Kind {
  const char* what;
  Game game;
  int computer;
};
constexpr Kind kKinds[] = {
    {"numbered, against the computer", Game::numbered, 2},
    {"numbered, two players", Game::numbered, 0},
    {"classic, against the computer", Game::classic, 2},
    {"classic, two players", Game::classic, 0},
};

Position opening_of(const Kind& kind, std::mt19937& random) {
  Position p = classic::opening();
  if (kind.game == Game::numbered) {
    numbered::Numbers numbers = numbered::kFixedNumbers;
    std::shuffle(numbers.begin(), numbers.end(), random);
    p = numbered::opening(random() % 2 ? numbered::sign_layout0() : numbered::sign_layout2(),
                          numbers);
  }
  p.computer = static_cast<std::uint8_t>(kind.computer);
  return p;
}

// Random matches, with the searched turn checked at every turn's start of either side; the
// match goes on by a random step.
TEST(SearchTest, EveryTurnItPlaysIsOneTheRulesOfferOverRandomMatches) {
  int checked = 0;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    std::mt19937 random{2026};
    for (int match = 0; match < 30; ++match) {
      Position p = opening_of(kind, random);
      for (int step = 0; step < 150 && board::outcome(p) == Result::running; ++step) {
        if (p.series_chip == board::kNoChip) {
          const opponent::SearchResult r =
              opponent::search(p, opponent::kExpertStyle, kQuick, random());
          played(p, r.turn);
          if (checked % 16 == 0) {
            played(p, opponent::search(p, opponent::kReferenceStyle, opponent::kReferenceLimits,
                                       random())
                          .turn);
          }
          ++checked;
          if (HasFailure()) return;
        }
        const board::MoveList list = board::moves(p);
        board::apply(p, list[static_cast<int>(random() % list.size())]);
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

// The arena's computers play the first side on the board turned round: there every move is
// the turned move of the board as it stands.
TEST(SearchTest, TheBoardTurnedRoundOffersTheTurnedMoves) {
  const auto sorted = [](const board::MoveList& list, auto turn) {
    std::vector<std::array<int, 3>> out;
    for (const Move& m : list) {
      const Move t = turn(m);
      out.push_back({t.from, t.to, t.taken});
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto as_is = [](const Move& m) { return m; };
  const auto turned = [](const Move& m) { return opponent::mirrored(m); };
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    std::mt19937 random{7};
    for (int match = 0; match < 20; ++match) {
      Position p = opening_of(kind, random);
      for (int step = 0; step < 150 && board::outcome(p) == Result::running; ++step) {
        const Position m = opponent::mirrored(p);
        ASSERT_EQ(opponent::mirrored(m), p);
        ASSERT_EQ(sorted(board::moves(m), as_is), sorted(board::moves(p), turned));
        const board::MoveList list = board::moves(p);
        board::apply(p, list[static_cast<int>(random() % list.size())]);
      }
    }
  }
}

// The computer (second side) to move in hand-made positions.
Position numbered_position(const std::array<std::string_view, 8>& rows,
                           const std::vector<int>& numbers) {
  Position p = drawn(Game::numbered, rows, numbers);
  p.computer = 2;
  p.to_move = 2;
  return p;
}

opponent::SearchResult expert(const Position& p) {
  return opponent::search(p, opponent::kExpertStyle, {.nodes = 100'000, .depth = 64}, 7);
}

int captures_in(const std::vector<Move>& turn) {
  return static_cast<int>(
      std::count_if(turn.begin(), turn.end(), [](const Move& m) { return m.is_capture(); }));
}

// Ahead on points, the computer can end the match by taking the player's last two chips in one
// series, though the first chip of its list would take only one.
TEST(SearchTest, TakesTheSeriesThatWinsTheMatchOnlyWhenAheadOnPoints) {
  Position p = numbered_position({"........", "........",
                                  "..o.....",  // 3,6: takes 4,5 then 4,3
                                  "...x....",
                                  "..o.....",  // 3,4: takes one of them
                                  "...x....", "........", "........"},
                                 {5, 6, 7, 8});
  p.captured[1] = 10;
  p.score = {engine::Fraction(10), engine::Fraction(200)};
  const opponent::SearchResult ahead = expert(p);
  EXPECT_EQ(played(p, ahead.turn).result, Result::second_side_wins);
  EXPECT_GT(ahead.value, opponent::kDecided);

  // Far behind, taking the last chip loses: it keeps the match going.
  p.score = {engine::Fraction(500), engine::Fraction(0)};
  const opponent::SearchResult behind = expert(p);
  EXPECT_NE(played(p, behind.turn).result, Result::first_side_wins);
}

// 2 x 1 on a times sign is the capture the built-in computer prefers; 12 + 11 on a plus sign
// is worth more, and nothing answers either.
TEST(SearchTest, TakesTheCaptureWorthMoreThanTheObviousOne) {
  Position p = numbered_position({"........",
                                  "...o....",  // a blocker, so neither capture is answered
                                  "o...o...",  // 1,6 the 2; 5,6 the 12
                                  ".x...x..",  // 2,5 the 1; 6,5 the 11
                                  "........", "........", "........", ".......x"},
                                 {9, 1, 11, 2, 12, 3});
  p.sign[board::square_at(3, 4)] = numbered::kTimes;
  p.sign[board::square_at(7, 4)] = numbered::kPlus;
  engine::Random random;
  random.seed(1);
  const std::vector<Move> obvious = opponent::greedy_turn(p, 2, random);
  ASSERT_EQ(obvious.size(), 1u);
  EXPECT_EQ(position_text::text(obvious[0]), "1,6-3,4 x 2,5");

  const opponent::SearchResult r = expert(p);
  ASSERT_EQ(r.turn.size(), 1u);
  EXPECT_EQ(position_text::text(r.turn[0]), "5,6-7,4 x 6,5");
  EXPECT_EQ(played(p, r.turn).score[1], engine::Fraction(23));
}

// The computer's crowned chip flies down the long diagonal and on, three chips in one series;
// the built-in computer's first capturing chip, a man earlier in its list, takes one.
TEST(SearchTest, ClassicCrownedFlightTakesThreeChips) {
  Position p = drawn(Game::classic, {"O.......",  // 1,8 the crowned chip
                                     "........", "......x.", "...x....", "........",
                                     "...x...o",  // 8,3: takes 7,2
                                     "......x.", "........"});
  p.computer = 2;
  p.to_move = 2;
  engine::Random random;
  random.seed(1);
  EXPECT_EQ(captures_in(opponent::classic_computer_turn(p, random)), 1);

  const opponent::SearchResult r = expert(p);
  EXPECT_EQ(captures_in(r.turn), 3);
  EXPECT_EQ(r.turn[0].from, board::square_at(1, 8));
  played(p, r.turn);
}

std::vector<std::vector<Move>> match_turns(const opponent::Player& first,
                                           const opponent::Player& second, std::uint64_t seed) {
  Position p = numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  p.computer = 2;
  engine::Random random;
  random.seed(seed);
  std::vector<std::vector<Move>> turns;
  const opponent::SearchLimits limits{.nodes = 3000, .depth = 64};
  while (board::outcome(p) == Result::running && turns.size() < 200) {
    const opponent::Player& player = p.to_move == 1 ? first : second;
    turns.push_back(player.turn(p, random, limits, nullptr));
    p = played(p, turns.back());
    if (::testing::Test::HasFailure()) break;
  }
  return turns;
}

TEST(SearchTest, TheSameSeedPlaysTheSameMatch) {
  const opponent::Player& expert_player = *opponent::player_named("expert");
  const opponent::Player& random_player = *opponent::player_named("random");
  const auto once = match_turns(random_player, expert_player, 11);
  EXPECT_EQ(match_turns(random_player, expert_player, 11), once);
  EXPECT_NE(match_turns(random_player, expert_player, 12), once);
  EXPECT_GT(once.size(), 10u);
}

// Equal turns are told apart by the seed alone: the opening has many of equal worth.
TEST(SearchTest, TheSeedBreaksTiesBetweenEqualTurns) {
  const Position p = classic::opening();
  std::set<std::string> chosen;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    const auto r = opponent::search(p, opponent::kReferenceStyle, opponent::kReferenceLimits, seed);
    ASSERT_EQ(r.turn.size(), 1u);
    EXPECT_EQ(opponent::search(p, opponent::kReferenceStyle, opponent::kReferenceLimits, seed).turn,
              r.turn);
    chosen.insert(position_text::text(r.turn[0]));
  }
  EXPECT_GT(chosen.size(), 1u);
}

TEST(SearchTest, StaysWithinItsBudgetAndRepeatsItself) {
  const Position p = numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
  const opponent::SearchLimits limits{.nodes = 20'000, .depth = 64};
  const auto a = opponent::search(p, opponent::kExpertStyle, limits, 3);
  const auto b = opponent::search(p, opponent::kExpertStyle, limits, 3);
  EXPECT_EQ(a.turn, b.turn);
  EXPECT_EQ(a.nodes, b.nodes);
  EXPECT_EQ(a.depth, b.depth);
  EXPECT_LE(a.nodes, limits.nodes + 200);  // the turns themselves are listed whatever it costs
  EXPECT_GE(a.depth, 3);
}

TEST(SearchTest, ACancelledSearchStopsAndOffersNoTurn) {
  const Position p = classic::opening();
  std::atomic<bool> cancel{false};
  opponent::SearchResult r;
  std::thread thinking([&] {
    r = opponent::search(p, opponent::kExpertStyle, {.nodes = 0, .depth = 64}, 1, &cancel);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  cancel = true;
  thinking.join();
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.turn.empty());
}

}  // namespace
