#include "board/position.h"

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

// The order of a chip's four generators. Men look ahead first; the numbered game's men look
// down-left before down-right after a capture; crowned chips up-right, up-left, down-left,
// down-right, except the numbered computer's at the start of its turn.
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

// One chip's destinations, in its generators' order; `kCapturesOnly` after a capture.
template <bool kCapturesOnly, bool kCrowned>
void chip_moves(const Position& p, SquareIndex from, int opponent, const Generation& g,
                MoveList& out) {
  for (const Direction d : g.order) {
    const Ray& ray = kRays[from][d];
    if (ray.size == 0) continue;
    int i = 0;
    if constexpr (!kCrowned) {
      if (p.code[ray.squares[0]] == 0) {
        if (!kCapturesOnly && g.ahead[d]) out.push({from, ray.squares[0], kNoSquare});
        continue;
      }
      if (ray.size > 1 && p.code[ray.squares[0]] == opponent && p.code[ray.squares[1]] == 0)
        out.push({from, ray.squares[1], ray.squares[0]});
    } else {
      for (; i < ray.size && p.code[ray.squares[i]] == 0; ++i)
        if (!kCapturesOnly) out.push({from, ray.squares[i], kNoSquare});
      if (i == ray.size || p.code[ray.squares[i]] != opponent) continue;
      const SquareIndex taken = ray.squares[i];
      for (int j = i + 1; j < ray.size && p.code[ray.squares[j]] == 0; ++j) {
        out.push({from, ray.squares[j], taken});
        if (g.single_landing) break;
      }
    }
  }
}

template <bool kCapturesOnly>
void chip_moves(const Position& p, SquareIndex from, int side, const Generation& g, MoveList& out) {
  if (g.crowned)
    chip_moves<kCapturesOnly, true>(p, from, other(side), g, out);
  else
    chip_moves<kCapturesOnly, false>(p, from, other(side), g, out);
}

void series_moves(const Position& p, MoveList& out) {
  const ChipState& chip = p.chips[p.series_chip];
  chip_moves<true>(p, chip.square, chip.side, generation(p, chip.side, p.series_as_crowned, true),
                   out);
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

bool has_further_capture(const Position& p) {
  MoveList further;
  series_moves(p, further);
  return !further.empty();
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
void crown(ChipState& chip, Undo& u, bool crowns) {
  chip.crowned = chip.crowned || crowns;
  u.crowned = crowns;
}

void lift(Position& p, SquareIndex s) {
  p.code[s] = 0;
  p.chip_on[s] = 0;
}

void put(Position& p, int chip, SquareIndex s) {
  ChipState& c = p.chips[static_cast<size_t>(chip)];
  c.square = s;
  p.code[s] = c.side;
  p.chip_on[s] = static_cast<std::uint8_t>(chip + 1);
}

}  // namespace

int add_chip(Position& p, int side, int column, int row, int number, bool crowned) {
  const SquareIndex s = square_at(column, row);
  if (p.chip_count >= kMaxChips || column < 1 || column > 8 || row < 1 || row > 8 ||
      p.code[s] != 0 || side < 1 || side > 2)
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
  const Generation man = generation(p, side, false, false);
  const Generation crowned = generation(p, side, true, false);
  for (int i = 0; i < p.chip_count; ++i) {
    const ChipState& chip = p.chips[static_cast<size_t>(i)];
    if (chip.side != side || chip.square == kNoSquare) continue;
    if (chip.crowned)
      chip_moves<false, true>(p, chip.square, other(side), crowned, out);
    else
      chip_moves<false, false>(p, chip.square, other(side), man, out);
  }
  if (p.game == Game::classic && p.computer != side) keep_captures(out);
}

MoveList moves(const Position& p) {
  MoveList list;
  moves(p, list);
  return list;
}

Undo apply(Position& p, Move m) {
  Undo u{m, p.to_move, p.series_chip, p.series_as_crowned, p.result, kNoChip, false, {}};
  if (m.is_end_turn()) {
    pass_turn(p);
    return u;
  }
  const int mover = p.chip_on[m.from] - 1;
  ChipState& chip = p.chips[static_cast<size_t>(mover)];
  const int side = chip.side;
  const bool was_crowned = chip.crowned;
  lift(p, m.from);
  put(p, mover, m.to);
  const bool crowns = !chip.crowned && row_of(m.to) == far_row(side);
  if (!m.is_capture()) {
    crown(chip, u, crowns);
    pass_turn(p);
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
  crown(chip, u, crowns);
  p.series_chip = static_cast<std::uint8_t>(mover);
  p.series_as_crowned = was_crowned;
  if (!has_further_capture(p)) pass_turn(p);
  return u;
}

void retract(Position& p, const Undo& u) {
  p.to_move = u.to_move;
  p.series_chip = u.series_chip;
  p.series_as_crowned = u.series_as_crowned;
  p.result = u.result;
  const Move m = u.move;
  if (m.is_end_turn()) return;
  const int mover = p.chip_on[m.to] - 1;
  ChipState& chip = p.chips[static_cast<size_t>(mover)];
  lift(p, m.to);
  put(p, mover, m.from);
  if (u.crowned) chip.crowned = false;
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
    count += perft(p, depth - 1);
    retract(p, u);
  }
  return count;
}

}  // namespace board
