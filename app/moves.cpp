/*
 * Lists the steps that can be pressed now, as JSON. moves_json looks for a match controller: with
 * one, match_moves filters the core's moves by what the screen would accept at this moment;
 * without one, lesson_moves reports the steps of a lesson. Both use step_json, so the two kinds of
 * list have the same shape. The world is only read.
 */
#include "app/moves.h"

#include <optional>

#include "board/board.h"
#include "board/chip.h"
#include "board/cursor.h"
#include "board/light.h"
#include "board/position.h"
#include "common/globals.h"
#include "match/controller.h"
#include "match/results.h"
#include "tutorial/steps.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

using Square = board::Place;

Json square_json(Square s) { return Json::array({s.column, s.row}); }
Json square_json(board::SquareIndex s) {
  return square_json(Square{board::column_of(s), board::row_of(s)});
}

Json step_json(const Json& from, const Json& to, const Json& captures) {
  return {{"from", from}, {"to", to}, {"captures", captures}};
}

const match::Controller* controller_of(const engine::World& world) {
  for (const engine::Entity* e : world.all_entities())
    if (const auto* c = dynamic_cast<const match::Controller*>(e)) return c;
  return nullptr;
}

// A chip of the match still on its way, or its arrival's hand-over still due.
bool move_under_way(const engine::World& world, const match::Controller& controller) {
  if (controller.hand_over_due()) return true;
  bool moving = false;
  for (const board::Side* side : {controller.kind().first, controller.kind().second})
    world.each(side->chip_type, [&](const engine::Entity& chip) {
      // A running timer 0 counts as movement too, even when the chip no longer slides.
      moving = moving || chip.sliding() || chip.timer(0) > 0;
    });
  return moving;
}

// The chip whose lights of `side` stand, if any.
std::optional<engine::EntityId> selected_chip(const engine::World& world, const board::Side& side) {
  std::optional<engine::EntityId> chip;
  // Both light types are searched, since a chip may have lights of only one of them. The cast
  // below relies on entities of these types being board::Light.
  for (engine::TypeName type : {side.light_type, side.capture_light_type})
    world.each(type, [&](const engine::Entity& e) {
      chip = static_cast<const board::Light&>(e).parent_id;
    });
  return chip;
}

// The match's steps, as the core lists them, while the player to move may press them.
Json match_moves(const engine::World& world, const match::Controller& controller) {
  Json list = Json::array();
  const common::Globals& g = common::globals(world);
  const board::Position& p = controller.position();
  const board::Side& side = match::side_to_move(controller.kind(), g.turn);
  // The list stays empty while a press could not count as a move: the match is inactive, paused or
  // showing its result, the computer is to move, a chip is under way, or the turn on screen and
  // the core's position name different sides.
  if (!controller.active() || g.paused != 0 || world.count(match::kResult) > 0 || side.computer ||
      side.code != p.to_move || move_under_way(world, controller))
    return list;
  std::optional<board::SquareIndex> only;  // the chip held by touch-move
  if (g.touch_move == 1) {
    const std::optional<engine::EntityId> held = selected_chip(world, side);
    // The chip stays null when no light stands or the id does not lead to a board::Chip.
    const auto* chip = held ? dynamic_cast<const board::Chip*>(world.get(*held)) : nullptr;
    if (!chip && p.series_chip == board::kNoChip) return list;  // nothing may be chosen now
    if (chip) only = board::square_at(chip->x_id, chip->y_id);
  }
  for (const board::Move& m : board::moves(p)) {
    // Handled before the touch-move filter, because ending the turn belongs to no square and stays
    // possible whichever chip is held.
    if (m.is_end_turn()) {
      list.push_back({{"end_turn", true}});
      continue;
    }
    if (only && m.from != *only) continue;
    list.push_back(step_json(square_json(m.from), square_json(m.to),
                             m.is_capture() ? square_json(m.taken) : Json(nullptr)));
  }
  return list;
}

// A lesson's lights that stand now, from the learner's square.
Json lesson_moves(const engine::World& world) {
  Json list = Json::array();
  const tutorial::LessonSteps lesson = tutorial::lesson_steps(world);
  // Without a learner there is no square for the steps to start from.
  if (!lesson.learner) return list;
  for (const tutorial::LessonStep& step : lesson.steps)
    list.push_back(step_json(square_json(*lesson.learner), square_json(step.to),
                             step.taken ? square_json(*step.taken) : Json(nullptr)));
  return list;
}

}  // namespace

Json moves_json(const engine::World& world) {
  if (const match::Controller* controller = controller_of(world))
    return {{"moves", match_moves(world, *controller)}};
  return {{"moves", lesson_moves(world)}};
}

}  // namespace app
