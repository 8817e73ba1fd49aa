#pragma once
// A second, independent statement of the classic rules, for the tests only: it knows nothing of
// lights, entities or frames, just squares, pieces and whose turn it is.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace classic_reference {

inline constexpr int kNobody = 0;

struct Square {
  int column = 0, row = 0;
  friend bool operator==(Square, Square) = default;
  friend bool operator<(Square a, Square b) {
    return std::tie(a.row, a.column) < std::tie(b.row, b.column);
  }
};

struct Piece {
  int side = kNobody;  // 1 starts at the bottom, 2 at the top
  bool crowned = false;
  friend bool operator==(Piece, Piece) = default;
};

// A destination as a player sees it: where the chip goes and, for a capture, whom it takes.
struct Move {
  Square to;
  bool capture = false;
  Square taken{};
  friend bool operator==(const Move&, const Move&) = default;
  friend bool operator<(const Move& a, const Move& b) {
    return std::tie(a.to, a.capture, a.taken) < std::tie(b.to, b.capture, b.taken);
  }
};

// Indexed [row][column], 1 to 8.
using Position = std::array<std::array<Piece, 9>, 9>;

// Rows from row 8 down to row 1: '.' or ' ' empty, 'x' a man of side 1, 'X' its crowned chip,
// 'o' and 'O' side 2's.
Position parse(const std::array<std::string_view, 8>& rows);
// The same picture back, a line a row, for failure messages.
std::string picture(const Position& position);
Position starting_position();

bool on_board(Square s);
int far_row(int side);
int other(int side);

// Every destination of the piece on `from`: plain ones only when `plain_allowed`.
std::vector<Move> destinations(const Position& position, Square from, bool plain_allowed);
// Its captures alone, as a man's or a crowned chip's.
std::vector<Move> captures(const Position& position, Square from, bool as_crowned);
bool has_capture(const Position& position, int side);
bool has_any_move(const Position& position, int side);

// A whole match: turns, compulsory capture, capture series, crowning, the two endings.
class Match {
 public:
  explicit Match(Position start = starting_position(), int to_move = 1, bool compulsory = false);

  const Position& position() const { return position_; }
  int to_move() const { return to_move_; }
  bool compulsory() const { return compulsory_; }
  bool in_series() const { return series_.has_value(); }
  std::optional<Square> series_chip() const { return series_; }
  int captured_by(int side) const { return captured_[side]; }
  int winner() const { return winner_; }

  // What a press on the chip on `chip` offers now. During a series only the capturing chip's
  // further captures stand, whatever chip is pressed.
  std::vector<Move> offered(Square chip) const;
  // The further captures of a series, found when the capture was made.
  const std::vector<Move>& continuation() const { return continuation_; }

  // Plays the move of the chip on `from`, which must be offered.
  void play(Square from, const Move& move);
  // Ends a series before its last capture, as an end-turn button does: the turn passes as if
  // the series were over.
  void end_series();

 private:
  void end_turn();

  Position position_;
  int to_move_;
  bool compulsory_;
  std::optional<Square> series_;
  std::vector<Move> continuation_;
  std::array<int, 3> captured_{};
  int winner_ = kNobody;
};

// Positions reached in `depth` steps, a step being one move of one chip.
std::uint64_t perft(const Match& match, int depth);

std::ostream& operator<<(std::ostream& out, Square s);
std::ostream& operator<<(std::ostream& out, const Move& m);

}  // namespace classic_reference
