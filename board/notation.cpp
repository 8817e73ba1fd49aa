/*
 * Converts between played steps and their written lines by replaying them through the rules core.
 * Writing splits the steps into turns and applies each one to learn its points. Parsing looks up
 * each written step among the moves offered at that point, so a line that reads well but breaks
 * the rules is refused. Both work on copies of the position, which the record functions carry from
 * one turn to the next.
 */
#include "board/notation.h"

#include <charconv>

#include "engine/number.h"

namespace board {
namespace {

constexpr int kDarkSquares = 32;

bool turn_passed(const Position& p, int mover) {
  // The capture that ends the match leaves `to_move` unchanged, so the result has to be checked as
  // well.
  return p.to_move != mover || p.result != Result::running;
}

std::string signed_points(engine::Fraction points) {
  const std::string shown = engine::format_number(points);
  return shown.front() == '-' ? shown : "+" + shown;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The line without its comment; none when a brace stands anywhere but around a last comment.
std::optional<std::string_view> without_comment(std::string_view line) {
  const size_t open = line.find('{');
  const size_t close = line.find('}');
  if (open == std::string_view::npos)
    return close == std::string_view::npos ? std::optional(line) : std::nullopt;
  // `close` is the first closing brace, so requiring it to be the last character also refuses a
  // second one. The caller trims first, or a trailing space would fail here.
  if (close != line.size() - 1 || line.find('{', open + 1) != std::string_view::npos ||
      close < open)
    return std::nullopt;
  return line.substr(0, open);
}

// Reads a square's number off the front of `s`.
std::optional<SquareIndex> take_square(std::string_view& s) {
  int number = 0;
  const auto [end, error] =
      std::from_chars(s.data(), s.data() + std::min<size_t>(s.size(), 2), number);
  if (error != std::errc{}) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  const SquareIndex square = square_of_number(number);
  if (square == kNoSquare) return std::nullopt;
  return square;
}

std::optional<Move> offered(const Position& p, SquareIndex from, SquareIndex to, bool capture) {
  for (const Move& m : moves(p))
    if (m.from == from && m.to == to && m.is_capture() == capture) return m;
  return std::nullopt;
}

}  // namespace

int square_number(SquareIndex square) {
  const int row = row_of(square), column = column_of(square);
  if ((row + column) % 2 == 0) return 0;
  // Row 8, column 1 gives 0 + 0 + 1 = 1; row 7, column 2 gives 4 + 0 + 1 = 5; row 1, column 8
  // gives 28 + 3 + 1 = 32.
  return (8 - row) * 4 + (column - 1) / 2 + 1;
}

SquareIndex square_of_number(int number) {
  if (number < 1 || number > kDarkSquares) return kNoSquare;
  const int row = 8 - (number - 1) / 4;
  // Dark squares have an odd sum of row and column, so even rows start at column 1. Number 11
  // gives row 8 - 2 = 6 and column 1 + 2 * 2 = 5.
  const int first_dark_column = row % 2 == 0 ? 1 : 2;
  return square_at(first_dark_column + 2 * ((number - 1) % 4), row);
}

std::vector<std::span<const Move>> turns_of(const Position& start, std::span<const Move> steps) {
  std::vector<std::span<const Move>> turns;
  Position p = start;
  size_t first = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Read before apply, which may hand the move to the other side.
    const int mover = p.to_move;
    apply(p, steps[i]);
    if (!turn_passed(p, mover)) continue;
    // The spans point into the caller's steps, which must outlive them.
    turns.push_back(steps.subspan(first, i + 1 - first));
    first = i + 1;
  }
  if (first < steps.size()) turns.push_back(steps.subspan(first));
  return turns;
}

std::string write_turn(const Position& before, std::span<const Move> turn) {
  Position p = before;
  std::string line, points;
  for (const Move& m : turn) {
    if (m.is_end_turn()) break;
    if (line.empty()) line = std::to_string(square_number(m.from));
    line += (m.is_capture() ? "x" : "-") + std::to_string(square_number(m.to));
    const size_t mover = static_cast<size_t>(p.to_move - 1);
    // The score is saved first so that the difference is this capture's points: 17 before and 26
    // after writes "+9 → 26".
    const engine::Fraction score = p.score[mover];
    apply(p, m);
    if (p.game != Game::numbered || !m.is_capture()) continue;
    points += (points.empty() ? "" : ", ") + signed_points(p.score[mover] - score) + " \u2192 " +
              engine::format_number(p.score[mover]);
  }
  return points.empty() ? line : line + " {" + points + "}";
}

std::vector<std::string> write_record(const Record& record) {
  std::vector<std::string> lines;
  Position p = record.start;
  for (std::span<const Move> turn : turns_of(record.start, record.steps)) {
    lines.push_back(write_turn(p, turn));
    // write_turn advanced only its own copy. Replaying the whole turn here includes the end-turn
    // step it leaves out, without which the wrong side would be to move next.
    for (const Move& m : turn) apply(p, m);
  }
  return lines;
}

std::optional<std::vector<Move>> parse_turn(const Position& before, std::string_view line) {
  const std::optional<std::string_view> body = without_comment(trimmed(line));
  if (!body) return std::nullopt;
  std::string_view s = trimmed(*body);
  std::optional<SquareIndex> from = take_square(s);
  if (!from || s.empty()) return std::nullopt;
  Position p = before;
  const int mover = p.to_move;
  std::vector<Move> steps;
  while (!s.empty()) {
    // Refuses anything written after the turn has passed, such as a second plain step, and any
    // line once the match is over.
    if (turn_passed(p, mover) || (s.front() != '-' && s.front() != 'x')) return std::nullopt;
    const bool capture = s.front() == 'x';
    s.remove_prefix(1);
    const std::optional<SquareIndex> to = take_square(s);
    if (!to) return std::nullopt;
    const std::optional<Move> step = offered(p, *from, *to, capture);
    if (!step) return std::nullopt;
    apply(p, *step);
    steps.push_back(*step);
    // The next landing is written without its origin: in 22x15x8 the second capture starts from
    // 15.
    from = to;
  }
  if (!turn_passed(p, mover)) {
    // The line stopped while the chip could still capture. That is legal only where the core
    // offers the end-turn step; with no computer side, classic dama does not, so the line is
    // refused.
    if (!offers(p, Move::end_turn())) return std::nullopt;
    steps.push_back(Move::end_turn());
  }
  return steps;
}

std::optional<Record> parse_record(const Position& start, std::span<const std::string> lines) {
  Record record{start, {}};
  Position p = start;
  for (const std::string& line : lines) {
    const std::optional<std::vector<Move>> turn = parse_turn(p, line);
    if (!turn) return std::nullopt;
    // The next line is checked against the position this turn leaves, so the order of lines
    // matters.
    for (const Move& m : *turn) apply(p, m);
    record.steps.insert(record.steps.end(), turn->begin(), turn->end());
  }
  return record;
}

Position position_after(const Record& record, size_t count) {
  Position p = record.start;
  // A `count` beyond the record's length gives the final position.
  for (size_t i = 0; i < count && i < record.steps.size(); ++i) apply(p, record.steps[i]);
  return p;
}

}  // namespace board
