#include "opponent/bot_control.h"

#include "board/board.h"
#include "board/chip.h"
#include "board/light.h"
#include "common/globals.h"

namespace opponent {
namespace {

constexpr int kThinkingFramesPerDot = 12;

int sign_under(const engine::World& world, const OpponentKind& kind, double x, double y) {
  if (!kind.signs) return 0;
  const engine::Entity* sign = world.find_at(*kind.signs, x, y);
  return sign ? sign->frame : 0;
}

Position position_of(const engine::World& world, const OpponentKind& kind,
                     const std::vector<engine::Entity*>& chips) {
  Position position;
  const common::Globals& g = common::globals(world);
  position.grid = g.grid;
  for (int row = 1; row <= board::kRows; ++row)
    for (int column = 1; column <= board::kColumns; ++column)
      if (const engine::Entity* square = world.get(g.tile[row][column]))
        position.signs[row][column] = sign_under(world, kind, square->x, square->y);
  for (const engine::Entity* e : chips) {
    const auto& chip = static_cast<const board::Chip&>(*e);
    position.chips.push_back({chip.x_id, chip.y_id, chip.crowned()});
  }
  return position;
}

// The chosen chip's light on a square, of either kind.
engine::Entity* light_on(const engine::World& world, const OpponentKind& kind, int column,
                         int row) {
  for (engine::TypeName type : {kind.side->light_type, kind.side->capture_light_type})
    for (engine::Entity* e : world.list(type)) {
      const auto& light = static_cast<const board::Light&>(*e);
      if (light.x_id == column && light.y_id == row) return e;
    }
  return nullptr;
}

}  // namespace

void BotControl::on_timer(int index) {
  if (index == kFirstChoiceTimer) first_choice();
  if (index == kContinuationTimer) continuation_choice();
}

void BotControl::first_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> chips = w.list(kind_->side->chip_type);
  // Once the match is over its chips are frozen: nothing is left to play.
  if (chips.empty()) return;
  w.random().reseed_from_clock();
  g.capturing = 1;
  const std::optional<TurnMove> choice =
      kind_->turn_choice(position_of(w, *kind_, chips), g, w.random());
  w.play_sound("snd_button");
  if (!choice) return;
  kind_->select(*chips[choice->chip]);
  g.capturing = choice->move.capture ? 1 : 0;
  if (engine::Entity* light = light_on(w, *kind_, choice->move.column, choice->move.row))
    light->set_timer(0, kind_->show_frames);
}

// Among the capture lights its capture made from the landing square, as they stand: a chip
// crowned on arrival since then does not look again.
void BotControl::continuation_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> captures = w.list(kind_->side->capture_light_type);
  if (captures.empty()) return;
  if (engine::Entity* chip = w.get(g.bot_capturing_chip);
      chip && chip->type() == w.type_id(kind_->side->chip_type) && kind_->record_mover)
    kind_->record_mover(*chip);
  ChipMoves moves;
  for (const engine::Entity* e : captures) {
    const auto& light = static_cast<const board::Light&>(*e);
    moves.push_back({light.x_id, light.y_id, true, sign_under(w, *kind_, light.x, light.y)});
  }
  const std::optional<std::size_t> chosen = kind_->continuation(moves);
  if (!chosen) return;
  w.play_sound("snd_button");
  captures[*chosen]->set_timer(0, kind_->show_frames);
}

void BotControl::on_draw(engine::Canvas& canvas) {
  const common::Globals& g = common::globals(world());
  if (g.turn != kind_->side->turn || g.paused != 0) return;
  const int dot = static_cast<int>(world().frame() / kThinkingFramesPerDot % 3);
  canvas.sprite(world().picture("bot_thinking"), dot, kind_->thinking_x, kind_->thinking_y);
}

}  // namespace opponent
