#include "opponent/bot_control.h"

#include "board/board.h"
#include "board/light.h"
#include "common/globals.h"
#include "numbered/pieces.h"
#include "opponent/numbered_choice.h"
#include "opponent/position.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

// The thinking cue stands where the end-turn button stands on the computer's side; the
// computer never has one.
constexpr float kThinkingX = 736, kThinkingY = 385;
constexpr int kThinkingFramesPerDot = 12;

Position position_of(const engine::World& world, const std::vector<engine::Entity*>& chips) {
  Position position;
  const common::Globals& g = common::globals(world);
  position.grid = g.grid;
  for (int row = 1; row <= board::kRows; ++row)
    for (int column = 1; column <= board::kColumns; ++column) {
      const engine::Entity* square = world.get(g.tile[row][column]);
      const engine::Entity* sign =
          square ? world.find_at(kOperatorBot, square->x, square->y) : nullptr;
      if (sign) position.signs[row][column] = sign->frame;
    }
  for (const engine::Entity* e : chips) {
    const auto& chip = static_cast<const board::Chip&>(*e);
    position.chips.push_back({chip.x_id, chip.y_id, chip.crowned()});
  }
  return position;
}

// The chosen chip's light on a square, of either kind.
engine::Entity* light_on(const engine::World& world, int column, int row) {
  for (engine::TypeName type : {kRedLightBot, kRedLightEatBot})
    for (engine::Entity* e : world.list(type)) {
      const auto& light = static_cast<const board::Light&>(*e);
      if (light.x_id == column && light.y_id == row) return e;
    }
  return nullptr;
}

int sign_of(const engine::World& world, const numbered::NumberedLight& light) {
  const engine::Entity* sign = world.get(light.operator_id);
  return sign ? sign->frame : 0;
}

}  // namespace

void BotControl::on_timer(int index) {
  if (index == kFirstChoiceTimer) first_choice();
  if (index == kContinuationTimer) continuation_choice();
}

// With no capture anywhere, a random chip makes a random plain move; otherwise the first chip in
// list order that can capture does, with the capture its difficulty prefers.
void BotControl::first_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> chips = w.list(kRedChipBot);
  // Once the match is over its chips are frozen: nothing is left to play.
  if (chips.empty()) return;
  w.random().reseed_from_clock();
  g.eat = 1;
  const std::optional<TurnMove> choice = turn_choice(position_of(w, chips), g.difficulty, w.random());
  w.play_sound("snd_button");
  if (!choice) return;
  static_cast<numbered::NumberedChip&>(*chips[choice->chip]).select();
  g.eat = choice->move.capture ? 1 : 0;
  if (engine::Entity* light = light_on(w, choice->move.column, choice->move.row))
    light->set_timer(0, kShowFrames);
}

// Among the capture lights its capture made from the landing square, as they stand: a chip
// crowned on arrival since then does not look again.
void BotControl::continuation_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> captures = w.list(kRedLightEatBot);
  if (captures.empty()) return;
  if (auto* chip = w.get_as<numbered::NumberedChip>(g.multiple_eating_id)) chip->record_as_mover();
  ChipMoves moves;
  for (const engine::Entity* e : captures) {
    const auto& light = static_cast<const numbered::NumberedLight&>(*e);
    moves.push_back({light.x_id, light.y_id, true, sign_of(w, light)});
  }
  const std::optional<std::size_t> chosen = choose_continuation(moves);
  w.play_sound("snd_button");
  captures[*chosen]->set_timer(0, kShowFrames);
}

void BotControl::on_draw(engine::Canvas& canvas) {
  const common::Globals& g = common::globals(world());
  if (g.turn != kComputer.turn || g.paused != 0) return;
  const int dot = static_cast<int>(world().frame() / kThinkingFramesPerDot % 3);
  canvas.sprite(world().picture("bot_thinking"), dot, kThinkingX, kThinkingY);
}

}  // namespace opponent
