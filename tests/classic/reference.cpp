/*
 * Works out the moves of a draughts-like game on an 8 by 8 board and plays matches by them. Text
 * pictures become a Position through parse, two move generators walk its diagonals, and
 * destinations and captures choose between them and sort the result. Match keeps what lasts
 * between moves: play accepts a move only if offered lists it, then updates the board, the series
 * and the winner, while end_turn passes the turn and decides whether capture is compulsory. perft
 * counts move sequences by playing on copies of a Match.
 */
#include "tests/classic/reference.h"

#include <algorithm>
#include <stdexcept>

namespace classic_reference {
namespace {

constexpr int kLastChip = 12;
constexpr Square kDiagonals[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

Square step(Square s, Square d) { return {s.column + d.column, s.row + d.row}; }

const Piece& at(const Position& p, Square s) { return p[s.row][s.column]; }
Piece& at(Position& p, Square s) { return p[s.row][s.column]; }
bool empty(const Position& p, Square s) { return at(p, s).side == kNobody; }

// The squares from `from` (not included) to the edge along one diagonal.
std::vector<Square> ray(Square from, Square d) {
  std::vector<Square> squares;
  // Nearest square first, which both generators rely on: from (3,2) along (1,1) come (4,3) to
  // (8,7). From a square on the edge there may be none.
  for (Square s = step(from, d); on_board(s); s = step(s, d)) squares.push_back(s);
  return squares;
}

bool forward(int side, Square d) { return side == 1 ? d.row > 0 : d.row < 0; }

// A man steps forward and jumps an adjacent opponent in any direction.
void man_moves(const Position& p, Square from, bool plain_allowed, std::vector<Move>& out) {
  // The square must hold a piece: other(0) is 1, so an empty one would be treated as an opponent
  // of side 1.
  const int side = at(p, from).side;
  for (Square d : kDiagonals) {
    const std::vector<Square> line = ray(from, d);
    if (line.empty()) continue;
    if (plain_allowed && forward(side, d) && empty(p, line[0])) out.push_back({line[0], false, {}});
    if (line.size() >= 2 && at(p, line[0]).side == other(side) && empty(p, line[1]))
      out.push_back({line[1], true, line[0]});
  }
}

// A crowned chip flies over empty squares; the first piece it meets, if an opponent's with
// room behind it, is taken, landing anywhere in that room.
void crowned_moves(const Position& p, Square from, bool plain_allowed, std::vector<Move>& out) {
  const int side = at(p, from).side;
  for (Square d : kDiagonals) {
    const std::vector<Square> line = ray(from, d);
    // Becomes the index of the first occupied square, or line.size() if there is none. From (1,2)
    // along (1,1), with an opponent on (3,4) and another piece on (6,7), it is 1: (2,3) is a plain
    // move, and (4,5) and (5,6) are landings after the capture.
    size_t first = 0;
    while (first < line.size() && empty(p, line[first])) ++first;
    if (plain_allowed)
      for (size_t i = 0; i < first; ++i) out.push_back({line[i], false, {}});
    if (first == line.size() || at(p, line[first]).side != other(side)) continue;
    for (size_t i = first + 1; i < line.size() && empty(p, line[i]); ++i)
      out.push_back({line[i], true, line[first]});
  }
}

std::vector<Move> sorted(std::vector<Move> moves) {
  std::sort(moves.begin(), moves.end());
  return moves;
}

}  // namespace

bool on_board(Square s) { return s.column >= 1 && s.column <= 8 && s.row >= 1 && s.row <= 8; }
int far_row(int side) { return side == 1 ? 8 : 1; }
int other(int side) { return side == 1 ? 2 : 1; }

Position parse(const std::array<std::string_view, 8>& rows) {
  Position p{};
  for (int i = 0; i < 8; ++i) {
    const int row = 8 - i;
    for (int column = 1; column <= 8; ++column) {
      // A string shorter than eight squares is filled up with empty ones; anything past the eighth
      // is ignored.
      const char c = column <= static_cast<int>(rows[i].size()) ? rows[i][column - 1] : '.';
      Piece& piece = p[row][column];
      switch (c) {
        case 'x':
          piece = {1, false};
          break;
        case 'X':
          piece = {1, true};
          break;
        case 'o':
          piece = {2, false};
          break;
        case 'O':
          piece = {2, true};
          break;
        case '.':
        case ' ':
          break;
        default:
          throw std::invalid_argument("bad square in a position");
      }
      // Pieces stand only where row + column is odd, such as (2,1), and diagonal steps keep that
      // parity.
      if (piece.side != kNobody && (row + column) % 2 == 0)
        throw std::invalid_argument("a piece on an unplayable square");
    }
  }
  return p;
}

std::string picture(const Position& p) {
  std::string text;
  for (int row = 8; row >= 1; --row) {
    for (int column = 1; column <= 8; ++column) {
      const Piece piece = p[row][column];
      const char man = piece.side == 1 ? 'x' : 'o';
      text += piece.side == kNobody ? ((row + column) % 2 ? '.' : ' ')
                                    : static_cast<char>(piece.crowned ? man - 32 : man);
    }
    text += '\n';
  }
  return text;
}

Position starting_position() {
  return parse({"o o o o ", " o o o o", "o o o o ", "        ",  //
                "        ", " x x x x", "x x x x ", " x x x x"});
}

std::vector<Move> destinations(const Position& p, Square from, bool plain_allowed) {
  std::vector<Move> out;
  if (at(p, from).crowned)
    crowned_moves(p, from, plain_allowed, out);
  else
    man_moves(p, from, plain_allowed, out);
  return sorted(out);
}

// as_crowned is passed in rather than read from the board, because play needs the captures of a
// chip as it stood before it was crowned.
std::vector<Move> captures(const Position& p, Square from, bool as_crowned) {
  std::vector<Move> out;
  if (as_crowned)
    crowned_moves(p, from, false, out);
  else
    man_moves(p, from, false, out);
  return sorted(out);
}

namespace {
template <class Test>
bool any_piece(const Position& p, int side, Test test) {
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      if (p[row][column].side == side && test(Square{column, row})) return true;
  return false;
}
}  // namespace

bool has_capture(const Position& p, int side) {
  return any_piece(p, side, [&](Square s) { return !captures(p, s, at(p, s).crowned).empty(); });
}

bool has_any_move(const Position& p, int side) {
  // Asking with plain moves allowed is enough, since end_turn makes capture compulsory only when
  // there is one.
  return any_piece(p, side, [&](Square s) { return !destinations(p, s, true).empty(); });
}

Match::Match(Position start, int to_move, bool compulsory)
    : position_(start), to_move_(to_move), compulsory_(compulsory) {}

std::vector<Move> Match::offered(Square chip) const {
  if (winner_ != kNobody) return {};
  if (series_) return continuation_;
  if (at(position_, chip).side != to_move_) return {};
  return destinations(position_, chip, !compulsory_);
}

void Match::play(Square from, const Move& move) {
  const std::vector<Move> legal = offered(from);
  // During a series offered gives the same answer for every chip, so the origin has to be checked
  // as well.
  if (std::find(legal.begin(), legal.end(), move) == legal.end() || (series_ && *series_ != from))
    throw std::logic_error("a move the rules do not offer");
  Piece mover = at(position_, from);
  // The origin and the taken chip are cleared before further captures are sought, so the chip may
  // pass over both squares and cannot take the same chip twice.
  at(position_, from) = {};
  if (move.capture) {
    at(position_, move.taken) = {};
    ++captured_[mover.side];
  }
  at(position_, move.to) = mover;
  // A start with fewer than twelve chips a side is won in end_turn instead, when the loser has
  // none left to move.
  if (captured_[mover.side] == kLastChip) {
    winner_ = mover.side;
    series_.reset();
    continuation_.clear();
    return;
  }
  // The next captures are those of the piece as it stood when this one was made; it is
  // crowned only when it has arrived.
  continuation_ = move.capture ? captures(position_, move.to, mover.crowned) : std::vector<Move>{};
  // If the series goes on from the far row, the next play sees a crowned mover and looks for a
  // crowned chip's captures.
  if (move.to.row == far_row(mover.side)) at(position_, move.to).crowned = true;
  if (continuation_.empty()) {
    series_.reset();
    end_turn();
  } else {
    series_ = move.to;
  }
}

void Match::end_series() {
  if (!series_) throw std::logic_error("no series to end");
  series_.reset();
  continuation_.clear();
  end_turn();
}

void Match::end_turn() {
  const int next = other(to_move_);
  // A side with no move, or no chip, has lost; to_move_ then stays with the winner.
  if (!has_any_move(position_, next)) {
    winner_ = to_move_;
    return;
  }
  to_move_ = next;
  compulsory_ = has_capture(position_, next);
}

std::uint64_t perft(const Match& match, int depth) {
  if (depth == 0) return 1;
  std::uint64_t count = 0;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const Square s{column, row};
      if (at(match.position(), s).side != match.to_move()) continue;
      // offered would return the series captures for the other chips too, and play would throw on
      // them.
      if (match.in_series() && !(*match.series_chip() == s)) continue;
      for (const Move& m : match.offered(s)) {
        // Each branch plays on its own copy. A finished match offers nothing, so lines that end
        // before the full depth add 0.
        Match next = match;
        next.play(s, m);
        count += perft(next, depth - 1);
      }
    }
  return count;
}

std::ostream& operator<<(std::ostream& out, Square s) {
  return out << "(" << s.column << "," << s.row << ")";
}

std::ostream& operator<<(std::ostream& out, const Move& m) {
  out << m.to;
  if (m.capture) out << " taking " << m.taken;
  return out;
}

}  // namespace classic_reference
