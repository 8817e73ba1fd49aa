/*
 * Carries out one destination light's move on the board. A plain move ends at the mover's timer. A
 * capture copies score and losses from the match's position into the globals, destroys the victim
 * and lights the further captures, whose count in `moves` decides between turn over and the
 * end-turn request.
 */
#include "board/light.h"

#include "board/chip.h"
#include "board/contrast.h"
#include "board/lights.h"
#include "board/match_hooks.h"
#include "common/globals.h"

namespace board {
namespace {

Outcome outcome_of(Result result) {
  switch (result) {
    case Result::first_side_wins:
      return Outcome::first_side_wins;
    case Result::second_side_wins:
      return Outcome::second_side_wins;
    default:
      return Outcome::draw;
  }
}

}  // namespace

void Light::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  draw_light_marks(canvas, *this, is_capture == 1);
}

void Light::fields(engine::Fields& out) const {
  out.number("x_id", x_id);
  out.number("y_id", y_id);
  out.entity("parent_id", parent_id);
  out.number("is_eat", is_capture);
  out.entity("eat_id", captured_id);
}

// The captured chip goes at once, so the further captures are shown without it and across the
// square the mover has left.
void Light::play(Chip& mover, MatchHooks& match) {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  const Side& side = mover.rules();
  move_to_light(w, mover, *this);
  on_moved(mover);
  if (is_capture != 1) {
    w.play_sound("snd_button");
    g.moves = 0;
    mover.set_timer(0, 1);
    remove_lights(w, side);
    return after_plain_move(match);
  }
  w.play_sound(side.capture_sound);
  const Position& p = match.position();
  engine::Entity* victim = w.get(captured_id);
  // `side.score` is a member pointer that may be null, and then no score is shown. Side codes 1
  // and 2 index slots 0 and 1.
  if (side.score) g.*side.score = p.score[static_cast<size_t>(side.code - 1)];
  if (victim) on_captured(*victim);
  g.*side.opponent_losses = p.captured[static_cast<size_t>(side.code - 1)];
  if (p.result != Result::running) match.end_next_frame(outcome_of(p.result));
  mover.set_timer(0, 1);
  if (victim) w.destroy(*victim);
  remove_lights(w, side);
  // Must come before the further lights: raise_flags only adds to `moves`, so a stale count would
  // keep the turn open. A capture that ends the match leaves no series chip, so no lights are made
  // and the count stays 0.
  g.moves = 0;
  show_further_captures(w, side, mover, p);
  after_capture(mover, match);
}

void Light::after_capture(Chip& /*mover*/, MatchHooks& match) {
  if (common::globals(world()).moves == 0)
    match.turn_over();
  else
    match.show_end_turn_next_frame();
}

}  // namespace board
