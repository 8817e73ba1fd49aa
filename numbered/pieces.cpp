#include "numbered/pieces.h"

#include <string>

#include "numbered/controller.h"
#include "numbered/movegen.h"

namespace numbered {
namespace {

constexpr int kLastChip = 12;

std::string square_text(int column, int row) {
  return std::to_string(column) + "," + std::to_string(row);
}

engine::Entity* controller(engine::World& world) { return world.first(kController); }

// The turn is over: the tick restarts from now and the turn clock is full again.
void restart_turn_clock(engine::World& world, engine::Entity& match) {
  game::Globals& g = game::globals(world);
  match.set_timer(kTick, kOneSecond);
  g.time = g.timer;
}

}  // namespace

engine::Fraction capture_value(int sign, int capturing, int captured) {
  using engine::Fraction;
  using Operation = Fraction (*)(Fraction, Fraction);
  static constexpr Operation kOperations[] = {
      [](Fraction a, Fraction b) { return a + b; },
      [](Fraction a, Fraction b) { return a - b; },
      [](Fraction a, Fraction b) { return a * b; },
      [](Fraction a, Fraction b) { return a / b; },
  };
  return kOperations[sign](Fraction(capturing), Fraction(captured));
}

// --- chips ----------------------------------------------------------------------------------

// Only the side to move selects, and only while no other chip of that side shows lights: the
// flag alone leaves a window after an end-turn press, when the banner's end clears it again.
// Nothing is selected once the match is over, before its result is up.
bool NumberedChip::may_select() const {
  const game::Globals& g = game::globals(world());
  return g.paused == 0 && g.touch_move == 0 && g.turn == rules_->turn &&
         world().count(rules_->light_type) == 0;
}

void NumberedChip::on_press() {
  world().play_sound("snd_button");
  world().debug(type_name(), " ", number(), " pressed on ", square_text(x_id, y_id));
  if (may_select()) select();
}

void NumberedChip::select() {
  game::Globals& g = game::globals(world());
  g.*rules_->first_num = number();
  g.str_name = std::string(rules_->letter) + std::to_string(number()) + " ";
  g.str_from = "-Move[" + square_text(x_id, y_id) + "]";
  run_generators(world(), Situation::selection, *this);
}

void NumberedChip::on_arrive() {
  engine::Entity* match = controller(world());
  if (match && hands_over && game::globals(world()).moves == 0) match->set_timer(kHandOverTimer, 1);
  if (y_id == rules_->far_row) crown();
}

void NumberedChip::crown() {
  is_dama = 1;
  picture = world().pictures().sprite_by_id(game::globals(world()).*rules_->crown_picture);
}

void NumberedChip::fields(engine::Fields& out) const {
  board::Chip::fields(out);
  out.number(rules_->crown_field, is_dama);
}

// --- lights ---------------------------------------------------------------------------------

void NumberedLight::on_press() {
  auto* mover = world().get_as<NumberedChip>(parent_id);
  engine::Entity* match = controller(world());
  // Once the match is over, before its result is up, nothing is played.
  if (!mover || !match || game::globals(world()).paused != 0) return;
  // Sent on before its slide onto the far row ends, it will never arrive there: crown it now.
  if (mover->sliding() && mover->y_id == mover->rules().far_row) mover->crown();
  game::Globals& g = game::globals(world());
  g.grid[y_id][x_id] = rules_->code;
  g.grid[mover->y_id][mover->x_id] = board::kEmpty;
  mover->assign_square(x_id, y_id, x, y);
  mover->hands_over = true;
  world().destroy_all("active_chip");
  write_log_line();
  if (is_eat == 1)
    capture(*mover, *match);
  else
    plain_move(*mover, *match);
}

void NumberedLight::write_log_line() {
  game::Globals& g = game::globals(world());
  g.str_to = "To [" + square_text(x_id, y_id) + "]";
  ++g.no_of_moves;
  g.blue_history.push_back(g.str_name + g.str_from + g.str_to);
}

void NumberedLight::capture(NumberedChip& mover, engine::Entity& match) {
  engine::World& w = world();
  game::Globals& g = game::globals(w);
  w.play_sound("snd_eat");
  const engine::Entity* sign = w.get(operator_id);
  engine::Entity* victim = w.get(eat_id);
  g.operator_use = sign ? sign->frame : 0;
  g.*rules_->second_num = victim ? victim->frame : 0;
  w.debug("capture: ", g.*rules_->first_num, " takes ", g.*rules_->second_num, " on sign ",
          g.operator_use);
  g.*rules_->score += capture_value(g.operator_use, g.*rules_->first_num, g.*rules_->second_num);

  if (++(g.*rules_->opponent_losses) >= kLastChip) decide_end_by_capture(match);
  mover.set_timer(0, 1);
  if (victim) w.destroy(*victim);
  w.destroy_all(rules_->light_type);
  g.moves = 0;
  run_generators(w, Situation::continuation, mover);
  if (g.moves == 0) {
    w.destroy_all("end_turn");
    restart_turn_clock(w, match);
  } else {
    match.set_timer(kEndTurnButtonTimer, 1);
  }
}

// The side that takes the last chip wins only on points.
void NumberedLight::decide_end_by_capture(engine::Entity& match) {
  game::Globals& g = game::globals(world());
  if (g.p1_score == g.p2_score)
    match.set_timer(kDrawTimer, 1);
  else
    match.set_timer(g.p1_score > g.p2_score ? kFirstSideWinsTimer : kSecondSideWinsTimer, 1);
  g.paused = 1;
}

void NumberedLight::plain_move(NumberedChip& mover, engine::Entity& match) {
  world().play_sound("snd_button");
  game::globals(world()).moves = 0;
  mover.set_timer(0, 1);
  world().destroy_all(rules_->light_type);
  restart_turn_clock(world(), match);
}

void NumberedLight::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
  out.entity("parent_id", parent_id);
  out.number("is_eat", is_eat);
  out.entity("eat_id", eat_id);
  out.entity("operator_id", operator_id);
}

void register_pieces(engine::World& world) {
  world.add_type<engine::Entity>("operator", "operator", kSignDepth);
  world.add_type<NumberedChip>("blue_chip", "", kChipDepth, &kBlue);
  world.add_type<NumberedChip>("red_chip", "", kChipDepth, &kRed);
  world.add_type<NumberedLight>("blue_light", "blue_light", kLightDepth, &kBlue);
  world.add_type<NumberedLight>("red_light", "red_light", kLightDepth, &kRed);
}

}  // namespace numbered
