// Undo, redo and the hint, played by presses and keys as a player plays them.
#include "match/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/moves.h"
#include "app/world.h"
#include "board/board.h"
#include "board/chip.h"
#include "classic/pieces.h"
#include "common/keys.h"
#include "common/note.h"
#include "frontend/register.h"
#include "match/controller.h"
#include "match/hint.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "match/single_player.h"
#include "match/snapshot.h"
#include "opponent/thinker.h"
#include "tests/support/match_world.h"
#include "tests/support/position_text.h"

namespace {

using nlohmann::json;

struct Kind {
  const char* screen;
  bool computer;
};
constexpr Kind kKinds[] = {
    {"rm_game", false}, {"rm_game2", true}, {"rm_dama_game1", false}, {"rm_dama_game2", true}};

// What undo must give back: the globals, and the chips by type, square, number and crown, and
// in classic dama the ring on those of the side to move that must capture; ids, frame numbers,
// sounds and the clocks excepted.
struct State {
  json globals;
  std::vector<std::tuple<std::string, int, int, int, bool, bool>> chips;
  friend bool operator==(const State&, const State&) = default;
};

std::ostream& operator<<(std::ostream& out, const State& s) {
  out << s.globals.dump() << "\n";
  for (const auto& [type, column, row, number, crowned, must_capture] : s.chips)
    out << type << "(" << column << "," << row << ")" << number << (crowned ? "K" : "")
        << (must_capture ? "! " : " ");
  return out;
}

class UndoTest : public testing_support::GameWorld {
 protected:
  void SetUp() override { opponent::set_expert_nodes(3000); }
  void TearDown() override { opponent::set_expert_nodes(opponent::kExpertLimits.nodes); }

  void enter_kind(const Kind& kind, unsigned seed) {
    world->random().fix_seed(seed);
    g().difficulty = 1 + static_cast<int>(seed % 4);
    g().dama_level = static_cast<int>(seed % 2);
    g().single_turn_clock = 60;
    enter(kind.screen);
    run(common::kAnswerGuardFrames);  // the match's buttons take no press at first
  }

  match::Controller& controller() { return *match::current_controller(*world); }
  json moves_now() { return app::moves_json(*world)["moves"]; }
  bool over() { return world->count(match::kResult) > 0; }

  bool banner_shown() {
    for (engine::TypeName banner : controller().kind().banners)
      if (world->count(banner) > 0) return true;
    return false;
  }
  bool at_turns_start() {
    return g().touch_move == 0 && !banner_shown() && !controller().hand_over_due() &&
           !moves_now().empty();
  }

  // Runs until a player may choose a chip at a turn's start; false once the match is over.
  bool wait_for_turn() {
    for (int i = 0; i < 3000; ++i) {
      if (over()) return false;
      if (at_turns_start()) return true;
      run(1);
    }
    ADD_FAILURE() << "no turn came";
    return false;
  }

  // By the automation's names: the clocks, and the globals holding chips' ids, are excepted.
  State state() {
    State s;
    g().dump(s.globals);
    for (const char* excepted :
         {"minute", "second", "time", "timerr", "chip", "multiple_eating_id"})
      s.globals.erase(excepted);
    for (const board::Side* side : {controller().kind().first, controller().kind().second})
      for (engine::Entity* e : world->list(side->chip_type)) {
        const auto& chip = static_cast<const board::Chip&>(*e);
        const auto* classic = dynamic_cast<const classic::ClassicChip*>(e);
        const bool ringed = classic && classic->can_capture && g().capture_compulsory == 1 &&
                            g().turn == side->turn;
        s.chips.emplace_back(e->type_name(), chip.x_id, chip.y_id, e->frame, chip.crowned(),
                             ringed);
      }
    return s;
  }

  void click_square(int column, int row) {
    const board::Square& square = board::square(*world, column, row);
    click(square.x, square.y);
  }
  void play_step(const json& step) {
    if (step.contains("end_turn")) {
      const engine::Entity* button = world->first(*controller().kind().end_turn);
      ASSERT_NE(button, nullptr);
      return click(button->x, button->y);
    }
    click_square(step["from"][0], step["from"][1]);
    click_square(step["to"][0], step["to"][1]);
  }

  json random_step(bool with_end_turn) {
    json steps = json::array();
    for (const json& s : moves_now())
      if (with_end_turn || !s.contains("end_turn")) steps.push_back(s);
    return steps[random() % steps.size()];
  }

  // One turn of the side to move at random, its series to the end or ended by the button;
  // the step it starts with.
  json play_random_turn() {
    const json first = random_step(false);
    play_step(first);
    while (controller().position().series_chip != board::kNoChip && !over() &&
           !controller().side_to_play().computer) {
      if (moves_now().empty()) {
        run(1);
        continue;
      }
      play_step(random_step(true));
    }
    return first;
  }

  // Undo or redo, by its button or its key.
  void press_history(engine::TypeName button, const char* key, bool by_key) {
    if (by_key) {
      world->queue_key(key);
      run(2);
      return;
    }
    const engine::Entity* b = world->first(button);
    ASSERT_NE(b, nullptr) << button.name();
    click(b->x, b->y);
  }
  void undo(bool by_key = false) { press_history(match::kUndo, "ctrl+z", by_key); }
  void redo(bool by_key = false) {
    press_history(match::kRedo, random() % 2 ? "ctrl+shift+z" : "ctrl+y", by_key);
  }

  std::string note() {
    const auto* n = static_cast<const common::FloatingText*>(world->first(match::kUndoNote));
    return n ? n->text : "";
  }

  // The board's chips stand where the rules core has them.
  void expect_board_is_core() {
    const board::Position& p = controller().position();
    int standing = 0;
    for (int i = 0; i < p.chip_count; ++i)
      standing += p.chips[static_cast<size_t>(i)].square != board::kNoSquare;
    const State now = state();
    ASSERT_EQ(static_cast<int>(now.chips.size()), standing);
    for (const auto& [type, column, row, number, crowned, must_capture] : now.chips) {
      const board::ChipState* c = board::chip_at(p, board::square_at(column, row));
      ASSERT_NE(c, nullptr) << type << " on " << column << "," << row;
      if (p.game == board::Game::numbered) {
        EXPECT_EQ(c->number, number);
      }
      EXPECT_EQ(c->crowned, crowned);
      EXPECT_EQ(g().grid[row][column], c->side);
    }
  }

  // The match set to a position drawn by hand, at the start of the first side's turn.
  void set_position(const std::array<std::string_view, 8>& rows, const std::vector<int>& numbers,
                    std::array<std::uint8_t, 2> captured = {}) {
    match::Snapshot made = *match::take_snapshot(*world);
    const board::Position start = made.position;
    made.position = position_text::drawn(start.game, rows, numbers);
    made.position.sign = start.sign;
    made.position.computer = start.computer;
    made.position.captured = captured;
    ASSERT_TRUE(match::restore_snapshot(*world, made));
  }

  std::mt19937 random{27};
};

// Over seeded random matches of every kind: k undos go back through the turns' starts in order,
// k redos come forward to where they began, and a different step after an undo plays on by the
// rules with nothing left to redo.
TEST_F(UndoTest, KUndosThenKRedosGiveTheSameStateAndADifferentStepPlaysOn) {
  constexpr unsigned kMatchesPerKind = 60;
  for (const Kind& kind : kKinds) {
    unsigned went_back = 0, played_on = 0;
    for (unsigned seed = 1; seed <= kMatchesPerKind; ++seed) {
      SCOPED_TRACE(testing::Message() << kind.screen << " seed " << seed);
      enter_kind(kind, seed);
      const int turns = 2 + static_cast<int>(random() % 14);
      std::vector<State> starts;
      std::vector<json> first_steps;
      while (wait_for_turn()) {
        starts.push_back(state());
        if (static_cast<int>(starts.size()) > turns) break;
        first_steps.push_back(play_random_turn());
        if (HasFatalFailure()) return;
      }
      if (over()) continue;
      const int n = static_cast<int>(starts.size()) - 1;
      ASSERT_GT(n, 0);
      const int k = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      ++went_back;
      for (int i = 1; i <= k; ++i) {
        undo(i % 2 == 0);
        ASSERT_EQ(state(), starts[static_cast<size_t>(n - i)]) << "undo " << i;
      }
      for (int i = 1; i <= k; ++i) {
        redo(i % 2 == 1);
        ASSERT_EQ(state(), starts[static_cast<size_t>(n - k + i)]) << "redo " << i;
      }
      EXPECT_EQ(state(), starts.back());
      redo();
      EXPECT_EQ(note(), "Nothing to redo");

      undo();
      ASSERT_TRUE(at_turns_start());
      json other = json::array();
      for (const json& s : moves_now())
        if (s != first_steps.back() && !s.contains("end_turn")) other.push_back(s);
      if (other.empty()) continue;
      const json step = other[random() % other.size()];
      board::Position expected = controller().position();
      board::apply(expected, {board::square_at(step["from"][0], step["from"][1]),
                              board::square_at(step["to"][0], step["to"][1]),
                              step["captures"].is_null()
                                  ? board::kNoSquare
                                  : board::square_at(step["captures"][0], step["captures"][1])});
      play_step(step);
      EXPECT_EQ(controller().position(), expected);
      while (controller().position().series_chip != board::kNoChip && !over() &&
             !controller().side_to_play().computer) {
        if (moves_now().empty())
          run(1);
        else
          play_step(random_step(true));
      }
      if (!wait_for_turn()) continue;
      expect_board_is_core();
      redo();
      EXPECT_EQ(note(), "Nothing to redo");
      ++played_on;
    }
    // Most matches outlast their turns and are taken back.
    EXPECT_GE(went_back, kMatchesPerKind * 3 / 4) << kind.screen;
    EXPECT_GE(played_on, kMatchesPerKind / 2) << kind.screen;
  }
}

// A refusal changes nothing and says why; in a pause and after the result the buttons are
// frozen, and their keys do nothing.
TEST_F(UndoTest, IsRefusedOutsideTheStartOfAPlayersTurn) {
  struct Case {
    const char* what;
    const char* screen;
    std::function<void()> reach;
    engine::TypeName button;
    const char* key;
    const char* said;  // null: frozen, nothing said
  };
  // The first side's step, and on the second side's turn its chip on (1,6) chosen.
  auto first_step = [this] {
    click_square(4, 3);
    click_square(5, 4);
    ASSERT_TRUE(wait_for_turn());
  };
  auto chip_chosen = [this, first_step] {
    first_step();
    click_square(1, 6);
  };
  auto sliding = [this, chip_chosen] {
    chip_chosen();
    const board::Square& to = board::square(*world, 2, 5);
    world->queue_press(to.x, to.y);
    run(1);
  };
  auto banner = [this, chip_chosen] {
    chip_chosen();
    click_square(2, 5);
    run_until([&] { return banner_shown(); });
  };
  auto computers_turn = [this] {
    click_square(4, 3);
    click_square(5, 4);
    run_until([&] { return g().turn == 0 && !banner_shown(); });
  };
  // The man on (1,2) takes the 3 on (2,3) and may go on to take the 4 on (4,5).
  auto series = [this] {
    set_position({"      o ", "", "", "   o", "", " o", "x", ""}, {5, 3, 4, 9});
    click_square(1, 2);
    click_square(3, 4);
    run(20);
  };
  // The series ended by its button, and the next side's chip chosen before its banner ends.
  auto chosen_before_the_banner = [this, series] {
    series();
    const engine::Entity* end_turn = world->first(match::kEndTurn);
    ASSERT_NE(end_turn, nullptr);
    click(end_turn->x, end_turn->y);
    click_square(7, 8);
    run_until([&] { return banner_shown(); });
    run_until([&] { return !banner_shown(); });
  };
  auto paused = [this] { click(770, 28); };
  auto result = [this] {
    set_position({"", "", "", "", "", " o", "x", ""}, {5, 3});
    click_square(1, 2);
    click_square(3, 4);
    run_until([&] { return over(); });
  };
  using match::kHint, match::kRedo, match::kUndo;
  const Case cases[] = {
      {"a chip chosen", "rm_game", chip_chosen, kUndo, "ctrl+z",
       "Undo only at the start of a turn"},
      {"a chip chosen", "rm_game", chip_chosen, kHint, "h", "Hints only at the start of a turn"},
      {"a chip sliding", "rm_game", sliding, kUndo, "ctrl+z", "Undo only at the start of a turn"},
      {"a banner", "rm_game", banner, kRedo, "ctrl+y", "Redo only at the start of a turn"},
      {"a series", "rm_game", series, kUndo, "ctrl+z", "Undo only at the start of a turn"},
      {"a chip chosen before the banner's end", "rm_game", chosen_before_the_banner, kUndo,
       "ctrl+z", "Undo only at the start of a turn"},
      {"the computer's turn", "rm_game2", computers_turn, kUndo, "ctrl+z",
       "You can undo on your turn"},
      {"the computer's turn", "rm_game2", computers_turn, kHint, "h",
       "You can ask for a hint on your turn"},
      {"the computer's turn", "rm_dama_game2", computers_turn, kRedo, "ctrl+shift+z",
       "You can redo on your turn"},
      {"a pause", "rm_game", paused, kUndo, "ctrl+z", nullptr},
      {"the result", "rm_game", result, kUndo, "ctrl+z", nullptr},
      {"the result", "rm_game2", result, kHint, "h", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " on " << c.screen << ", " << c.key);
    for (const bool by_key : {false, true}) {
      world = app::make_world();
      world->start(frontend::kStartScreen);
      enter_kind({c.screen, false}, 1);
      c.reach();
      if (HasFatalFailure()) return;
      const State before = state();
      const board::Position core = controller().position();
      if (by_key || !c.said) {
        world->queue_key(c.key);
        run(2);
      } else {
        const engine::Entity* button = world->first(c.button);
        ASSERT_NE(button, nullptr);
        click(button->x, button->y);
      }
      EXPECT_EQ(note(), c.said ? c.said : "");
      EXPECT_EQ(world->count(match::kHintMarker), 0);
      if (std::string_view(c.what) == "a chip sliding") continue;  // it goes on sliding
      EXPECT_EQ(state(), before);
      EXPECT_EQ(controller().position(), core);
    }
  }
}

// Over seeded random matches of every kind, at the players' turns: a hint marks a chip and a
// square that are one of `moves`, chooses nothing, and goes when its time is up or a step is
// played.
TEST_F(UndoTest, AHintIsAlwaysOneOfTheMovesAndChoosesNothing) {
  constexpr unsigned kMatchesPerKind = 6;
  for (const Kind& kind : kKinds)
    for (unsigned seed = 1; seed <= kMatchesPerKind; ++seed) {
      SCOPED_TRACE(testing::Message() << kind.screen << " seed " << seed);
      enter_kind(kind, seed);
      for (int turn = 0; turn < 12 && wait_for_turn(); ++turn) {
        const json offered = moves_now();
        if (turn % 2 == 0) {
          world->queue_key("h");
          run(2);
        } else {
          click_on(match::kHint);
        }
        std::vector<const engine::Entity*> markers(2);
        for (engine::Entity* e : world->list(match::kHintMarker))
          markers[static_cast<size_t>(e->frame)] = e;
        ASSERT_EQ(world->count(match::kHintMarker), 2);
        json hinted = nullptr;
        for (const json& step : offered) {
          if (step.contains("end_turn")) continue;
          const board::Square& from = board::square(*world, step["from"][0], step["from"][1]);
          const board::Square& to = board::square(*world, step["to"][0], step["to"][1]);
          if (markers[0]->x == from.x && markers[0]->y == from.y && markers[1]->x == to.x &&
              markers[1]->y == to.y)
            hinted = step;
        }
        EXPECT_FALSE(hinted.is_null()) << "not one of " << offered.dump();
        EXPECT_EQ(moves_now(), offered);
        EXPECT_EQ(g().touch_move, 0);
        EXPECT_TRUE(controller().history().help.hint);
        if (turn % 3 == 0) {
          run(match::kHintFrames);
          EXPECT_EQ(world->count(match::kHintMarker), 0) << "its time is up";
          continue;
        }
        play_random_turn();
        EXPECT_EQ(world->count(match::kHintMarker), 0) << "a step was played";
      }
    }
}

// A pause stops a hint's time as it stops the clocks: its markers come back with the time they
// had left.
TEST_F(UndoTest, AHintsMarkersWaitOutAPause) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.screen);
    enter_kind(kind, 1);
    ASSERT_TRUE(wait_for_turn());
    world->queue_key("h");
    run(2);
    ASSERT_EQ(world->count(match::kHintMarker), 2);
    run(60);
    world->queue_key("Escape");
    run(2);
    ASSERT_EQ(g().paused, 1);
    run(2 * match::kHintFrames);
    world->queue_key("Escape");
    run(2);
    ASSERT_EQ(g().paused, 0);
    run(match::kHintFrames - 75);
    EXPECT_EQ(world->count(match::kHintMarker), 2) << "they kept the time they had left";
    run(20);
    EXPECT_EQ(world->count(match::kHintMarker), 0);
  }
}

// The hint's search over positions of random play, far more than a match reaches by presses:
// its step is always one the rules offer, and it has none only where there is none.
TEST_F(UndoTest, TheHintsSearchGivesOneOfTheMovesOfAnyPosition) {
  std::mt19937 play{2027};
  for (const Kind& kind : kKinds) {
    enter_kind(kind, 1);
    board::Position p = controller().position();
    for (int ply = 0; ply < 80; ++ply) {
      const board::MoveList offered = board::moves(p);
      const std::optional<board::Move> hint = match::hint_for(p);
      ASSERT_EQ(hint.has_value(), !offered.empty()) << kind.screen << " ply " << ply;
      if (!hint) break;
      EXPECT_TRUE(board::offers(p, *hint)) << kind.screen << " ply " << ply;
      board::apply(p, offered[static_cast<int>(play() % static_cast<unsigned>(offered.size()))]);
    }
  }
}

// Against the computer a win with the computer's last chip taken enters the top five only when
// the player had no undo and no hint; the result says why it did not.
TEST_F(UndoTest, AWinWithUndoOrAHintEntersNoTopFiveAndTheResultSaysSo) {
  struct Case {
    bool undo, hint;
    const char* said;  // null: entered, nothing said
  };
  const Case cases[] = {
      {false, false, nullptr},
      {true, false, "Played with undo: not in the top five"},
      {false, true, "Played with a hint: not in the top five"},
      {true, true, "Played with undo and a hint: not in the top five"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said ? c.said : "no help");
    world = app::make_world();
    world->start(frontend::kStartScreen);
    enter_kind({"rm_game2", true}, 1);
    g().score1 = g().score2 = g().score3 = g().score4 = g().score5 = 0;
    if (c.hint) click_on(match::kHint);
    if (c.undo) {
      click_square(4, 3);
      click_square(5, 4);
      ASSERT_TRUE(wait_for_turn());
      undo();
      ASSERT_EQ(note(), "");
    }
    // The player's 5 on (1,2) takes the computer's last chip, a 3 on (2,3), ahead on points.
    set_position({"", "", "", "", "", " o", "x", ""}, {5, 3}, {11, 0});
    g().p1_score = 1;
    click_square(1, 2);
    click_square(3, 4);
    run_until([&] { return over(); });
    EXPECT_EQ(world->first(match::kResult)->frame, match::kPlayerWins);
    EXPECT_EQ(g().score1 != 0, c.said == nullptr);
    const auto* line = world->first(match::kHelpLine);
    if (!c.said) {
      EXPECT_EQ(line, nullptr);
      continue;
    }
    ASSERT_NE(line, nullptr);
    json fields;
    engine::Fields out(fields);
    line->fields(out);
    EXPECT_EQ(fields["text"], c.said);
    // Its line stands clear of the card, the score line's box in it, and the buttons.
    for (engine::TypeName type :
         {match::kResult, match::kPlayAgainSingle, match::kBackMenuSingle, match::kReview}) {
      const engine::Entity* e = world->first(type);
      ASSERT_NE(e, nullptr) << type.name();
      EXPECT_LT(e->y + world->pictures()[e->picture].height / 2.0, line->y) << type.name();
    }
  }
}

// Only these letters with exactly these modifiers stand for undo, redo and the hint.
TEST(UndoKeys, AreReadFromTheirChordsAlone) {
  using common::Key;
  const std::pair<const char*, Key> cases[] = {
      {"ctrl+z", Key::undo},
      {"CTRL+Z", Key::undo},
      {"shift+ctrl+z", Key::redo},
      {"ctrl+shift+Z", Key::redo},
      {"ctrl+y", Key::redo},
      {"h", Key::hint},
      {"H", Key::hint},
      {"z", Key::other},
      {"ctrl+h", Key::other},
      {"alt+ctrl+z", Key::other},
      {"shift+h", Key::other},
      {"shift+ctrl+y", Key::other},
  };
  for (const auto& [name, key] : cases) {
    const std::optional<common::KeyPress> press = common::read_key(name);
    ASSERT_TRUE(press) << name;
    EXPECT_EQ(press->key, key) << name;
  }
}

}  // namespace
