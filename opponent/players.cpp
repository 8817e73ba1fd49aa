/*
 * Lets every kind of player choose a whole turn from a bare position, without entities or timers.
 * The table at the centre maps a name to a turn function with one common signature. The built-in
 * computers choose a first move, apply it to a copy of the position and go on capturing until the
 * turn passes. They are written for the second side, so for the first side the position is
 * mirrored before the choice and the steps are mirrored back. The searching players hand the
 * position to the search with a seed drawn from the caller's random source.
 */
#include "opponent/players.h"

#include <stdexcept>

#include "opponent/classic_choice.h"
#include "opponent/numbered_choice.h"

namespace opponent {
namespace {

// A half turn of the board maps square 10 to 53 and 53 back to 10. The no-square value has to pass
// through unchanged, or a captured chip would gain a square.
board::SquareIndex turned(board::SquareIndex s) {
  return s == board::kNoSquare ? s : static_cast<board::SquareIndex>(63 - s);
}
// Exchanges 1 and 2 and keeps 0, which stands for no side.
std::uint8_t swapped(std::uint8_t code) {
  return code == 0 ? 0 : static_cast<std::uint8_t>(3 - code);
}

// A destination as the built-in computers see it.
opponent::Move seen(const board::Position& p, const board::Move& m) {
  return {board::column_of(m.to), board::row_of(m.to), m.is_capture(), p.sign[m.to]};
}

// The two lists run in parallel: `chips[i][j]` and `steps[i][j]` are the same destination, so a
// `Choice` made on the first indexes the second.
struct ComputerView {
  std::vector<ChipMoves> chips;                 // the computer's chips in list order
  std::vector<std::vector<board::Move>> steps;  // the same destinations as steps
};

ComputerView view_of(const board::Position& p) {
  ComputerView view;
  const board::MoveList list = board::moves(p);
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& chip = p.chips[static_cast<size_t>(i)];
    if (chip.side != p.to_move || chip.square == board::kNoSquare) continue;
    // A chip that cannot move still gets an empty entry, which keeps the places in the list equal
    // to those the choice functions count.
    ChipMoves& seen_moves = view.chips.emplace_back();
    std::vector<board::Move>& steps = view.steps.emplace_back();
    for (const board::Move& m : list)
      if (m.from == chip.square) {
        seen_moves.push_back(seen(p, m));
        steps.push_back(m);
      }
  }
  return view;
}

// The steps of a series the computer goes on with, chosen by `further` among the capturing
// chip's captures, until the turn passes.
template <typename First, typename Further>
std::vector<board::Move> computer_turn(const board::Position& start, First first, Further further) {
  // Throws unless the side to move is marked as the computer, since the moves would otherwise be
  // generated under the wrong rules.
  if (start.computer != start.to_move) throw std::logic_error("not the computer's turn");
  board::Position p = start;
  std::vector<board::Move> turn;
  const ComputerView view = view_of(p);
  const std::optional<Choice> choice = first(view.chips);
  // No choice means no chip can move, and the turn comes back empty.
  if (!choice) return turn;
  board::Move step = view.steps[choice->chip][choice->move];
  for (;;) {
    turn.push_back(step);
    board::apply(p, step);
    // While the match runs and the same side is still to move, the turn is an unfinished series.
    if (p.result != board::Result::running || p.to_move != start.to_move) return turn;
    board::MoveList list = board::moves(p);
    std::vector<opponent::Move> captures;
    std::vector<board::Move> steps;
    for (const board::Move& m : list)
      if (m.is_capture()) {
        // Both lists grow together, so the index `further` returns among the captures also finds
        // the step to apply.
        captures.push_back(seen(p, m));
        steps.push_back(m);
      }
    const std::optional<std::size_t> next = further(captures);
    // Reached when the series is still open but `further` picks nothing, for instance from an
    // empty list; throwing avoids returning half a turn.
    if (!next) throw std::logic_error("a series the computer cannot go on with");
    step = steps[*next];
  }
}

// The built-in computers play the second side; on the first they play the board turned round.
template <typename Turn>
std::vector<board::Move> as_second_side(const board::Position& p, Turn turn) {
  board::Position own = p;
  // Marking the side to move as the computer satisfies the check in `computer_turn`. For side 1
  // the mirroring then turns both `computer` and `to_move` into 2, so they still agree.
  own.computer = p.to_move;
  if (p.to_move == 2) return turn(own);
  std::vector<board::Move> steps = turn(mirrored(own));
  // The steps were chosen on the turned board; turning them again gives squares of the caller's
  // board.
  for (board::Move& m : steps) m = mirrored(m);
  return steps;
}

std::vector<board::Move> random_turn(const board::Position& start, engine::Random& random,
                                     const SearchLimits&, SearchResult*) {
  board::Position p = start;
  std::vector<board::Move> turn;
  while (p.result == board::Result::running && (turn.empty() || p.to_move == start.to_move)) {
    board::MoveList list;
    search_steps(p, list);
    // A random hand presses lights; it ends a series only when no light is left.
    int lights = 0;
    // Drawing from 0 to `lights - 1` needs any end-of-turn step to stand after the lights in the
    // list. With three lights and an end step at index 3, the draw covers 0 to 2. With no lights
    // the end step at index 0 is taken without a draw.
    for (const board::Move& m : list) lights += m.is_end_turn() ? 0 : 1;
    if (list.empty()) break;
    const board::Move step = lights == 0 ? list[0] : list[random.range(0, lights - 1)];
    turn.push_back(step);
    board::apply(p, step);
  }
  return turn;
}

// The level is a template argument so that each level yields a plain function that fits the
// table's pointer. The limits and the report are left untouched.
template <int kLevel>
std::vector<board::Move> greedy_player(const board::Position& p, engine::Random& random,
                                       const SearchLimits&, SearchResult*) {
  return as_second_side(
      p, [&](const board::Position& own) { return greedy_turn(own, kLevel, random); });
}

std::vector<board::Move> classic_player(const board::Position& p, engine::Random& random,
                                        const SearchLimits&, SearchResult*) {
  return as_second_side(
      p, [&](const board::Position& own) { return classic_computer_turn(own, random); });
}

// Takes one draw from the caller's source, so a seeded run of matches repeats its searches too;
// the seed has at most 31 significant bits.
std::uint64_t draw_seed(engine::Random& random) {
  return static_cast<std::uint64_t>(random.range(0, 0x7fffffff));
}

template <const SearchStyle& kStyle>
std::vector<board::Move> searching_player(const board::Position& p, engine::Random& random,
                                          const SearchLimits& limits, SearchResult* report) {
  SearchResult result = search(p, kStyle, limits, draw_seed(random));
  // The report is optional and may be null.
  if (report) *report = result;
  return result.turn;
}

}  // namespace

// The limits matter to the two searching entries; the others ignore what they are passed. The
// array's order and size must match the declaration in the header.
const Player kPlayers[7] = {
    {"random", false, false, {}, random_turn},
    {"easy", true, false, {}, greedy_player<1>},
    {"medium", true, false, {}, greedy_player<2>},
    {"hard", true, false, {}, greedy_player<3>},
    {"classic", true, false, {}, classic_player},
    {"reference", false, true, kReferenceLimits, searching_player<kReferenceStyle>},
    {"expert", false, true, kExpertLimits, searching_player<kExpertStyle>},
};

// The match is exact, and an unknown name gives null. The pointer refers to the constant table, so
// it stays valid for the whole run.
const Player* player_named(std::string_view name) {
  for (const Player& player : kPlayers)
    if (player.name == name) return &player;
  return nullptr;
}

board::Move mirrored(board::Move m) { return {turned(m.from), turned(m.to), turned(m.taken)}; }

board::Position mirrored(const board::Position& p) {
  // Starting from a copy carries over what has no direction. Chips keep their places in the list,
  // so indices such as `series_chip` still name the same chip.
  board::Position m = p;
  m.computer = swapped(p.computer);
  m.to_move = swapped(p.to_move);
  for (int i = 0; i < p.chip_count; ++i) {
    board::ChipState& chip = m.chips[static_cast<size_t>(i)];
    chip.square = turned(chip.square);
    chip.side = swapped(chip.side);
  }
  // The bitboards are rebuilt with OR below, so the copied bits must be cleared first.
  m.occupied = {};
  m.crowned_squares = 0;
  for (int s = 0; s < 64; ++s) {
    const int code =
        swapped(static_cast<std::uint8_t>(board::side_on(p, static_cast<board::SquareIndex>(s))));
    // Side 1's chip on square 10, for example, sets bit 53 in `occupied[1]`, the second side's
    // board.
    if (code != 0) m.occupied[static_cast<size_t>(code - 1)] |= std::uint64_t{1} << (63 - s);
    m.crowned_squares |= (p.crowned_squares >> s & 1) << (63 - s);
    m.chip_on[static_cast<size_t>(63 - s)] = p.chip_on[static_cast<size_t>(s)];
    m.sign[static_cast<size_t>(63 - s)] = p.sign[static_cast<size_t>(s)];
  }
  std::swap(m.score[0], m.score[1]);
  std::swap(m.captured[0], m.captured[1]);
  using board::Result;
  // Both tests read `p`, not `m`, so the second cannot turn back what the first has just swapped.
  if (p.result == Result::first_side_wins) m.result = Result::second_side_wins;
  if (p.result == Result::second_side_wins) m.result = Result::first_side_wins;
  return m;
}

// The level decides the first move alone; further captures follow one fixed preference and use no
// randomness.
std::vector<board::Move> greedy_turn(const board::Position& p, int level, engine::Random& random) {
  return computer_turn(
      p, [&](std::span<const ChipMoves> chips) { return choose_turn_move(chips, level, random); },
      [](std::span<const opponent::Move> captures) { return choose_continuation(captures); });
}

// The random source is used for the first choice and not for further captures.
std::vector<board::Move> classic_computer_turn(const board::Position& p, engine::Random& random) {
  return computer_turn(
      p, [&](std::span<const ChipMoves> chips) { return classic_choice(chips, random); },
      [](std::span<const opponent::Move> captures) { return classic_continuation(captures); });
}

}  // namespace opponent
