#include "match/cursor_rules.h"

#include <array>
#include <string>
#include <vector>

#include "board/chip.h"
#include "board/light.h"
#include "board/position.h"
#include "common/globals.h"
#include "match/classic_match.h"
#include "match/controller.h"
#include "match/numbered_match.h"
#include "match/single_player.h"

namespace match {
namespace {

using board::Place;

// What each kind calls its sides' chips, and where its sidebar has room for the words: under
// the move log in the numbered game, low in the second side's sidebar in the classic one.
struct KindWords {
  const MatchKind* kind;
  std::array<std::string_view, 2> owners;
  board::WordsPlace place;
};
constexpr board::WordsPlace kUnderTheLog{635, 354, 40, 2}, kSecondSidebar{702, 340, 20, 3};
const KindWords kKindWords[] = {
    {&kTwoPlayerNumbered, {"Player 1's", "Player 2's"}, kUnderTheLog},
    {&kSinglePlayerNumbered, {"Your", "The computer's"}, kUnderTheLog},
    {&kTwoPlayerClassic, {"Player 1's", "Player 2's"}, kSecondSidebar},
    {&kSinglePlayerClassic, {"Your", "The computer's"}, kSecondSidebar},
};

const KindWords& words_of(const MatchKind& kind) {
  for (const KindWords& k : kKindWords)
    if (k.kind == &kind) return k;
  return kKindWords[0];
}

// As the board's edges number it: columns and rows in the numbered game, from the move log's
// origin; a letter and a row in classic dama.
struct SquareNames {
  board::Game game;
  int origin;

  std::string operator()(board::SquareIndex s) const {
    const int column = board::column_of(s), row = board::row_of(s);
    if (game == board::Game::classic)
      return std::string(1, static_cast<char>('a' + column - 1)) + std::to_string(row);
    return "[" + std::to_string(column - 1 + origin) + "," + std::to_string(row - 1 + origin) + "]";
  }
};

// The chip's steps as its side would have them now: the side to move's as the rules offer
// them, the other side's as if it were to move.
std::vector<board::StepWords> steps_of(const SquareNames& name, const board::Position& now,
                                       board::SquareIndex from, int side) {
  board::Position p = now;
  if (p.to_move != side) {
    p.to_move = static_cast<std::uint8_t>(side);
    p.series_chip = board::kNoChip;
    p.series_as_crowned = false;
  }
  std::vector<board::StepWords> steps;
  if (p.result != board::Result::running) return steps;
  for (const board::Move& m : board::moves(p))
    if (m.from == from)
      steps.push_back({name(m.to), m.is_capture() ? name(m.taken) : std::string()});
  return steps;
}

std::string chip_name(const KindWords& words, const board::ChipState& chip) {
  std::string name(words.owners[chip.side == 1 ? 0 : 1]);
  name += chip.crowned ? " crowned chip" : " chip";
  if (chip.number != 0) name += " " + std::to_string(chip.number);
  return name;
}

board::CursorWords words(engine::World& world, Place square) {
  const Controller* controller = current_controller(world);
  if (!controller) return {};
  const MatchKind& kind = controller->kind();
  const KindWords& named = words_of(kind);
  const board::Position& p = controller->position();
  const board::SquareIndex at = board::square_at(square.column, square.row);
  const SquareNames name{p.game, kind.first->log_origin};
  const board::ChipState* chip = board::chip_at(p, at);
  if (!chip) return {name(at), named.place};
  const std::vector<board::StepWords> steps = steps_of(name, p, at, chip->side);
  return {board::chip_words(chip_name(named, *chip), name(at), steps), named.place};
}

// The chip whose lights of the side to move stand now, if any.
const board::Chip* selected(engine::World& world, const board::Side& side) {
  const board::Chip* chip = nullptr;
  for (engine::TypeName type : {side.light_type, side.capture_light_type})
    world.each(type, [&](const engine::Entity& e) {
      chip = world.get_as<board::Chip>(static_cast<const board::Light&>(e).parent_id);
    });
  return chip;
}

Place start(engine::World& world) {
  const Controller* controller = current_controller(world);
  if (!controller) return {1, 1};
  const board::Side& side = controller->side_to_play();
  if (const board::Chip* chip = selected(world, side)) return {chip->x_id, chip->y_id};
  const board::Position& p = controller->position();
  for (const board::Move& m : board::moves(p))
    if (!m.is_end_turn()) return {board::column_of(m.from), board::row_of(m.from)};
  for (int i = 0; i < p.chip_count; ++i)
    if (p.chips[static_cast<size_t>(i)].side == side.code &&
        p.chips[static_cast<size_t>(i)].square != board::kNoSquare)
      return {board::column_of(p.chips[static_cast<size_t>(i)].square),
              board::row_of(p.chips[static_cast<size_t>(i)].square)};
  return {1, 1};
}

}  // namespace

const board::CursorRules kMatchCursor{start, words};

}  // namespace match
