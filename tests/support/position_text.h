#pragma once
// Rules-core positions drawn as text, and their moves as text, for the suites' tables.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace position_text {

// Rows 8 down to 1: '.' or ' ' empty, 'x' a man of the first side, 'X' its crowned chip, 'o'
// and 'O' the second side's. Chips are placed row by row from row 1, left to right, taking
// `numbers` in that order.
inline board::Position drawn(board::Game game, const std::array<std::string_view, 8>& rows,
                             const std::vector<int>& numbers = {}) {
  board::Position p;
  p.game = game;
  size_t next = 0;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const std::string_view line = rows[static_cast<size_t>(8 - row)];
      const char c = column <= static_cast<int>(line.size()) ? line[column - 1] : '.';
      if (c == '.' || c == ' ') continue;
      if (c != 'x' && c != 'X' && c != 'o' && c != 'O')
        throw std::invalid_argument("bad square in a drawn position");
      if ((row + column) % 2 == 0) throw std::invalid_argument("a chip on an unplayable square");
      const int number = next < numbers.size() ? numbers[next++] : 0;
      board::add_chip(p, c == 'x' || c == 'X' ? 1 : 2, column, row, number, c == 'X' || c == 'O');
    }
  return p;
}

inline std::string square(board::SquareIndex s) {
  return std::to_string(board::column_of(s)) + "," + std::to_string(board::row_of(s));
}

// "c,r-c,r", "c,r-c,r x c,r" for a capture, or "end turn".
inline std::string text(const board::Move& m) {
  if (m.is_end_turn()) return "end turn";
  std::string t = square(m.from) + "-" + square(m.to);
  if (m.is_capture()) t += " x " + square(m.taken);
  return t;
}

inline std::vector<std::string> texts(const board::MoveList& list) {
  std::vector<std::string> out;
  for (const board::Move& m : list) out.push_back(text(m));
  return out;
}

// The move of `list` whose text is `wanted`.
inline board::Move find(const board::MoveList& list, const std::string& wanted) {
  for (const board::Move& m : list)
    if (text(m) == wanted) return m;
  throw std::invalid_argument("no such move: " + wanted);
}

// The squares' tables and bits say what the chips say.
inline void expect_consistent(const board::Position& p) {
  std::array<int, 64> expected_chip{};
  std::array<std::uint64_t, 2> occupied{};
  std::uint64_t crowned = 0;
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& c = p.chips[static_cast<size_t>(i)];
    if (c.square == board::kNoSquare) continue;
    ASSERT_EQ(expected_chip[c.square], 0) << "two chips on " << square(c.square);
    expected_chip[c.square] = i + 1;
    occupied[static_cast<size_t>(c.side - 1)] |= std::uint64_t{1} << c.square;
    if (c.crowned) crowned |= std::uint64_t{1} << c.square;
  }
  EXPECT_EQ(p.occupied, occupied);
  EXPECT_EQ(p.crowned_squares, crowned);
  for (board::SquareIndex s = 0; s < 64; ++s) {
    EXPECT_EQ(p.chip_on[s], expected_chip[s]) << square(s);
    const int code = expected_chip[s] ? p.chips[static_cast<size_t>(expected_chip[s] - 1)].side : 0;
    EXPECT_EQ(board::side_on(p, s), code) << square(s);
  }
}

}  // namespace position_text
