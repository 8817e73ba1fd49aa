#include "board/position.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace board {
namespace {

enum Direction { kUR, kUL, kDR, kDL };
using Order = std::array<Direction, 4>;

// The squares from a square to the edge along each diagonal, nearest first.
struct Ray {
  std::uint8_t size;
  std::array<SquareIndex, 7> squares;
};
using Rays = std::array<std::array<Ray, 4>, 64>;

constexpr Rays make_rays() {
  constexpr int kSteps[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  Rays rays{};
  for (int s = 0; s < 64; ++s)
    for (int d = 0; d < 4; ++d) {
      Ray& ray = rays[s][d];
      int c = s % 8 + 1 + kSteps[d][0], r = s / 8 + 1 + kSteps[d][1];
      for (; c >= 1 && c <= 8 && r >= 1 && r <= 8; c += kSteps[d][0], r += kSteps[d][1])
        ray.squares[ray.size++] = square_at(c, r);
    }
  return rays;
}
constexpr Rays kRays = make_rays();

// The order a chip looks along the four diagonals in. Men look ahead first; the numbered game's
// men look down-left before down-right after a capture; crowned chips up-right, up-left,
// down-left, down-right, except the numbered computer's at the start of its turn.
constexpr Order kManOrder{kUR, kUL, kDR, kDL};
constexpr Order kNumberedManFurther{kUR, kUL, kDL, kDR};
constexpr Order kCrownedOrder{kUR, kUL, kDL, kDR};
constexpr Order kNumberedComputerCrowned{kUR, kUL, kDR, kDL};

int other(int side) { return 3 - side; }

struct Generation {
  Order order;
  bool crowned;
  bool single_landing;
  std::array<bool, 4> ahead;  // by direction: a man's plain steps go this way
};

Generation generation(const Position& p, int side, bool crowned, bool further) {
  const bool computer = p.computer == side;
  const bool numbered = p.game == Game::numbered;
  Order order = kManOrder;
  if (crowned)
    order = numbered && computer && !further ? kNumberedComputerCrowned : kCrownedOrder;
  else if (numbered && further)
    order = kNumberedManFurther;
  const bool up = side == 1;
  return {order, crowned, crowned && computer, {up, up, !up, !up}};
}

// The board as a chip sees it, one bit a square: tested in registers, not reloaded after every
// move written.
struct Squares {
  std::uint64_t empty = 0;
  std::uint64_t opponent = 0;
};

Squares squares_seen(const Position& p, int opponent) {
  return {~(p.occupied[0] | p.occupied[1]), p.occupied[static_cast<size_t>(opponent - 1)]};
}

bool holds(std::uint64_t squares, SquareIndex s) { return (squares >> s) & 1; }

// How far a square's index moves one step along each diagonal.
constexpr std::array<int, 4> kShift{9, 7, -7, -9};

// The squares with a square `distance` steps along each diagonal.
constexpr std::array<std::uint64_t, 4> reaching(int distance) {
  std::array<std::uint64_t, 4> reach{};
  for (int s = 0; s < 64; ++s)
    for (int d = 0; d < 4; ++d)
      if (kRays[s][d].size >= distance) reach[d] |= std::uint64_t{1} << s;
  return reach;
}
constexpr std::array<std::uint64_t, 4> kReachOne = reaching(1);
constexpr std::array<std::uint64_t, 4> kReachTwo = reaching(2);

// The squares from which `squares` lie `shift` squares on.
constexpr std::uint64_t back(std::uint64_t squares, int shift) {
  return shift > 0 ? squares >> shift : squares << -shift;
}

// Where the men of the side to move can go along each diagonal: a bit for each square a man
// could move from.
struct MenMoves {
  std::array<std::uint64_t, 4> step{};     // onto the empty square next, ahead
  std::array<std::uint64_t, 4> capture{};  // over an opponent's chip onto the empty square beyond
  std::uint64_t captures() const { return capture[0] | capture[1] | capture[2] | capture[3]; }
  std::uint64_t any() const { return captures() | step[0] | step[1] | step[2] | step[3]; }
};

// Along one diagonal, whose shifts are then constants.
template <bool kCapturesOnly, Direction kD>
void men_moves_along(const Squares& seen, const Generation& g, MenMoves& men) {
  constexpr int kStep = kShift[kD];
  const std::uint64_t ahead = g.ahead[kD] ? ~std::uint64_t{0} : 0;
  if (!kCapturesOnly) men.step[kD] = back(seen.empty, kStep) & kReachOne[kD] & ahead;
  men.capture[kD] = back(seen.opponent, kStep) & back(seen.empty, 2 * kStep) & kReachTwo[kD];
}

template <bool kCapturesOnly>
[[gnu::always_inline]] inline MenMoves men_moves(const Squares& seen, const Generation& g) {
  MenMoves men;
  men_moves_along<kCapturesOnly, kUR>(seen, g, men);
  men_moves_along<kCapturesOnly, kUL>(seen, g, men);
  men_moves_along<kCapturesOnly, kDR>(seen, g, men);
  men_moves_along<kCapturesOnly, kDL>(seen, g, men);
  return men;
}

// A man's step and capture along each diagonal.
using ManMoves = std::array<std::array<std::array<Move, 2>, 4>, 64>;
constexpr ManMoves make_man_moves() {
  ManMoves table{};
  for (int s = 0; s < 64; ++s)
    for (int d = 0; d < 4; ++d) {
      const Ray& ray = kRays[s][d];
      const auto from = static_cast<SquareIndex>(s);
      if (ray.size >= 1) table[s][d][0] = {from, ray.squares[0], kNoSquare};
      if (ray.size >= 2) table[s][d][1] = {from, ray.squares[1], ray.squares[0]};
    }
  return table;
}
constexpr ManMoves kManMoves = make_man_moves();

// A man's destinations, in its directions' order, written from `out` on; returns the end.
// Each is written and kept only where it holds: no branch to mispredict.
Move* man_moves(const MenMoves& men, SquareIndex from, const Generation& g, Move* out) {
#pragma GCC unroll 4
  for (const Direction d : g.order) {
    const bool capture = holds(men.capture[d], from);
    *out = kManMoves[from][d][capture];
    out += capture | holds(men.step[d], from);
  }
  return out;
}

// A crowned chip's: it flies along each diagonal and captures the first chip it meets there.
template <bool kCapturesOnly>
Move* crowned_moves(const Squares& seen, SquareIndex from, const Generation& g, Move* out) {
  for (const Direction d : g.order) {
    const Ray& ray = kRays[from][d];
    int i = 0;
    for (; i < ray.size && holds(seen.empty, ray.squares[i]); ++i)
      if (!kCapturesOnly) *out++ = {from, ray.squares[i], kNoSquare};
    if (i == ray.size || !holds(seen.opponent, ray.squares[i])) continue;
    const SquareIndex taken = ray.squares[i];
    for (int j = i + 1; j < ray.size && holds(seen.empty, ray.squares[j]); ++j) {
      *out++ = {from, ray.squares[j], taken};
      if (g.single_landing) break;
    }
  }
  return out;
}

void series_moves(const Position& p, MoveList& out) {
  const ChipState& chip = p.chips[p.series_chip];
  const Generation g = generation(p, chip.side, p.series_as_crowned, true);
  const Squares seen = squares_seen(p, other(chip.side));
  out.extend_to(g.crowned ? crowned_moves<true>(seen, chip.square, g, out.tail())
                          : man_moves(men_moves<true>(seen, g), chip.square, g, out.tail()));
}

// The moves of every chip of `side`, in placement order, written from `out` on; returns the end.
template <bool kCapturesOnly>
Move* side_moves(const Position& p, int side, const Squares& seen, const MenMoves& men, Move* out) {
  const Generation man = generation(p, side, false, false);
  const Generation crowned = generation(p, side, true, false);
  // Most men cannot move: only the chips that may are looked at, found by their squares and
  // then taken in placement order, a bit for each place in the list.
  const std::uint64_t candidates =
      p.occupied[static_cast<size_t>(side - 1)] & (men.any() | p.crowned_squares);
  std::uint32_t movers = 0;
  for (std::uint64_t left = candidates; left; left &= left - 1)
    movers |= 1u << (p.chip_on[std::countr_zero(left)] - 1);
  for (; movers; movers &= movers - 1) {
    const ChipState& chip = p.chips[static_cast<size_t>(std::countr_zero(movers))];
    out = chip.crowned ? crowned_moves<kCapturesOnly>(seen, chip.square, crowned, out)
                       : man_moves(men, chip.square, man, out);
  }
  return out;
}

// Where the side to move may end a series before its last capture: at the numbered game's
// end-turn button, and at the player's against the classic computer.
bool may_end_series(const Position& p) {
  if (p.computer != 0) return p.to_move != p.computer;
  return p.game == Game::numbered;
}

void keep_captures(MoveList& list) {
  int kept = 0;
  for (int i = 0; i < list.size(); ++i)
    if (list[i].is_capture()) list[kept++] = list[i];
  if (kept > 0) list.resize(kept);
}

// Whether the chip that has just captured can capture again: for a man, a chip of the other
// side next to it with an empty square behind; for a crowned chip, the first chip it meets along
// a diagonal.
bool has_further_capture(const Position& p) {
  const ChipState& chip = p.chips[p.series_chip];
  const Squares seen = squares_seen(p, other(chip.side));
  const SquareIndex from = chip.square;
  for (int d = 0; d < 4; ++d) {
    const Ray& ray = kRays[from][d];
    int i = 0;
    if (p.series_as_crowned)
      while (i < ray.size && holds(seen.empty, ray.squares[i])) ++i;
    if (i + 1 < ray.size && holds(seen.opponent, ray.squares[i]) &&
        holds(seen.empty, ray.squares[i + 1]))
      return true;
  }
  return false;
}

void pass_turn(Position& p) {
  p.to_move = static_cast<std::uint8_t>(other(p.to_move));
  p.series_chip = kNoChip;
  p.series_as_crowned = false;
}

// The side that takes the last chip: in classic dama it wins; in the numbered game the scores
// decide.
Result end_by_last_chip(const Position& p, int side) {
  if (p.game == Game::classic)
    return side == 1 ? Result::first_side_wins : Result::second_side_wins;
  if (p.score[0] == p.score[1]) return Result::draw;
  return p.score[0] > p.score[1] ? Result::first_side_wins : Result::second_side_wins;
}

// A man is crowned when it arrives on its far row.
void crown(Position& p, ChipState& chip, Undo& u, bool crowns) {
  u.crowned = crowns;
  if (!crowns) return;
  chip.crowned = true;
  p.crowned_squares |= std::uint64_t{1} << chip.square;
}

// Takes the chip off `s`: whichever side it is, without reading which.
void lift(Position& p, SquareIndex s) {
  const std::uint64_t kept = ~(std::uint64_t{1} << s);
  p.occupied[0] &= kept;
  p.occupied[1] &= kept;
  p.crowned_squares &= kept;
  p.chip_on[s] = 0;
}

// Moves `side`'s chip number `chip` from `from` to the empty square `to`; returns `chip`. The
// side and the chip are passed in so that nothing waits for a square just written to be read
// back (retract knows the chip from its undo record).
int slide(Position& p, int side, int chip, SquareIndex from, SquareIndex to) {
  const std::uint64_t path = (std::uint64_t{1} << from) | (std::uint64_t{1} << to);
  p.occupied[static_cast<size_t>(side - 1)] ^= path;
  p.chip_on[to] = static_cast<std::uint8_t>(chip + 1);
  p.chip_on[from] = 0;
  ChipState& moved = p.chips[static_cast<size_t>(chip)];
  moved.square = to;
  // Its crowned bit goes with it, without a branch.
  p.crowned_squares ^= (std::uint64_t{0} - moved.crowned) & path;
  return chip;
}

int slide(Position& p, int side, SquareIndex from, SquareIndex to) {
  return slide(p, side, p.chip_on[from] - 1, from, to);
}

// Whose turn it is and how it stands: four bytes side by side in both the position and the
// undo record, copied as one word since every step saves them and takes them back.
constexpr size_t kTurnBytes = 4;
static_assert(offsetof(Position, result) == offsetof(Position, to_move) + kTurnBytes - 1);
static_assert(offsetof(Undo, result) == offsetof(Undo, to_move) + kTurnBytes - 1);

void put(Position& p, int chip, SquareIndex s) {
  ChipState& c = p.chips[static_cast<size_t>(chip)];
  c.square = s;
  p.occupied[static_cast<size_t>(c.side - 1)] |= std::uint64_t{1} << s;
  p.chip_on[s] = static_cast<std::uint8_t>(chip + 1);
  p.crowned_squares |= std::uint64_t{c.crowned} << s;
}

}  // namespace

int add_chip(Position& p, int side, int column, int row, int number, bool crowned) {
  const SquareIndex s = square_at(column, row);
  if (p.chip_count >= kMaxChips || column < 1 || column > 8 || row < 1 || row > 8 ||
      p.chip_on[s] != 0 || side < 1 || side > 2)
    throw std::invalid_argument("no chip can stand there");
  const int index = p.chip_count++;
  p.chips[static_cast<size_t>(index)] = {s, static_cast<std::uint8_t>(side),
                                         static_cast<std::uint8_t>(number), crowned};
  put(p, index, s);
  return index;
}

engine::Fraction capture_value(int sign, int capturing, int captured) {
  using engine::Fraction;
  using Operation = Fraction (*)(Fraction, Fraction);
  static constexpr Operation kOperations[] = {
      [](Fraction a, Fraction b) { return a + b; },
      [](Fraction a, Fraction b) { return a - b; },
      [](Fraction a, Fraction b) { return a * b; },
      [](Fraction a, Fraction b) { return a / b; },
  };
  if (captured == 0 || sign < 0 || sign >= static_cast<int>(std::size(kOperations))) return {};
  return kOperations[sign](Fraction(capturing), Fraction(captured));
}

void moves(const Position& p, MoveList& out) {
  out.clear();
  if (p.result != Result::running) return;
  if (p.series_chip != kNoChip) {
    series_moves(p, out);
    if (may_end_series(p)) out.push(Move::end_turn());
    return;
  }
  const int side = p.to_move;
  const Squares seen = squares_seen(p, other(side));
  const Generation man = generation(p, side, false, false);
  MenMoves men = men_moves<false>(seen, man);
  const bool compulsory = p.game == Game::classic && p.computer != side;
  // Any chip, crowned or not, can take a chip next to it as a man does.
  if (compulsory && (men.captures() & p.occupied[static_cast<size_t>(side - 1)])) {
    men.step = {};
    out.extend_to(side_moves<true>(p, side, seen, men, out.tail()));
    return;
  }
  out.extend_to(side_moves<false>(p, side, seen, men, out.tail()));
  // A crowned chip may still capture from afar.
  if (compulsory && (p.occupied[static_cast<size_t>(side - 1)] & p.crowned_squares))
    keep_captures(out);
}

void chip_moves(const Position& p, int index, MoveList& out) {
  out.clear();
  const ChipState& chip = p.chips[static_cast<size_t>(index)];
  if (chip.square == kNoSquare) return;
  const Generation g = generation(p, chip.side, chip.crowned, false);
  const Squares seen = squares_seen(p, other(chip.side));
  out.extend_to(chip.crowned ? crowned_moves<false>(seen, chip.square, g, out.tail())
                             : man_moves(men_moves<false>(seen, g), chip.square, g, out.tail()));
}

MoveList moves(const Position& p) {
  MoveList list;
  moves(p, list);
  return list;
}

Undo apply(Position& p, Move m) {
  Undo u;
  u.move = m;
  std::memcpy(&u.to_move, &p.to_move, kTurnBytes);
  u.mover = 0;
  u.victim = kNoChip;
  u.crowned = false;
  if (m.is_end_turn()) {
    pass_turn(p);
    return u;
  }
  // Only the side to move moves.
  const int side = p.to_move;
  const int mover = slide(p, side, m.from, m.to);
  u.mover = static_cast<std::uint8_t>(mover);
  ChipState& chip = p.chips[static_cast<size_t>(mover)];
  const bool was_crowned = chip.crowned;
  const bool crowns = !chip.crowned && row_of(m.to) == far_row(side);
  if (!m.is_capture()) {
    crown(p, chip, u, crowns);
    // A plain step only ever starts a turn: there is no series to end.
    p.to_move = static_cast<std::uint8_t>(other(side));
    return u;
  }
  u.victim = static_cast<std::uint8_t>(p.chip_on[m.taken] - 1);
  ChipState& victim = p.chips[u.victim];
  lift(p, m.taken);
  victim.square = kNoSquare;
  if (p.game == Game::numbered) {
    engine::Fraction& score = p.score[static_cast<size_t>(side - 1)];
    u.score = score;
    score += capture_value(p.sign[m.to], chip.number, victim.number);
  }
  // The match ends before the chip arrives, so it is not crowned.
  if (++p.captured[static_cast<size_t>(side - 1)] >= kChipsPerSide) {
    p.result = end_by_last_chip(p, side);
    p.series_chip = kNoChip;
    p.series_as_crowned = false;
    return u;
  }
  crown(p, chip, u, crowns);
  p.series_chip = static_cast<std::uint8_t>(mover);
  p.series_as_crowned = was_crowned;
  if (!has_further_capture(p)) pass_turn(p);
  return u;
}

void retract(Position& p, const Undo& u) {
  std::memcpy(&p.to_move, &u.to_move, kTurnBytes);
  const Move m = u.move;
  if (m.is_end_turn()) return;
  ChipState& chip = p.chips[static_cast<size_t>(slide(p, u.to_move, u.mover, m.to, m.from))];
  if (u.crowned) {
    chip.crowned = false;
    p.crowned_squares &= ~(std::uint64_t{1} << m.from);
  }
  if (u.victim == kNoChip) return;
  put(p, u.victim, m.taken);
  --p.captured[static_cast<size_t>(chip.side - 1)];
  if (p.game == Game::numbered) p.score[static_cast<size_t>(chip.side - 1)] = u.score;
}

bool offers(const Position& p, Move m) {
  const MoveList list = moves(p);
  for (const Move& offered : list)
    if (offered == m) return true;
  return false;
}

Result outcome(const Position& p) {
  if (p.result != Result::running) return p.result;
  if (!moves(p).empty()) return Result::running;
  return p.to_move == 1 ? Result::second_side_wins : Result::first_side_wins;
}

std::uint64_t perft(Position& p, int depth) {
  if (depth == 0) return 1;
  MoveList list;
  moves(p, list);
  std::uint64_t count = 0;
  for (const Move m : list) {
    const Undo u = apply(p, m);
    count += depth == 1 ? 1 : perft(p, depth - 1);
    retract(p, u);
  }
  return count;
}

}  // namespace board
