// Looking back over a finished match: the review shows each turn's position as the match had it.
#include "match/review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/moves.h"
#include "board/chip.h"
#include "engine/number.h"
#include "match/controller.h"
#include "match/move_list.h"
#include "match/results.h"
#include "tests/support/match_world.h"

namespace {

// A chip as the board shows it: square, side, number, crown.
using ChipSeen = std::tuple<int, int, int, int, bool>;

class ReviewTest : public testing_support::GameWorld {
 protected:
  match::Controller& controller() { return *match::current_controller(*world); }

  // Every chip drawn on the board, frozen ones too, in square order.
  std::vector<ChipSeen> board_seen() {
    const match::MatchKind& kind = controller().kind();
    std::vector<ChipSeen> seen;
    for (const engine::Entity* e : world->all_entities()) {
      if (e->type() != world->type_id(kind.first->chip_type) &&
          e->type() != world->type_id(kind.second->chip_type))
        continue;
      const auto& chip = static_cast<const board::Chip&>(*e);
      seen.emplace_back(chip.x_id, chip.y_id, chip.side(), chip.frame, chip.crowned());
    }
    std::sort(seen.begin(), seen.end());
    return seen;
  }

  static double x_of(int column) { return 35 + 50 * column; }
  static double y_of(int row) { return 25 + 50 * (9 - row); }
  double board_x(int column) {
    return x_of(column) + (controller().position().game == board::Game::classic ? 126 : 0);
  }

  // The figures the sidebar draws, as text: the scores in the numbered game, the capture
  // counts in classic.
  std::vector<std::string> figures_seen() {
    const bool classic = controller().position().game == board::Game::classic;
    std::vector<std::string> seen;
    for (const engine::DrawCommand& c : world->canvas().commands()) {
      if (c.kind != engine::DrawCommand::Kind::text) continue;
      const bool score = !classic && (c.x == 560 || c.x == 735) && c.y > 400;
      const bool count = classic && (c.x == 76 || c.x == 700) && c.y == 268;
      if (score || count) seen.push_back(c.text);
    }
    return seen;
  }
  // The frames of the side tags (numbered) or the place of the ring (classic) that light the
  // side to move.
  std::vector<std::pair<float, int>> to_move_seen() {
    std::vector<std::pair<float, int>> seen;
    for (const engine::DrawCommand& c : world->canvas().commands()) {
      if (c.kind != engine::DrawCommand::Kind::sprite) continue;
      const std::string& name = world->pictures()[c.picture].name;
      if (name == "side_label" || name == "side_label_single" || name == "turn_ring")
        seen.emplace_back(c.x, c.frame);
    }
    return seen;
  }

  int turns_played() {
    const board::Record& r = controller().record();
    return static_cast<int>(board::turns_of(r.start, r.steps).size());
  }

  // The figures the match ended with, which its result hides.
  std::vector<std::string> final_figures() {
    if (controller().position().game == board::Game::classic)
      return {std::to_string(g().p2_chips_lost), std::to_string(g().p1_chips_lost)};
    return {engine::format_number(g().p1_score), engine::format_number(g().p2_score)};
  }

  // What the board and the sidebar showed at the start of every turn and at the end.
  struct Seen {
    std::vector<std::vector<ChipSeen>> boards;
    std::vector<std::vector<std::string>> figures;
    std::vector<std::vector<std::pair<float, int>>> to_move;  // at the turns' starts only
  };

  // Plays random steps by presses to the result, keeping what the match showed.
  Seen play_to_the_result(unsigned seed) {
    std::mt19937 random{seed};
    Seen seen{{board_seen()}, {figures_seen()}, {to_move_seen()}};
    for (int frame = 0; frame < 60000 && world->count(match::kResult) == 0; ++frame) {
      const nlohmann::ordered_json moves = app::moves_json(*world)["moves"];
      if (moves.empty()) {
        run(1);
        continue;
      }
      const bool turn_start = controller().position().series_chip == board::kNoChip;
      if (turn_start && turns_played() == static_cast<int>(seen.boards.size())) {
        seen.boards.push_back(board_seen());
        seen.figures.push_back(figures_seen());
        seen.to_move.push_back(to_move_seen());
      }
      const nlohmann::ordered_json& m = moves[random() % moves.size()];
      const size_t steps = controller().record().steps.size();
      if (m.contains("end_turn")) {
        const engine::Entity* end = world->first(*controller().kind().end_turn);
        click(end->x, end->y);
      } else {
        if (g().touch_move == 0) click(board_x(m["from"][0]), y_of(m["from"][1]));
        click(board_x(m["to"][0]), y_of(m["to"][1]));
      }
      EXPECT_EQ(controller().record().steps.size(), steps + 1) << m.dump();
      if (testing::Test::HasFailure()) return seen;
    }
    EXPECT_EQ(world->count(match::kResult), 1) << "the match never ended";

    if (turns_played() == static_cast<int>(seen.boards.size())) {
      seen.boards.push_back(board_seen());
      seen.figures.push_back(final_figures());
    }
    return seen;
  }

  match::Review* review() { return world->first_as<match::Review>(match::kReviewNull); }
  const match::MoveListPanel* panel() {
    return world->first_as<match::MoveListPanel>(match::kMoveListPanel);
  }
};

TEST_F(ReviewTest, ShowsAtEachTurnThePositionAndTheSidebarTheMatchHadThen) {
  for (const char* screen : {"rm_game", "rm_dama_game1"}) {
    SCOPED_TRACE(screen);
    enter(screen);
    const Seen seen = play_to_the_result(20270101);
    ASSERT_FALSE(HasFailure());
    const std::vector<ChipSeen> final_board = board_seen();
    click_on(match::kReview);
    ASSERT_NE(review(), nullptr);
    EXPECT_EQ(world->first(match::kResult), nullptr) << "the result gave way";
    ASSERT_EQ(review()->turns() + 1, static_cast<int>(seen.boards.size()));
    EXPECT_EQ(review()->turn(), review()->turns());
    ASSERT_NE(panel(), nullptr);
    click_on(match::kReviewFirst);
    for (int k = 0; k <= review()->turns(); ++k) {
      const auto at = static_cast<size_t>(k);
      EXPECT_EQ(board_seen(), seen.boards[at]) << "turn " << k;
      EXPECT_EQ(figures_seen(), seen.figures[at]) << "turn " << k;
      EXPECT_EQ(figures_seen().size(), 2u) << "turn " << k;
      if (at < seen.to_move.size()) {
        EXPECT_EQ(to_move_seen(), seen.to_move[at]) << "turn " << k;
      }
      EXPECT_EQ(panel()->marked(), k - 1) << "the move shown is marked in the list";
      const engine::Entity* next = world->first(match::kReviewNext);
      click(next->x, next->y);
    }
    EXPECT_EQ(review()->turn(), review()->turns()) << "next stops at the end";
    // No clock runs in the review: the numbered game's show none.
    if (std::string_view(screen) == "rm_game") {
      EXPECT_EQ(text_at(660, 11), "--:--");
      EXPECT_EQ(text_at(649, 390), "--");
    }
    // Back by its button returns to the result over the board as the match ended.
    click_on(match::kReviewPrevious);
    click_on(match::kReviewBack);
    EXPECT_EQ(review(), nullptr);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_NE(world->first(match::kResult), nullptr);
    EXPECT_NE(world->first(controller().kind().results->play_again), nullptr);
    EXPECT_EQ(board_seen(), final_board);
  }
}

// The keys press the review's buttons; Escape leaves it as Back does.
TEST_F(ReviewTest, KeysStepAndLeave) {
  enter("rm_dama_game1");
  play_to_the_result(7);
  ASSERT_FALSE(HasFailure());
  click_on(match::kReview);
  ASSERT_NE(review(), nullptr);
  const int last = review()->turns();
  ASSERT_GT(last, 2);
  struct Case {
    const char* key;
    int turn;
  };
  for (const Case& c :
       {Case{"Left", last - 1}, Case{"Left", last - 2}, Case{"Home", 0}, Case{"Left", 0},
        Case{"Right", 1}, Case{"End", last}, Case{"Right", last}}) {
    world->queue_key(c.key);
    run(2);
    EXPECT_EQ(review()->turn(), c.turn) << c.key;
  }
  world->queue_key("Escape");
  run(2);
  EXPECT_EQ(review(), nullptr);
  EXPECT_NE(world->first(match::kResult), nullptr);
}

}  // namespace
