#include "numbered/pieces.h"

#include <string>

#include "board/lights.h"
#include "board/position.h"
#include "common/chips.h"
#include "common/side_dot.h"
#include "numbered/cues.h"

namespace numbered {

std::string square_text(const board::Side& side, int column, int row) {
  const int shift = side.log_origin - 1;
  return std::to_string(column + shift) + "," + std::to_string(row + shift);
}

// --- chips ----------------------------------------------------------------------------------

// Only the side to move selects, and only while no other chip of that side shows lights and its
// last move is not still under way: the flag alone leaves a window after an end-turn press, when
// the banner's end clears it again. Nothing is selected once the match is over, before its
// result is up.
bool NumberedChip::may_select() const {
  const common::Globals& g = common::globals(world());
  return g.paused == 0 && g.touch_move == 0 && g.turn == rules().turn &&
         world().count(rules().light_type) == 0 && !move_pending();
}

// A chip of this side still sliding to its square, or the hand-over of its move still due.
bool NumberedChip::move_pending() const {
  bool sliding = false;
  world().each(rules().chip_type, [&](const engine::Entity& chip) {
    sliding = sliding || chip.sliding() || chip.timer(0) > 0;
  });
  const board::MatchHooks* match = board::match(world());
  return sliding || (match && match->hand_over_due());
}

void NumberedChip::on_press() {
  if (board::just_given_back(*this)) return;
  world().play_sound("snd_button");
  world().debug(type_name(), " ", number(), " pressed on ", x_id, ",", y_id);
  if (may_select()) return select();
  if (another_is_selected()) show_touch_move_note(world());
}

// Another chip of this side shows its lights, in this side's turn: this one may not be chosen.
bool NumberedChip::another_is_selected() const {
  const common::Globals& g = common::globals(world());
  if (g.paused != 0 || g.turn != rules().turn) return false;
  bool other = false;
  world().each(rules().light_type, [&](const engine::Entity& light) {
    other = other || static_cast<const board::Light&>(light).parent_id != id();
  });
  return other;
}

void NumberedChip::record_as_mover() {
  common::Globals& g = common::globals(world());
  g.*rules().mover_number = number();
  g.log_mover = std::string(rules().letter) + std::to_string(number()) + " ";
  g.log_from = "-Move[" + square_text(rules(), x_id, y_id) + "]";
}

void NumberedChip::select() {
  record_as_mover();
  if (board::MatchHooks* match = board::match(world()))
    board::show_moves(world(), rules(), *this, match->board_position());
}

void NumberedChip::arrived() {
  board::MatchHooks* match = board::match(world());
  if (match && hands_over && common::globals(world()).moves == 0) match->hand_over_next_frame();
  if (y_id == rules().far_row) crown();
}

// --- lights ---------------------------------------------------------------------------------

void NumberedLight::carry_out() {
  auto* mover = world().get_as<NumberedChip>(parent_id);
  board::MatchHooks* match = board::match(world());
  // Once the match is over, before its result is up, nothing is played.
  if (!mover || !match || common::globals(world()).paused != 0) return;
  // Sent on before its slide onto the far row ends, it passes there without stopping: crown it
  // now, as its arrival there would.
  if (mover->sliding() && mover->y_id == mover->rules().far_row) mover->crown();
  play(*mover, *match);
}

void NumberedLight::on_moved(board::Chip& mover) {
  static_cast<NumberedChip&>(mover).hands_over = true;
  write_log_line();
}

void NumberedLight::write_log_line() {
  common::Globals& g = common::globals(world());
  g.log_to = "To [" + square_text(*rules_, x_id, y_id) + "]";
  ++g.no_of_moves;
  g.blue_history.push_back(g.log_mover + g.log_from + g.log_to);
}

void NumberedLight::on_captured(const engine::Entity& victim) {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const engine::Entity* sign = w.get(operator_id);
  g.capture_sign = sign ? sign->frame : 0;
  g.*rules_->taken_number = victim.frame;
  w.debug("capture: ", g.*rules_->mover_number, " takes ", g.*rules_->taken_number, " on sign ",
          g.capture_sign);
  const engine::Fraction amount =
      board::capture_value(g.capture_sign, g.*rules_->mover_number, g.*rules_->taken_number);
  show_capture_score(w, *rules_, g.capture_sign, g.*rules_->mover_number, g.*rules_->taken_number,
                     amount, g.*rules_->score, x, y);
}

// Its side's dot, and a capture light marks the chip it would take.
void NumberedLight::on_draw(engine::Canvas& canvas) {
  board::Light::on_draw(canvas);
  constexpr double kDotOffset = 13;  // from the light's centre, down and right
  common::draw_side_dot(canvas, world(), x + kDotOffset, y + kDotOffset,
                        common::globals(world()).*rules_->man_picture.id);
  if (is_capture != 1) return;
  if (const engine::Entity* victim = world().get(captured_id))
    canvas.sprite(world().picture("capture_target"), 0, static_cast<float>(victim->x),
                  static_cast<float>(victim->y));
}

void NumberedLight::on_capture_found() {
  const engine::Entity* sign = world().find_at(board_->sign, x, y);
  operator_id = sign ? sign->id() : engine::kNoEntity;
}

void NumberedLight::fields(engine::Fields& out) const {
  board::Light::fields(out);
  out.entity("operator_id", operator_id);
}

const NumberedBoard kTwoPlayerBoard{kOperator};

void register_pieces(engine::World& world) {
  world.add_type<engine::Entity>(kOperator, "operator", kSignDepth);
  register_cues(world);
  std::vector<engine::TypeId>& chips = common::globals(world).entity_kinds.chips;
  chips.push_back(
      world.add_type<NumberedChip>(kBlueChip, "", kChipDepth, &kBlue, &kTwoPlayerBoard));
  chips.push_back(world.add_type<NumberedChip>(kRedChip, "", kChipDepth, &kRed, &kTwoPlayerBoard));
  world.add_type<NumberedLight>(kBlueLight, "blue_light", kLightDepth, &kBlue, &kTwoPlayerBoard);
  world.add_type<NumberedLight>(kRedLight, "red_light", kLightDepth, &kRed, &kTwoPlayerBoard);
}

}  // namespace numbered
