/*
 * Chooses the computer's moves and plays them through the same lights a player would press. A
 * timer starts either the first choice of a turn or the choice of a further capture; each finds a
 * light and sets that light's timer, so the choice is seen for show_frames before it is carried
 * out. A kind that looks ahead takes its whole turn from a search and keeps the steps still to
 * come in plan_; otherwise the kind's own functions choose one move at a time from the current
 * position.
 */
#include "opponent/bot_control.h"

#include <limits>

#include "board/board.h"
#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "common/globals.h"
#include "opponent/computer_chips.h"

namespace opponent {
namespace {

constexpr int kThinkingFramesPerDot = 12;

// The position with its chips placed afresh row by row from row 1, each row from left to
// right: the order the search has always been given them in, which orders its moves.
board::Position in_row_order(const board::Position& p) {
  board::Position ordered = p;
  // The copy keeps the signs, but all that describes chips must be emptied before add_chip fills
  // it again. The series is dropped too, so the search begins with a fresh turn.
  ordered.chip_count = 0;
  ordered.chips = {};
  ordered.occupied = {};
  ordered.crowned_squares = 0;
  ordered.chip_on = {};
  ordered.series_chip = board::kNoChip;
  ordered.series_as_crowned = false;
  for (board::SquareIndex s = 0; s < 64; ++s)
    if (const board::ChipState* chip = board::chip_at(p, s))
      board::add_chip(ordered, chip->side, board::column_of(s), board::row_of(s), chip->number,
                      chip->crowned);
  return ordered;
}

// The chosen chip's light on a square, of either kind.
engine::Entity* light_on(const engine::World& world, const OpponentKind& kind, int column,
                         int row) {
  // Plain lights are looked through first, so one of them wins if both kinds stand on the square.
  for (engine::TypeName type : {kind.side->light_type, kind.side->capture_light_type})
    for (engine::Entity* e : world.list(type)) {
      const auto& light = static_cast<const board::Light&>(*e);
      if (light.x_id == column && light.y_id == row) return e;
    }
  return nullptr;
}

engine::Entity* chip_on(const std::vector<engine::Entity*>& chips, board::SquareIndex square) {
  for (engine::Entity* e : chips) {
    const auto& chip = static_cast<const board::Chip&>(*e);
    if (board::square_at(chip.x_id, chip.y_id) == square) return e;
  }
  return nullptr;
}

}  // namespace

// A kind may leave this function unset and then does not look ahead. The globals are asked again
// on each call, so the answer is not stored.
bool BotControl::looks_ahead() const {
  return kind_->looks_ahead && kind_->looks_ahead(common::globals(world()));
}

// A call while a search is started does nothing, which lets first_planned_choice call it without
// knowing whether one was begun earlier.
void BotControl::start_thinking() {
  if (!looks_ahead() || thinker_.started()) return;
  engine::World& w = world();
  board::MatchHooks* match = board::match(w);
  if (!match) return;
  thinking_on_ = in_row_order(match->board_position());
  // The search must move for this side, whichever side the match's position names.
  thinking_on_.to_move = static_cast<std::uint8_t>(kind_->side->code);
  seed_ = static_cast<std::uint64_t>(w.random().range(0, std::numeric_limits<int>::max()));
  paused_while_thinking_ = false;
  thinker_.start(thinking_on_, seed_, expert_limits());
}

// The flag is set only if a search was started, so resume_thinking does not begin one that was
// never asked for.
void BotControl::pause_thinking() {
  if (!thinker_.started()) return;
  thinker_.cancel();
  paused_while_thinking_ = true;
}

// Clearing the flag keeps a later resume from reviving the search, and clearing the plan keeps old
// steps from being matched to new lights.
void BotControl::stop_thinking() {
  thinker_.cancel();
  paused_while_thinking_ = false;
  plan_.clear();
}

void BotControl::resume_thinking() {
  if (!paused_while_thinking_) return;
  paused_while_thinking_ = false;
  // The search starts over, with the position and seed kept from start_thinking rather than fresh
  // ones.
  thinker_.start(thinking_on_, seed_, expert_limits());
}

void BotControl::on_timer(int index) {
  if (index == kFirstChoiceTimer) first_choice();
  if (index == kContinuationTimer) continuation_choice();
}

void BotControl::first_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> chips = w.list(kind_->side->chip_type);
  // Once the match is over its chips are frozen: nothing is left to play.
  if (chips.empty()) return thinker_.cancel();
  w.random().reseed_from_clock();
  // Holds 1 until a choice is made; a plain move then sets it to 0.
  g.capturing = 1;
  if (looks_ahead()) return first_planned_choice(chips);
  board::MatchHooks* match = board::match(w);
  if (!match) return;
  const ComputerChips computer = computer_chips(match->board_position(), kind_->side->code);
  const std::optional<Choice> choice = kind_->turn_choice(computer.moves, g, w.random());
  w.play_sound("snd_button");
  if (!choice) return;
  // The choice's chip index serves both lists, squares and moves, which therefore have to stay in
  // the same order.
  engine::Entity* chip = chip_on(chips, computer.squares[choice->chip]);
  if (!chip) return;
  // Selecting comes before the search for a light, since it is the selected chip's lights that are
  // searched.
  kind_->select(*chip);
  const Move& move = computer.moves[choice->chip][choice->move];
  g.capturing = move.capture ? 1 : 0;
  if (engine::Entity* light = light_on(w, *kind_, move.column, move.row))
    light->set_timer(0, kind_->show_frames);
}

// A turn that did not pass through the hand-over (the player ended a series) starts its search
// here, and this frame waits for it.
void BotControl::first_planned_choice(const std::vector<engine::Entity*>& chips) {
  engine::World& w = world();
  start_thinking();
  plan_ = thinker_.take().turn;
  w.play_sound("snd_button");
  if (plan_.empty()) return;
  engine::Entity* chip = chip_on(chips, plan_.front().from);
  // The later steps belong to the same turn, so without its chip the whole plan is dropped.
  if (!chip) return plan_.clear();
  kind_->select(*chip);
  // Read before next_planned is called, which removes this step from the plan.
  common::globals(w).capturing = plan_.front().is_capture() ? 1 : 0;
  std::vector<engine::Entity*> lights = w.list(kind_->side->light_type);
  for (engine::Entity* e : w.list(kind_->side->capture_light_type)) lights.push_back(e);
  if (engine::Entity* light = next_planned(lights)) light->set_timer(0, kind_->show_frames);
}

// Takes the front step off the plan and finds the light on its destination. In a plan of three
// captures the first choice uses step one and each continuation the next. If no light matches, the
// rest is dropped as well, since those steps start from a square the chip will not reach.
engine::Entity* BotControl::next_planned(const std::vector<engine::Entity*>& lights) {
  if (plan_.empty()) return nullptr;
  const board::Move step = plan_.front();
  plan_.erase(plan_.begin());
  for (engine::Entity* e : lights) {
    const auto& light = static_cast<const board::Light&>(*e);
    if (board::square_at(light.x_id, light.y_id) == step.to) return e;
  }
  plan_.clear();
  return nullptr;
}

// Among the further captures the core offers its capturing chip, as its lights show them: a
// chip crowned on arrival since its capture does not look again.
void BotControl::continuation_choice() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const std::vector<engine::Entity*> captures = w.list(kind_->side->capture_light_type);
  const board::MatchHooks* match = board::match(w);
  if (captures.empty() || !match) return;
  // The stored id may no longer name an entity, or may name one of another type, so both are
  // checked before the mover is recorded again.
  if (engine::Entity* chip = w.get(g.bot_capturing_chip);
      chip && chip->type() == w.type_id(kind_->side->chip_type) && kind_->record_mover)
    kind_->record_mover(*chip);
  if (looks_ahead()) {
    engine::Entity* light = next_planned(captures);
    if (!light) return;
    w.play_sound("snd_button");
    return light->set_timer(0, kind_->show_frames);
  }
  const board::Position& p = match->position();
  ChipMoves moves;
  for (const board::Move& m : board::moves(p))
    if (m.is_capture()) moves.push_back(weighed(p, m));
  // The result indexes moves, which holds the captures alone, and not the full list from
  // board::moves.
  const std::optional<std::size_t> chosen = kind_->continuation(moves);
  if (!chosen) return;
  w.play_sound("snd_button");
  if (engine::Entity* light = light_on(w, *kind_, moves[*chosen].column, moves[*chosen].row))
    light->set_timer(0, kind_->show_frames);
}

void BotControl::on_draw(engine::Canvas& canvas) {
  const common::Globals& g = common::globals(world());
  if (g.turn != kind_->side->turn || g.paused != 0) return;
  // Each dot picture lasts 12 frames and the cycle 36: frame 30 gives 30 / 12 = 2, picture 2, and
  // frame 36 gives 3 % 3 = 0, the first again.
  const int dot = static_cast<int>(world().frame() / kThinkingFramesPerDot % 3);
  canvas.sprite(world().picture("bot_thinking"), dot, kind_->thinking_x, kind_->thinking_y);
}

}  // namespace opponent
