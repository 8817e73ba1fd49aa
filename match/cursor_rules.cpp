#include "match/cursor_rules.h"

#include <array>
#include <string>
#include <vector>

#include "board/chip.h"
#include "board/light.h"
#include "board/position.h"
#include "engine/text.h"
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
  std::array<const char*, 2> owners;
  board::WordsPlace place;
};
constexpr board::WordsPlace kUnderTheLog{635, 354, 38, 2}, kSecondSidebar{702, 340, 20, 3};
constexpr const char* kPlayers[] = {engine::N_("Player 1's"), engine::N_("Player 2's")};
constexpr const char* kAgainstTheComputer[] = {engine::N_("Your"), engine::N_("The computer's")};
const KindWords kKindWords[] = {
    {&kTwoPlayerNumbered, {kPlayers[0], kPlayers[1]}, kUnderTheLog},
    {&kSinglePlayerNumbered, {kAgainstTheComputer[0], kAgainstTheComputer[1]}, kUnderTheLog},
    {&kTwoPlayerClassic, {kPlayers[0], kPlayers[1]}, kSecondSidebar},
    {&kSinglePlayerClassic, {kAgainstTheComputer[0], kAgainstTheComputer[1]}, kSecondSidebar},
};

const KindWords& words_of(const MatchKind& kind) {
  for (const KindWords& k : kKindWords)
    if (k.kind == &kind) return k;
  return kKindWords[0];
}

Place place_of(board::SquareIndex s) { return {board::column_of(s), board::row_of(s)}; }

// The chip's steps as its side would have them now: the side to move's as the rules offer
// them, the other side's as if it were to move.
std::vector<board::StepWords> steps_of(const board::Position& now, board::SquareIndex from,
                                       int side) {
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
      steps.push_back(
          {place_of(m.to), m.is_capture() ? std::optional(place_of(m.taken)) : std::nullopt});
  return steps;
}

board::CursorWords words(engine::World& world, Place square) {
  const Controller* controller = current_controller(world);
  if (!controller) return {};
  const KindWords& named = words_of(controller->kind());
  const board::Position& p = controller->position();
  const board::SquareIndex at = board::square_at(square.column, square.row);
  const board::ChipState* chip = board::chip_at(p, at);
  if (!chip) return {board::square_words(square), named.place};
  const board::ChipWords about{engine::tr(named.owners[chip->side == 1 ? 0 : 1]), chip->number,
                               chip->crowned, square};
  return {board::chip_words(about, steps_of(p, at, chip->side)), named.place};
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
    if (!m.is_end_turn()) return place_of(m.from);
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& chip = p.chips[static_cast<size_t>(i)];
    if (chip.side == side.code && chip.square != board::kNoSquare) return place_of(chip.square);
  }
  return {1, 1};
}

}  // namespace

const board::CursorRules kMatchCursor{start, words};

}  // namespace match
