#pragma once
// The computer's legal moves and the choices its difficulties allow, written straight from the
// rules of the game rather than from the opponent's tables, to check the opponent against.
#include <array>
#include <optional>
#include <vector>

#include "engine/random.h"

namespace opponent_rules {

enum Sign { plus = 0, minus = 1, times = 2, divide = 3 };
enum Code { empty = 0, player = 1, computer = 2 };

struct Square {
  int column = 0, row = 0;
  friend bool operator==(const Square&, const Square&) = default;
};

struct Position {
  std::array<std::array<int, 9>, 9> code{};  // [row][column], 1 to 8
  std::array<std::array<bool, 9>, 9> crowned{};
  std::array<std::array<int, 9>, 9> sign{};
  std::vector<Square> computer_chips;  // in list order
};

struct Destination {
  Square to;
  bool capture = false;
  Square jumped;
  int sign = 0;
  friend bool operator==(const Destination&, const Destination&) = default;
};

inline Destination plain_step(Square to) { return {to, false, {}, 0}; }

inline bool inside(int column, int row) {
  return column >= 1 && column <= 8 && row >= 1 && row <= 8;
}

struct Direction {
  int dc, dr;
};
constexpr Direction up_right{+1, +1}, up_left{-1, +1}, down_right{+1, -1}, down_left{-1, -1};

// The orders in which the computer looks: a man and a crowned chip at the turn's first choice
// both look up-right, up-left, down-right, down-left; after a capture a chip looks up-right,
// up-left, down-left, down-right.
constexpr std::array<Direction, 4> first_choice_order{up_right, up_left, down_right, down_left};
constexpr std::array<Direction, 4> continuation_order{up_right, up_left, down_left, down_right};

// A computer man steps one square down the board and jumps an adjacent player chip either
// way; a computer crowned chip flies, and jumps the first player chip on a diagonal onto the
// square right behind it only.
inline std::vector<Destination> destinations(const Position& p, Square from, bool captures_only,
                                             const std::array<Direction, 4>& order) {
  std::vector<Destination> found;
  const bool crowned = p.crowned[from.row][from.column];
  for (Direction d : order) {
    int c = from.column + d.dc, r = from.row + d.dr;
    while (inside(c, r) && p.code[r][c] == empty) {
      if (!captures_only && (crowned || d.dr == -1)) found.push_back(plain_step({c, r}));
      if (!crowned) break;
      c += d.dc;
      r += d.dr;
    }
    if (!inside(c, r) || p.code[r][c] != player) continue;
    const int lc = c + d.dc, lr = r + d.dr;
    if (inside(lc, lr) && p.code[lr][lc] == empty)
      found.push_back({{lc, lr}, true, {c, r}, p.sign[lr][lc]});
  }
  return found;
}

inline std::vector<Destination> first_choice_moves(const Position& p, Square chip) {
  return destinations(p, chip, false, first_choice_order);
}
inline std::vector<Destination> continuation_moves(const Position& p, Square chip) {
  return destinations(p, chip, true, continuation_order);
}

inline std::vector<Destination> captures_of(const std::vector<Destination>& moves) {
  std::vector<Destination> captures;
  for (const Destination& m : moves)
    if (m.capture) captures.push_back(m);
  return captures;
}

// Easy takes a division if it can (the first), else a subtraction (the last); medium and hard
// take a multiplication (the first), else an addition (the last); else the first capture.
inline Destination wanted_capture(const std::vector<Destination>& captures, int level) {
  const int first_sign = level == 1 ? divide : times;
  const int last_sign = level == 1 ? minus : plus;
  for (const Destination& c : captures)
    if (c.sign == first_sign) return c;
  std::optional<Destination> last;
  for (const Destination& c : captures)
    if (c.sign == last_sign) last = c;
  return last ? *last : captures.front();
}

struct Allowed {
  bool capture = false;
  std::size_t chip = 0;                         // the capturing chip, when capture
  Destination only;                             // the one capture allowed
  std::vector<std::vector<Destination>> plain;  // otherwise: every chip's plain moves
  bool none = false;                            // no move at all
};

// What the computer may play at the start of its turn.
inline Allowed allowed_first_moves(const Position& p, int level) {
  Allowed allowed;
  for (std::size_t i = 0; i < p.computer_chips.size(); ++i) {
    const auto captures = captures_of(first_choice_moves(p, p.computer_chips[i]));
    if (captures.empty()) continue;
    allowed.capture = true;
    allowed.chip = i;
    allowed.only = wanted_capture(captures, level);
    return allowed;
  }
  bool any = false;
  for (Square chip : p.computer_chips) {
    allowed.plain.push_back(first_choice_moves(p, chip));
    any = any || !allowed.plain.back().empty();
  }
  allowed.none = !any;
  return allowed;
}

// The further capture the computer plays after a capture, at every difficulty.
inline std::optional<Destination> allowed_continuation(const Position& p, Square chip) {
  const auto captures = continuation_moves(p, chip);
  if (captures.empty()) return std::nullopt;
  return wanted_capture(captures, 2);
}

// A position of scattered chips of both sides, some crowned, on random signs; the computer's
// chips listed in a random order.
inline Position random_position(engine::Random& random) {
  Position p;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      if ((row + column) % 2 == 0) continue;
      p.sign[row][column] = random.range(0, 3);
      const int roll = random.range(0, 9);
      if (roll >= 6) continue;
      p.code[row][column] = roll < 3 ? player : computer;
      p.crowned[row][column] = random.range(0, 3) == 0;
      if (p.code[row][column] == computer) p.computer_chips.push_back({column, row});
    }
  for (std::size_t i = p.computer_chips.size(); i > 1; --i)
    std::swap(p.computer_chips[i - 1], p.computer_chips[random.range(0, static_cast<int>(i) - 1)]);
  return p;
}

}  // namespace opponent_rules
