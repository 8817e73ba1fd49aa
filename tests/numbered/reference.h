#pragma once
// The numbered game's rules for two players stated a second time, for the tests only: squares,
// numbered pieces, signs and scores, nothing of lights, entities or the rules core.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/number.h"

namespace numbered_reference {

struct Square {
  int column = 0, row = 0;
  friend bool operator==(Square, Square) = default;
};

struct Piece {
  int side = 0;  // 0 none; 1 starts at the bottom, 2 at the top
  int number = 0;
  bool crowned = false;
  friend bool operator==(Piece, Piece) = default;
};

struct Step {
  Square from, to;
  bool capture = false;
  Square taken{};
  bool end_series = false;
  friend bool operator==(const Step&, const Step&) = default;
};

inline bool inside(Square s) { return s.column >= 1 && s.column <= 8 && s.row >= 1 && s.row <= 8; }

// A man steps one square forward and jumps an adjacent opposing chip either way; a crowned chip
// flies, and jumps the first chip it meets if that is an opponent's, stopping on any empty square
// behind it. Capture is never compulsory.
class Match {
 public:
  std::array<std::array<Piece, 9>, 9> board{};  // [row][column]
  std::array<std::array<int, 9>, 9> sign{};
  int to_move = 1;
  std::array<engine::Fraction, 3> score{};  // by side
  std::array<int, 3> taken{};               // chips each side has taken
  int winner = 0;                           // 3 for a draw
  std::optional<Square> series;
  bool series_as_crowned = false;

  Piece& at(Square s) { return board[s.row][s.column]; }
  const Piece& at(Square s) const { return board[s.row][s.column]; }

  std::vector<Step> chip_steps(Square from, bool as_crowned, bool captures_only) const {
    std::vector<Step> steps;
    const int side = at(from).side;
    const int forward = side == 1 ? 1 : -1;
    for (int dc : {-1, 1})
      for (int dr : {-1, 1}) {
        Square s{from.column + dc, from.row + dr};
        while (inside(s) && at(s).side == 0) {
          if (!captures_only && (as_crowned || dr == forward)) steps.push_back({from, s});
          if (!as_crowned) break;
          s = {s.column + dc, s.row + dr};
        }
        if (!inside(s) || at(s).side != 3 - side) continue;
        const Square victim = s;
        for (Square l{s.column + dc, s.row + dr}; inside(l) && at(l).side == 0;
             l = {l.column + dc, l.row + dr}) {
          steps.push_back({from, l, true, victim});
          if (!as_crowned) break;
        }
      }
    return steps;
  }

  std::vector<Step> steps() const {
    if (winner) return {};
    if (series) {
      std::vector<Step> further = chip_steps(*series, series_as_crowned, true);
      further.push_back({{}, {}, false, {}, true});
      return further;
    }
    std::vector<Step> all;
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column)
        if (board[row][column].side == to_move) {
          const std::vector<Step> some =
              chip_steps({column, row}, board[row][column].crowned, false);
          all.insert(all.end(), some.begin(), some.end());
        }
    return all;
  }

  static engine::Fraction value(int sign, int a, int b) {
    const engine::Fraction x(a), y(b);
    switch (sign) {
      case 0:
        return x + y;
      case 1:
        return x - y;
      case 2:
        return x * y;
      default:
        return x / y;
    }
  }

  void play(const Step& step) {
    if (step.end_series) return end_turn();
    Piece mover = at(step.from);
    at(step.from) = {};
    if (step.capture) {
      score[mover.side] +=
          value(sign[step.to.row][step.to.column], mover.number, at(step.taken).number);
      at(step.taken) = {};
      ++taken[mover.side];
    }
    const bool crowned_before = mover.crowned;
    at(step.to) = mover;
    // The match is over before the chip arrives.
    if (taken[mover.side] == 12) {
      winner = score[1] == score[2] ? 3 : (score[1] > score[2] ? 1 : 2);
      series.reset();
      return;
    }
    if (step.to.row == (mover.side == 1 ? 8 : 1)) at(step.to).crowned = true;
    if (step.capture && !chip_steps(step.to, crowned_before, true).empty()) {
      series = step.to;
      series_as_crowned = crowned_before;
      return;
    }
    end_turn();
  }

  void end_turn() {
    series.reset();
    to_move = 3 - to_move;
    if (steps().empty()) winner = 3 - to_move;
  }
};

// Positions reached in `depth` steps.
inline std::uint64_t perft(const Match& match, int depth) {
  if (depth == 0) return 1;
  std::uint64_t count = 0;
  for (const Step& s : match.steps()) {
    Match next = match;
    next.play(s);
    count += perft(next, depth - 1);
  }
  return count;
}

}  // namespace numbered_reference
