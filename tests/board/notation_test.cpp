/*
 * Checks that turns can be written as lines such as 22x15x8 and read back to the same steps. A
 * line names squares only, so both writing and reading need the position at the turn's start, and
 * a caller must apply each turn before handling the next. Random matches test the round trip for
 * single turns and whole records. Hand-made boards test which lines are accepted, which are
 * refused, and the points written after numbered captures.
 */
#include "board/notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "classic/setup.h"
#include "numbered/setup.h"
#include "tests/support/position_text.h"
#include "tests/support/random_openings.h"

namespace {

using board::Game;
using board::Position;
using position_text::drawn;

// Numbers run from 1 to 32, left to right within a row and from row 8 down to row 1, four to a
// row. Row 6 therefore holds 9 to 12 on columns 1, 3, 5 and 7, which puts 11 on 5,6.
TEST(NotationTest, NumbersTheDarkSquaresFromTheFarRowDown) {
  struct Case {
    int number, column, row;
  };
  constexpr Case kCases[] = {{1, 1, 8},  {4, 7, 8},  {5, 2, 7},  {8, 8, 7}, {11, 5, 6},
                             {15, 6, 5}, {22, 4, 3}, {29, 2, 1}, {32, 8, 1}};
  for (const Case& c : kCases) {
    EXPECT_EQ(board::square_of_number(c.number), board::square_at(c.column, c.row)) << c.number;
    EXPECT_EQ(board::square_number(board::square_at(c.column, c.row)), c.number);
  }
  int dark = 0;
  // A light square has number 0 and is passed over. Since each dark square's number must lead back
  // to that same square, no two squares can share one, and the count of 32 then shows that none is
  // left out.
  for (board::SquareIndex s = 0; s < 64; ++s) {
    const int number = board::square_number(s);
    if (number == 0) continue;
    ++dark;
    EXPECT_EQ(board::square_of_number(number), s);
  }
  EXPECT_EQ(dark, 32);
  for (int outside : {0, 33, -1}) EXPECT_EQ(board::square_of_number(outside), board::kNoSquare);
}

using random_openings::Kind;
using random_openings::kKinds;
using random_openings::opening_of;

// Every turn of many seeded random matches is written and read back to the same steps, and a
// whole match's lines read back to the whole match.
TEST(NotationTest, EveryTurnOfRandomMatchesReadsBackToItsSteps) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    // Seeded afresh for each kind with a fixed value, so a failing match number names the same
    // match on the next run.
    std::mt19937 random{20270101};
    int turns = 0, series = 0;
    for (int match = 0; match < 300; ++match) {
      board::Record record{opening_of(kind, random), {}};
      Position p = record.start;
      // Past 400 steps the walk still goes on while a capture series is open, so the record ends
      // on a whole turn. A classic series cut short would give a line that parse_turn refuses, as
      // it does 22x15 on the board below.
      for (int step = 0; step < 400 || p.series_chip != board::kNoChip; ++step) {
        const board::MoveList list = board::moves(p);
        if (list.empty()) break;
        const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
        board::apply(p, m);
        record.steps.push_back(m);
      }
      // Follows the match a second time, one turn behind the reading: it must stand at the start
      // of the turn while the line is written and parsed, and is moved on only afterwards.
      Position before = record.start;
      for (std::span<const board::Move> turn : board::turns_of(record.start, record.steps)) {
        const std::string line = board::write_turn(before, turn);
        const auto read = board::parse_turn(before, line);
        ASSERT_TRUE(read) << "match " << match << ": " << line;
        ASSERT_EQ(*read, std::vector(turn.begin(), turn.end()))
            << "match " << match << ": " << line;
        for (const board::Move& m : turn) board::apply(before, m);
        ++turns;
        // Each capture puts one x in the line, so two or more mean a series.
        if (std::count(line.begin(), line.end(), 'x') > 1) ++series;
      }
      const std::vector<std::string> lines = board::write_record(record);
      EXPECT_EQ(board::parse_record(record.start, lines), record) << "match " << match;
      EXPECT_EQ(board::position_after(record, record.steps.size()), p);
    }
    // Guards against a walk that passes because it hardly played: 10000 turns over 300 matches is
    // more than 33 a match, required of each kind.
    EXPECT_GT(turns, 10000);
    EXPECT_GT(series, 100);  // the walk met capture series, not only single captures
  }
}

// A first-side man on 22 that can take twice, on numbered signs all +, numbers 5, 4 and 3.
constexpr std::array<std::string_view, 8> kTwoCaptures{
    "        ", "        ", "      o ", "        ", "    o   ", "   x    ", "        ", "        "};
// The 5 is the man on 22, the 4 the chip on 19 that it takes first, and the 3 the chip on 12 that
// it takes next.
const std::vector<int> kTwoCapturesNumbers{5, 4, 3};

struct ReadCase {
  const char* line;
  Game game;
  std::optional<std::vector<std::string>> steps;  // none: refused
};
// From 22 over 19 to 15, then from 15 over 12 to 8, written in column,row.
const std::vector<std::string> kBothCaptures{"4,3-6,5 x 5,4", "6,5-8,7 x 7,6"};
// Text in braces is accepted whatever it says, but the braces must pair, must not nest and must
// end the line. Spaces are allowed around the line and before the brace, not inside the moves.
const ReadCase kReadCases[] = {
    {"22-18", Game::numbered, {{"4,3-3,4"}}},
    {"22x15x8", Game::numbered, kBothCaptures},
    {"  22x15x8 {+9 \u2192 9, +8 \u2192 17}  ", Game::numbered, kBothCaptures},
    {"22x15x8 {anything at all}", Game::numbered, kBothCaptures},
    // The numbered side may stop a series; classic must take on.
    {"22x15", Game::numbered, {{"4,3-6,5 x 5,4", "end turn"}}},
    {"22x15", Game::classic, std::nullopt},
    {"22x15x8", Game::classic, kBothCaptures},
    // Not offered: a step where a capture is, a capture marked as a step, no such square.
    {"22-17", Game::numbered, std::nullopt},
    {"22x18", Game::numbered, std::nullopt},
    {"22-15", Game::numbered, std::nullopt},
    {"22x15-8", Game::numbered, std::nullopt},
    {"22-18-15", Game::numbered, std::nullopt},
    {"22-18x15", Game::numbered, std::nullopt},
    {"18-22", Game::numbered, std::nullopt},
    // Not notation.
    {"", Game::numbered, std::nullopt},
    {"22", Game::numbered, std::nullopt},
    {"22-", Game::numbered, std::nullopt},
    {"x15", Game::numbered, std::nullopt},
    {"22--18", Game::numbered, std::nullopt},
    {"22 -18", Game::numbered, std::nullopt},
    {"22:18", Game::numbered, std::nullopt},
    {"0-4", Game::numbered, std::nullopt},
    {"33-29", Game::numbered, std::nullopt},
    {"-22-18", Game::numbered, std::nullopt},
    {"222-18", Game::numbered, std::nullopt},
    {"22-18 {", Game::numbered, std::nullopt},
    {"22-18 }", Game::numbered, std::nullopt},
    {"22-18 {a} b", Game::numbered, std::nullopt},
    {"22-18 {a}}", Game::numbered, std::nullopt},
    {"22-18 {{a}", Game::numbered, std::nullopt},
};

TEST(NotationTest, ReadsHandMadeLines) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.line);
    const Position p = drawn(c.game, kTwoCaptures, kTwoCapturesNumbers);
    const auto read = board::parse_turn(p, c.line);
    // Stops here on a mismatch, so that past the next line both the result and the expected steps
    // are known to hold a value.
    ASSERT_EQ(read.has_value(), c.steps.has_value());
    if (!read) continue;
    std::vector<std::string> texts;
    for (const board::Move& m : *read) texts.push_back(position_text::text(m));
    EXPECT_EQ(texts, *c.steps);
  }
}

TEST(NotationTest, ReadsFlyingCapturesAndTheSecondSide) {
  const Position flying = drawn(Game::classic, {"        ", "        ", "        ", "        ",
                                                "    o   ", "        ", "        ", " X      "});
  for (const char* line : {"29x15", "29x12", "29x8"}) {
    const auto read = board::parse_turn(flying, line);
    ASSERT_TRUE(read) << line;
    ASSERT_EQ(read->size(), 1u);
    // Skips the three characters "29x" and reads the landing square from the rest, 15 in "29x15".
    EXPECT_EQ(board::square_number(read->front().to), std::stoi(line + 3));
    EXPECT_EQ(read->front().taken, board::square_at(5, 4));
  }
  EXPECT_FALSE(board::parse_turn(flying, "29x19"));  // onto the chip it takes
  EXPECT_FALSE(board::parse_turn(flying, "29-15"));  // through it
  Position second = drawn(Game::numbered, {"        ", "        ", "    o   ", "        ",
                                           "        ", "        ", "        ", " x      "});
  // The drawn board has the first side to move, so the turn must be handed over before 11-15 can
  // be read as the second side's step down.
  second.to_move = 2;
  const auto answer = board::parse_turn(second, "11-15");
  ASSERT_TRUE(answer);
  EXPECT_EQ(position_text::text(answer->front()), "5,6-6,5");
  EXPECT_FALSE(board::parse_turn(second, "29-25"));  // not its chip
}

// The points of each capture, with the mover's score after it, as the number display shows
// them; a classic capture has none.
TEST(NotationTest, WritesEachCapturesPoints) {
  struct Case {
    int landing_sign;  // of square 15, where the first capture lands
    const char* line;
  };
  // The landing square's sign joins the mover's 5 with the taken 4: 5+4=9, 5-4=1, 5*4=20,
  // 5/4=1.25. The second capture lands on square 8, whose sign stays 0, and adds 5+3=8 each time,
  // giving 17, 9, 28 and 9.25.
  constexpr Case kCases[] = {
      {0, "22x15x8 {+9 \u2192 9, +8 \u2192 17}"},
      {1, "22x15x8 {+1 \u2192 1, +8 \u2192 9}"},
      {2, "22x15x8 {+20 \u2192 20, +8 \u2192 28}"},
      {3, "22x15x8 {+1.25 \u2192 1.25, +8 \u2192 9.25}"},
  };
  for (const Case& c : kCases) {
    Position p = drawn(Game::numbered, kTwoCaptures, {5, 4, 3});
    p.sign[board::square_of_number(15)] = static_cast<std::uint8_t>(c.landing_sign);
    const auto steps = board::parse_turn(p, "22x15x8");
    ASSERT_TRUE(steps);
    EXPECT_EQ(board::write_turn(p, *steps), c.line);
  }
  // A mover numbered 2 that takes the 4 under a minus scores 2-4=-2, which is written without a
  // plus. The step that ends the series early leaves no trace in the line.
  Position low = drawn(Game::numbered, kTwoCaptures, {2, 4, 3});
  low.sign[board::square_of_number(15)] = 1;
  const auto steps = board::parse_turn(low, "22x15");
  ASSERT_TRUE(steps);
  EXPECT_EQ(board::write_turn(low, *steps), "22x15 {-2 \u2192 -2}");
  const Position classic = drawn(Game::classic, kTwoCaptures);
  EXPECT_EQ(board::write_turn(classic, *board::parse_turn(classic, "22x15x8")), "22x15x8");
}

}  // namespace
