#pragma once
// The rules of both games over one plain value: a match's position, the moves a press could make
// in it, and playing and taking back one step. No entity, no world, no globals: a search, undo, a
// move list or a saved match copy it, compare it and walk it freely.
//
//   board::Position p = numbered::opening(numbered::sign_layout0(), numbered::kFixedNumbers);
//   board::MoveList list;
//   board::moves(p, list);                  // in the order the board's lights are made
//   const board::Undo undo = board::apply(p, list[0]);
//   board::retract(p, undo);                // p is exactly as before
//
// A move is one step: a plain move, one capture, or ending a capture series where the rules let
// the side stop. After a capture with further captures open the same side moves again, and only
// that chip's captures (and the end of the series, where allowed) are listed.
#include <array>
#include <cstdint>

#include "common/chips.h"
#include "engine/number.h"

namespace board {

enum class Game : std::uint8_t { numbered, classic };

// Squares are numbered row first from column 1, row 1: (row - 1) * 8 + column - 1.
using SquareIndex = std::uint8_t;
inline constexpr SquareIndex kNoSquare = 0xFF;
constexpr SquareIndex square_at(int column, int row) {
  return static_cast<SquareIndex>((row - 1) * 8 + column - 1);
}
constexpr int column_of(SquareIndex s) { return s % 8 + 1; }
constexpr int row_of(SquareIndex s) { return s / 8 + 1; }

inline constexpr int kMaxChips = 32;  // one on every playable square
inline constexpr std::uint8_t kNoChip = 0xFF;
using common::kChipsPerSide;

struct ChipState {
  SquareIndex square = kNoSquare;  // kNoSquare once captured
  std::uint8_t side = 0;           // occupancy code: 1 first side, 2 second side
  std::uint8_t number = 0;         // the numbered game's number; 0 in classic dama
  bool crowned = false;
  friend bool operator==(const ChipState&, const ChipState&) = default;
};

enum class Result : std::uint8_t { running, first_side_wins, second_side_wins, draw };

struct Position {
  Game game = Game::numbered;
  // The side the computer plays, 0 for none. Its crowned chips land only right behind the chip
  // they take, it never ends a series early, and classic compulsory capture does not bind it.
  std::uint8_t computer = 0;
  std::array<std::uint8_t, 2> captured{};  // opposing chips each side has taken, by code - 1
  // Whose turn it is and how it stands, side by side and in the order `Undo` keeps them: a step
  // saves and restores them in one go.
  std::uint8_t to_move = 1;  // occupancy code of the side to move
  // The chip that has just captured and has further captures open; kNoChip outside a series.
  std::uint8_t series_chip = kNoChip;
  // Its further captures are a crowned chip's: it was crowned when it made its last capture (a
  // man crowned by that capture goes on as a man).
  bool series_as_crowned = false;
  // Set by the step that takes a side's last chip. A side to move without a move has lost too,
  // though this stays `running`: see `outcome`.
  Result result = Result::running;
  std::uint8_t chip_count = 0;
  // Chips in placement order, which is the order their lights are made in; captured chips keep
  // their place.
  std::array<ChipState, kMaxChips> chips{};
  // The squares each side's chips stand on (by code - 1), a bit a square: the occupancy, in the
  // form finding moves reads fastest (`side_on` reads one square).
  std::array<std::uint64_t, 2> occupied{};
  std::uint64_t crowned_squares = 0;        // the crowned chips' squares, a bit a square
  std::array<std::uint8_t, 64> chip_on{};   // index + 1 of the chip on every square (0 empty)
  std::array<std::uint8_t, 64> sign{};      // operator code of every playable square: + - x /
  std::array<engine::Fraction, 2> score{};  // each side's, by code - 1

  friend bool operator==(const Position&, const Position&) = default;
};

// Places a chip on an empty square (the games use the playable ones); returns its index.
int add_chip(Position& position, int side, int column, int row, int number = 0,
             bool crowned = false);
// The occupancy code of a square: 1 or 2 for the side whose chip stands there, 0 empty.
inline int side_on(const Position& position, SquareIndex square) {
  return static_cast<int>((position.occupied[0] >> square & 1) |
                          (position.occupied[1] >> square & 1) << 1);
}
// The chip on a square, or null.
inline const ChipState* chip_at(const Position& position, SquareIndex square) {
  const int on = position.chip_on[square];
  return on ? &position.chips[static_cast<size_t>(on - 1)] : nullptr;
}

// One word, so that a move is written and read in one go.
struct alignas(4) Move {
  SquareIndex from;  // kNoSquare for the end of a series
  SquareIndex to;
  SquareIndex taken;  // the captured chip's square; kNoSquare for a plain move

  static constexpr Move end_turn() { return {kNoSquare, kNoSquare, kNoSquare}; }
  constexpr bool is_end_turn() const { return from == kNoSquare; }
  constexpr bool is_capture() const { return taken != kNoSquare; }
  friend bool operator==(const Move&, const Move&) = default;
};

// No chip reaches more than 13 squares, so this holds every move of any position. Left
// uninitialised past its size: a search makes one at every node.
class MoveList {
 public:
  static constexpr int kCapacity = kMaxChips * 13 + 1;

  void clear() { size_ = 0; }
  void push(Move m) { items_[size_++] = m; }
  // For finders that write moves in bulk: where the next one goes, and keeping those
  // written up to `end`. One move may be written past those kept: there is room for it.
  Move* tail() { return items_ + size_; }
  void extend_to(const Move* end) { size_ = static_cast<int>(end - items_); }
  void resize(int size) { size_ = size; }
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Move& operator[](int i) const { return items_[i]; }
  Move& operator[](int i) { return items_[i]; }
  const Move* begin() const { return items_; }
  const Move* end() const { return items_ + size_; }

 private:
  Move items_[kCapacity];
  int size_ = 0;
};

// What `retract` needs to take one step back.
struct Undo {
  Move move;
  // The position's turn fields before the step, in its order.
  std::uint8_t to_move;
  std::uint8_t series_chip;
  bool series_as_crowned;
  Result result;
  std::uint8_t mover;      // index of the chip that moved
  std::uint8_t victim;     // index of the captured chip, kNoChip for a plain move
  bool crowned;            // the step crowned the chip
  engine::Fraction score;  // the mover's score before a numbered capture
};

// Every step a press could make now, in the order the board's lights are made: at a turn's
// start each chip of the side to move in placement order, each with its destinations in its
// directions' order (nearest square first along a diagonal); in classic dama only captures when
// there is one; during a series only the capturing chip's further captures, then the end of the
// series where the side may stop. Empty once the match is over, or when the side to move is
// stuck.
void moves(const Position& position, MoveList& out);
MoveList moves(const Position& position);
// The destinations of one standing chip at a turn's start, plain and capture, in the order its
// lights are made, whether or not compulsory capture leaves its plain moves out.
void chip_moves(const Position& position, int chip, MoveList& out);

// Plays one step of `moves(position)`: the chip moves, a capture takes its chip, scores and
// counts it, a man arriving on its far row is crowned, and the turn passes unless the capture
// leaves further captures open (or the last chip was taken, which ends the match).
Undo apply(Position& position, Move move);
// Takes back the step `undo` was returned for; the position is exactly as it was before.
void retract(Position& position, const Undo& undo);

// Whether `move` is one of `moves(position)`.
bool offers(const Position& position, Move move);

// How the match stands: as `result`, or lost by the side to move when it has no move.
Result outcome(const Position& position);
// What a capture adds to its side's score: the capturing and the captured number combined by
// the sign of the landing square. A chip numbered 0 is taken for nothing rather than divided by.
engine::Fraction capture_value(int sign, int capturing, int captured);

inline int far_row(int side) { return side == 1 ? 8 : 1; }

// Positions the moves of `depth` steps lead to, each reached through apply and retract.
std::uint64_t perft(Position& position, int depth);

}  // namespace board
