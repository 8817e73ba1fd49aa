/*
 * Finds the best whole turn for the side to move by alpha-beta search within a depth and node
 * budget. The root lists all complete turns, shuffles them by the seed and searches them one by
 * one; below it the search goes step by step, and a capture series stays with the same side
 * without using up depth. When the depth runs out, capture series are played on before the
 * position is evaluated. All methods work on one position that is changed in place, so each
 * applied step must be retracted in reverse order, even after a stop.
 */
#include "opponent/search.h"

#include <algorithm>
#include <array>
#include <utility>

namespace opponent {
namespace {

using board::Move;
using board::MoveList;
using board::Position;
using board::Result;

// Lies above any value `ended` can return, since the margin stays below `kPerPly`, and its
// negation still fits an int.
constexpr int kInfinity = kWin + kPerPly;
// Bounds the recursion and the killer table. A win at ply 120 is still about 880,000,000, well
// above `kDecided`, so distance cannot make it look undecided.
constexpr int kMaxPly = 120;
// Gives 262,144 entries.
constexpr int kTableBits = 18;
constexpr std::uint64_t kCancelCheckEvery = 1024;

// Scrambles a number so that neighbouring inputs give unrelated bits. Each step is reversible, so
// different inputs never give the same output, and unsigned overflow simply wraps.
constexpr std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Random keys of every chip on every square, of its crown and of the series it leads.
struct Keys {
  std::array<std::array<std::uint64_t, 64>, board::kMaxChips> chip{};
  std::array<std::uint64_t, board::kMaxChips> crowned{};
  std::array<std::uint64_t, board::kMaxChips> series{};
  std::uint64_t second_to_move = 0;
  std::uint64_t series_as_crowned = 0;
};

// The keys come from a running counter and are built at compile time, so they are the same in
// every run and a search can be repeated.
constexpr Keys make_keys() {
  Keys keys;
  std::uint64_t n = 0x6e756d6272656cULL;
  for (auto& squares : keys.chip)
    for (std::uint64_t& key : squares) key = mix(++n);
  for (std::uint64_t& key : keys.crowned) key = mix(++n);
  for (std::uint64_t& key : keys.series) key = mix(++n);
  keys.second_to_move = mix(++n);
  keys.series_as_crowned = mix(++n);
  return keys;
}
constexpr Keys kKeys = make_keys();

// The salt separates the two scores. Without it equal scores would cancel under XOR, and 3 to 3
// would look like 5 to 5.
std::uint64_t fraction_key(engine::Fraction f, std::uint64_t salt) {
  return mix(static_cast<std::uint64_t>(f.numerator()) ^
             mix(static_cast<std::uint64_t>(f.denominator()) + salt));
}

// Chips are told apart by their place in the list, which fixes their numbers; the scores count
// because an ending is judged on them.
std::uint64_t key_of(const Position& p) {
  std::uint64_t key = p.to_move == 2 ? kKeys.second_to_move : 0;
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& chip = p.chips[static_cast<size_t>(i)];
    // A captured chip adds nothing to the key, which is how positions with and without it differ.
    if (chip.square == board::kNoSquare) continue;
    key ^= kKeys.chip[static_cast<size_t>(i)][chip.square];
    if (chip.crowned) key ^= kKeys.crowned[static_cast<size_t>(i)];
  }
  if (p.series_chip != board::kNoChip) {
    key ^= kKeys.series[p.series_chip];
    if (p.series_as_crowned) key ^= kKeys.series_as_crowned;
  }
  if (p.game == board::Game::numbered)
    key ^= fraction_key(p.score[0], 1) ^ fraction_key(p.score[1], 2);
  return key;
}

// A lower bound means the true value is at least the stored one (the search was cut off), an upper
// bound that it is at most that.
enum class Bound : std::uint8_t { none, exact, lower, upper };

struct Entry {
  // Holds the key's upper 32 bits; the low bits choose the slot, so a different position in the
  // same slot is nearly always noticed.
  std::uint32_t check = 0;
  std::int32_t value = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::none;
  Move best = Move::end_turn();
};

// Decided values are kept relative to the position they belong to, so a transposition reached
// at another distance from the root reads its own distance.
int to_table(int value, int ply) {
  // A win 7 plies from the root, met at ply 5, is stored as `kWin` less 2 plies; read again at ply
  // 9 it becomes a win at 11.
  if (value > kDecided) return value + ply * kPerPly;
  if (value < -kDecided) return value - ply * kPerPly;
  return value;
}
int from_table(int value, int ply) {
  if (value > kDecided) return value - ply * kPerPly;
  if (value < -kDecided) return value + ply * kPerPly;
  return value;
}

Result loss_of(int side) { return side == 1 ? Result::second_side_wins : Result::first_side_wins; }

// Compacts the list in place and keeps the order; the write index never passes the read index.
void keep_captures(MoveList& list) {
  int kept = 0;
  for (int i = 0; i < list.size(); ++i)
    if (list[i].is_capture()) list[kept++] = list[i];
  list.resize(kept);
}

bool has_capture(const MoveList& list) {
  return std::any_of(list.begin(), list.end(), [](const Move& m) { return m.is_capture(); });
}

struct Turn {
  std::vector<Move> steps;
  int value = 0;
};

class Searcher {
 public:
  Searcher(const Position& position, const SearchStyle& style, const SearchLimits& limits,
           const std::atomic<bool>* cancel)
      : p_(position),
        style_(style),
        weights_(position.game == board::Game::numbered ? style.numbered : style.classic),
        limits_(limits),
        cancel_(cancel) {
    // The table is allocated just for styles that use it, so every access has to be guarded by
    // `style_.table`.
    if (style.table) table_.resize(std::size_t{1} << kTableBits);
  }

  SearchResult run(std::uint64_t seed);

 private:
  std::vector<Turn> root_turns(std::uint64_t seed);
  void collect(int mover, std::vector<Move>& prefix, std::vector<Turn>& out);
  int search_turn(const Turn& turn, int mover, int depth, int alpha, int beta);
  int negamax(int depth, int alpha, int beta, int ply);
  int quiesce(int alpha, int beta, int ply);
  // The value of the position a step led to, from the view of the side that made it.
  int child(int mover, int depth, int alpha, int beta, int ply, bool quiescent);
  // The child searched with a null window first, and again in full when it beats `alpha`.
  int scout(int mover, int depth, int alpha, int beta, int ply, bool quiescent);
  void order(MoveList& list, Move first, int ply) const;
  int order_score(const Move& m, Move first, int ply) const;
  void played();
  void remember(const Move& m, int depth, int ply);

  Position p_;
  // The style and the weights are references into the caller's object, which must outlive the
  // searcher.
  const SearchStyle& style_;
  const Weights& weights_;
  SearchLimits limits_;
  const std::atomic<bool>* cancel_;
  std::uint64_t nodes_ = 0;
  // Once set, values on their way up mean nothing and must be dropped.
  bool stopped_ = false;
  bool cancelled_ = false;
  std::vector<Entry> table_;
  // For each ply, the last two different quiet moves that caused a cutoff.
  std::array<std::array<Move, 2>, kMaxPly + 1> killers_{};
  std::array<std::array<int, 64>, 64> history_{};
};

// Counts applied steps, not positions evaluated; a node limit of 0 means no budget. The cancel
// flag is polled every 1024 steps to keep it cheap, and a relaxed load is enough because no other
// data is read on the strength of it.
void Searcher::played() {
  ++nodes_;
  if (limits_.nodes != 0 && nodes_ >= limits_.nodes) stopped_ = true;
  if (nodes_ % kCancelCheckEvery == 0 && cancel_ && cancel_->load(std::memory_order_relaxed))
    stopped_ = cancelled_ = true;
}

int Searcher::order_score(const Move& m, Move first, int ply) const {
  constexpr int kFirst = 1 << 30, kCapture = 1 << 29, kKiller = 1 << 28;
  // Callers without a remembered move pass the end-of-turn step as `first`, so ending a series is
  // then tried before anything else.
  if (m == first) return kFirst;
  if (m.is_capture()) {
    if (p_.game == board::Game::classic) {
      const board::ChipState* victim = board::chip_at(p_, m.taken);
      // Taking a crowned chip is tried before taking a man.
      return kCapture + (victim && victim->crowned ? 2 : 1);
    }
    const board::ChipState* mover = board::chip_at(p_, m.from);
    const board::ChipState* victim = board::chip_at(p_, m.taken);
    const double gain = board::capture_value(p_.sign[m.to], mover->number, victim->number).value();
    // The clamp limits the gain to 10,000,000 either way, so even a losing capture stays above the
    // killers and a huge one below `kFirst`; it also keeps the conversion to int in range.
    return kCapture + static_cast<int>(std::clamp(gain, -1e5, 1e5) * 100);
  }
  if (m.is_end_turn()) return 0;
  if (m == killers_[static_cast<size_t>(ply)][0]) return kKiller;
  if (m == killers_[static_cast<size_t>(ply)][1]) return kKiller - 1;
  return history_[m.from][m.to];
}

void Searcher::order(MoveList& list, Move first, int ply) const {
  std::array<int, MoveList::kCapacity> scores;
  for (int i = 0; i < list.size(); ++i)
    scores[static_cast<size_t>(i)] = order_score(list[i], first, ply);
  // Insertion sort, highest score first. The strict comparison leaves equal scores in generated
  // order, which keeps the search repeatable.
  for (int i = 1; i < list.size(); ++i) {
    const Move m = list[i];
    const int s = scores[static_cast<size_t>(i)];
    int j = i;
    for (; j > 0 && scores[static_cast<size_t>(j - 1)] < s; --j) {
      list[j] = list[j - 1];
      scores[static_cast<size_t>(j)] = scores[static_cast<size_t>(j - 1)];
    }
    list[j] = m;
    scores[static_cast<size_t>(j)] = s;
  }
}

void Searcher::remember(const Move& m, int depth, int ply) {
  // Captures are ranked by their gain, so they are not remembered here.
  if (!style_.table || m.is_capture() || m.is_end_turn()) return;
  auto& killers = killers_[static_cast<size_t>(ply)];
  // Storing the same move twice would waste the second place.
  if (!(killers[0] == m)) {
    killers[1] = killers[0];
    killers[0] = m;
  }
  // Cutoffs far from the leaves save more work and weigh more: depth 4 adds 16, depth 1 adds 1.
  history_[m.from][m.to] += depth * depth;
}

int Searcher::child(int mover, int depth, int alpha, int beta, int ply, bool quiescent) {
  // If the mover is still to move, the value is already from its view and the window and depth
  // pass unchanged. Otherwise the window is negated and swapped, the result is negated, and one
  // level of depth is spent.
  if (p_.to_move == mover)
    return quiescent ? quiesce(alpha, beta, ply) : negamax(depth, alpha, beta, ply);
  return quiescent ? -quiesce(-beta, -alpha, ply) : -negamax(depth - 1, -beta, -alpha, ply);
}

int Searcher::scout(int mover, int depth, int alpha, int beta, int ply, bool quiescent) {
  // Values are integers, so a window one wide just asks whether the step beats `alpha`. A result
  // at or above `beta` cuts off anyway and needs no second search.
  const int v = child(mover, depth, alpha, alpha + 1, ply, quiescent);
  if (v > alpha && v < beta && !stopped_) return child(mover, depth, alpha, beta, ply, quiescent);
  return v;
}

int Searcher::negamax(int depth, int alpha, int beta, int ply) {
  if (p_.result != Result::running) return ended(p_, p_.result, ply, weights_);
  // An open series is never left at the horizon: it is searched on until the turn passes, even at
  // depth 0.
  if (depth <= 0 && p_.series_chip == board::kNoChip) return quiesce(alpha, beta, ply);
  if (ply >= kMaxPly) return evaluate(p_, weights_);

  // `alpha` rises in the loop, but the bound stored at the end must be judged against the window
  // the call began with.
  const int original_alpha = alpha;
  std::uint64_t key = 0;
  Entry* entry = nullptr;
  Move first = Move::end_turn();
  if (style_.table) {
    key = key_of(p_);
    entry = &table_[key & ((std::uint64_t{1} << kTableBits) - 1)];
    if (entry->bound != Bound::none && entry->check == static_cast<std::uint32_t>(key >> 32)) {
      // Even an entry too shallow to answer gives a good first move, which makes early cutoffs
      // likelier.
      first = entry->best;
      const int v = from_table(entry->value, ply);
      // The entry answers if it was searched at least as deep and is exact, or if its bound
      // already falls outside the window.
      if (entry->depth >= depth &&
          (entry->bound == Bound::exact || (entry->bound == Bound::lower && v >= beta) ||
           (entry->bound == Bound::upper && v <= alpha)))
        return v;
    }
  }

  MoveList list;
  search_steps(p_, list);
  // A side with no step left has lost.
  if (list.empty()) return ended(p_, loss_of(p_.to_move), ply, weights_);
  if (style_.table) order(list, first, ply);

  const int mover = p_.to_move;
  int best = -kInfinity;
  Move best_move = list[0];
  for (int i = 0; i < list.size(); ++i) {
    const Move m = list[i];
    const board::Undo undo = board::apply(p_, m);
    played();
    // The first step gets the full window, as ordering makes it the likely best; the rest just
    // have to be shown to be no better.
    const int v = i == 0 ? child(mover, depth, alpha, beta, ply + 1, false)
                         : scout(mover, depth, alpha, beta, ply + 1, false);
    board::retract(p_, undo);
    // The step is already retracted here, and leaving before the table is written keeps the
    // meaningless value out of it.
    if (stopped_) return 0;
    if (v > best) {
      best = v;
      best_move = m;
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) {
      remember(m, depth, ply);
      break;
    }
  }

  if (entry) {
    // At or above `beta` the remaining steps were skipped, so the value is a minimum; at or below
    // the original `alpha` nothing beat the window, so it is a maximum.
    const Bound bound = best >= beta             ? Bound::lower
                        : best <= original_alpha ? Bound::upper
                                                 : Bound::exact;
    *entry = {static_cast<std::uint32_t>(key >> 32), to_table(best, ply),
              static_cast<std::int8_t>(std::min(depth, 127)), bound, best_move};
  }
  return best;
}

// Capture series played out. At a turn's start the side may stand on the position unless it
// must capture; within a series every further capture and, where allowed, the end of the series
// are tried.
int Searcher::quiesce(int alpha, int beta, int ply) {
  if (p_.result != Result::running) return ended(p_, p_.result, ply, weights_);
  MoveList list;
  search_steps(p_, list);
  // Being stuck is checked before the quiescence switch, so a style that plays no captures out
  // still sees this loss.
  if (list.empty()) return ended(p_, loss_of(p_.to_move), ply, weights_);
  if (!style_.quiescence || ply >= kMaxPly) return evaluate(p_, weights_);

  int best = -kInfinity;
  if (p_.series_chip == board::kNoChip) {
    const bool must_capture = p_.game == board::Game::classic && has_capture(list);
    if (!must_capture) {
      // Declining to capture is allowed here, so the static value is a floor that captures have to
      // beat.
      best = evaluate(p_, weights_);
      if (best >= beta) return best;
      alpha = std::max(alpha, best);
    }
    // If this empties the list, no capture was there to force one, so `best` already holds the
    // static value and is returned. Within a series the list stays whole, the end step included.
    keep_captures(list);
  }
  order(list, Move::end_turn(), ply);

  const int mover = p_.to_move;
  for (int i = 0; i < list.size(); ++i) {
    const board::Undo undo = board::apply(p_, list[i]);
    played();
    // The depth of 0 has no effect, since a quiescent child ignores it.
    const int v = child(mover, 0, alpha, beta, ply + 1, true);
    board::retract(p_, undo);
    if (stopped_) return 0;
    best = std::max(best, v);
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }
  return best;
}

void Searcher::collect(int mover, std::vector<Move>& prefix, std::vector<Turn>& out) {
  // A turn is complete when the match ends or the other side is to move. The empty prefix is let
  // through so that the root itself is never recorded as a turn.
  if (!prefix.empty() && (p_.result != Result::running || p_.to_move != mover)) {
    out.push_back({prefix, 0});
    return;
  }
  MoveList list;
  search_steps(p_, list);
  // Neither a stop nor a cancellation breaks this loop, so the list of turns is always complete.
  for (const Move m : list) {
    const board::Undo undo = board::apply(p_, m);
    played();
    prefix.push_back(m);
    collect(mover, prefix, out);
    prefix.pop_back();
    board::retract(p_, undo);
  }
}

// Every whole turn the side to move can play, in an order the seed shuffles.
std::vector<Turn> Searcher::root_turns(std::uint64_t seed) {
  std::vector<Turn> turns;
  if (p_.result != Result::running) return turns;
  std::vector<Move> prefix;
  collect(p_.to_move, prefix, turns);
  std::uint64_t draw = seed;
  // Shuffles from the back, swapping each place with one at or before it. The root keeps the first
  // of equally good turns, so this order decides between them, and the same seed gives the same
  // order.
  for (std::size_t i = turns.size(); i > 1; --i) {
    draw = mix(draw);
    std::swap(turns[i - 1], turns[draw % i]);
  }
  return turns;
}

int Searcher::search_turn(const Turn& turn, int mover, int depth, int alpha, int beta) {
  std::vector<board::Undo> undos;
  for (const Move m : turn.steps) {
    undos.push_back(board::apply(p_, m));
    played();
  }
  // Steps count as plies, so among wins a shorter series is preferred.
  const int ply = static_cast<int>(turn.steps.size());
  const int v = child(mover, depth, alpha, beta, ply, false);
  // Runs after a stop as well, which leaves the root position intact for the next turn.
  for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) board::retract(p_, *undo);
  return v;
}

SearchResult Searcher::run(std::uint64_t seed) {
  SearchResult result;
  std::vector<Turn> turns = root_turns(seed);
  if (turns.empty()) return result;
  if (cancelled_) {
    result.cancelled = true;
    return result;
  }
  // With a single turn there is nothing to compare, so it is returned unsearched and without a
  // value.
  if (turns.size() == 1) {
    result.turn = turns[0].steps;
    result.forced = true;
    result.nodes = nodes_;
    return result;
  }
  stopped_ = false;  // enumerating the turns is never cut short by the budget
  const int mover = p_.to_move;
  // Place 0 is a legal turn from the start, so there is an answer even if the budget ends before
  // any turn is weighed.
  std::size_t chosen = 0;
  // With a table the depth grows from 1, as shallow passes fill it and improve the ordering;
  // without one a single pass runs at full depth.
  for (int depth = style_.table ? 1 : limits_.depth; depth <= limits_.depth; ++depth) {
    int alpha = -kInfinity;
    std::size_t best = 0;
    std::size_t searched = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
      // Later turns are first tested with a window one wide and searched again in full if they
      // beat the best so far.
      int value = search_turn(turns[i], mover, depth, alpha, i == 0 ? kInfinity : alpha + 1);
      if (i > 0 && value > alpha && !stopped_)
        value = search_turn(turns[i], mover, depth, alpha, kInfinity);
      if (stopped_) break;
      ++searched;
      turns[i].value = value;
      if (value > alpha) {
        alpha = value;
        best = i;
      }
    }
    if (stopped_) {
      // A cut-short iteration still counts once it has weighed the best turn of the last one.
      if (searched > 0) {
        // The last pass's best turn stands first in the list, so `best` is either that turn or one
        // found better at this greater depth.
        chosen = best;
        result.value = alpha;
      }
      break;
    }
    chosen = best;
    result.depth = depth;
    result.value = alpha;
    // Moves the best turn to the front and keeps the others in order: with `best` 2, A B C D
    // becomes C A B D.
    std::rotate(turns.begin(), turns.begin() + static_cast<std::ptrdiff_t>(best),
                turns.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    chosen = 0;
  }
  result.nodes = nodes_;
  result.cancelled = cancelled_;
  // A cancelled search returns no turn, while one that used up its budget still does.
  if (!cancelled_) result.turn = turns[chosen].steps;
  return result;
}

}  // namespace

// In classic dama the computer must capture at the start of its turn if it can, so its plain moves
// are dropped. The other side's list and steps within a series are left as generated.
void search_steps(const Position& p, MoveList& out) {
  board::moves(p, out);
  if (p.game == board::Game::classic && p.series_chip == board::kNoChip &&
      p.computer == p.to_move && has_capture(out))
    keep_captures(out);
}

// Each call builds its own searcher, so no table or history carries over and the result does not
// depend on earlier searches. `cancel` may be null; otherwise it must stay alive until the call
// returns.
SearchResult search(const Position& position, const SearchStyle& style, const SearchLimits& limits,
                    std::uint64_t seed, const std::atomic<bool>* cancel) {
  Searcher searcher(position, style, limits, cancel);
  return searcher.run(seed);
}

}  // namespace opponent
