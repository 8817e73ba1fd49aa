#pragma once
// Moves as draughts players write them, for both games: the 32 dark squares numbered 1 to 32
// from the first side's far row (row 8, left to right) down to its own row 1, `-` for a step,
// `x` before every landing of a capture series, and in the numbered game each capture's points
// and the side's score after it as a comment:
//
//   11-15      22x15x8      22x15 {+9 → 26}      22x15x8 {+9 → 26, -2 → 24}
//
// One line is one turn: the steps a side plays from its turn's start until the turn passes.
// The end of a series a side chose to stop is not written; it follows from where the line ends.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace board {

// 1 to 32 for a dark square, 0 for a light one.
int square_number(SquareIndex square);
// The dark square numbered `number`; kNoSquare outside 1 to 32.
SquareIndex square_of_number(int number);

// A match as played: where it started and every step since, end-of-series steps included.
struct Record {
  Position start;
  std::vector<Move> steps;
  friend bool operator==(const Record&, const Record&) = default;
};

// The steps of `steps` grouped by turn; the last turn may still be under way.
std::vector<std::span<const Move>> turns_of(const Position& start, std::span<const Move> steps);

// The line of one turn (or of its first steps) played from `before`.
std::string write_turn(const Position& before, std::span<const Move> turn);
// One line a turn.
std::vector<std::string> write_record(const Record& record);

// The steps the line of one whole turn stands for from `before`, each of them offered where it
// is played, with the end of the series where the line stops one while the rules let the side
// stop; none when the line is not notation or not a legal turn. A comment is not read.
std::optional<std::vector<Move>> parse_turn(const Position& before, std::string_view line);
// The match that `lines`, one turn each, play from `start`; none at the first bad line.
std::optional<Record> parse_record(const Position& start, std::span<const std::string> lines);

// The position after the first `count` steps of `record`.
Position position_after(const Record& record, size_t count);

}  // namespace board
