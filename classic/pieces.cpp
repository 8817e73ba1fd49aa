#include "classic/pieces.h"

#include "board/board.h"
#include "classic/movegen.h"
#include "classic/sides.h"
#include "common/chips.h"
#include "common/globals.h"
#include "common/note.h"
#include "engine/text.h"

namespace classic {
namespace {

board::Outcome win_of(const board::Side& side) {
  return side.code == board::kFirstSide ? board::Outcome::first_side_wins
                                        : board::Outcome::second_side_wins;
}

}  // namespace

// --- chips ----------------------------------------------------------------------------------

// Once its side has played a light, the turn is committed: its chips take no press until the
// turn has been handed over, so a series cannot be left or passed to another chip.
void ClassicChip::on_press() {
  engine::World& w = world();
  const common::Globals& g = common::globals(w);
  const bool to_move = g.turn == rules().turn;
  if ((to_move && g.touch_move == 1) || board::just_given_back(*this)) return;
  w.play_sound("snd_button");
  board::remove_lights(w, rules());
  if (!to_move) return;
  show_moves(board::Situation::selection);
  if (g.capture_compulsory == 1 && board::count_lights(w, rules()) == 0) {
    constexpr double kOverTheBoard = 386;
    constexpr int kNoteFrames = 90;
    common::show_note(w, kCaptureDueNote, std::string(engine::tr("A capture is due")),
                      kOverTheBoard, kNoteFrames);
  }
}

void ClassicChip::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  const common::Globals& g = common::globals(world());
  if (can_capture && g.capture_compulsory == 1 && g.touch_move == 0 && g.turn == rules().turn)
    canvas.sprite(world().picture("capture_due_ring"), 0, static_cast<float>(x),
                  static_cast<float>(y));
}

void ClassicChip::show_moves(board::Situation situation) {
  board::run_generators(world(), call_orders_, situation, *this);
}

void ClassicChip::arrived() {
  common::Globals& g = common::globals(world());
  if (g.moves == 0) {
    if (board::MatchHooks* match = board::match(world())) match->hand_over_next_frame();
    g.capture_shown = 0;
    g.capture_compulsory = 0;
  }
  if (y_id == rules().far_row) crown();
}

// --- lights ---------------------------------------------------------------------------------

// A light is played only once its chip stands still, so every slide runs to its end and a chip
// that arrives on its far row is always crowned there.
void ClassicLight::on_press() {
  const auto* mover = world().get_as<ClassicChip>(parent_id);
  if (mover && !mover->sliding() && mover->timer(0) <= 0 && !board::just_given_back(*this))
    carry_out();
}

void ClassicLight::carry_out() {
  auto* mover = world().get_as<ClassicChip>(parent_id);
  board::MatchHooks* match = board::match(world());
  if (!mover || !match) return;
  common::Globals& g = common::globals(world());
  board::move_to_light(world(), *mover, *this);
  g.touch_move = 1;
  if (is_capture == 1) return capture(*mover, *match);
  world().play_sound("snd_button");
  g.moves = 0;
  mover->set_timer(0, 1);
  board::remove_lights(world(), *rules_);
}

// The captured chip goes at once, so the further captures are looked for without it and
// across the square the mover has left.
void ClassicLight::capture(ClassicChip& mover, board::MatchHooks& match) {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  w.play_sound(rules_->capture_sound);
  if (++(g.*rules_->opponent_losses) >= common::kChipsPerSide)
    match.end_next_frame(win_of(*rules_));
  mover.set_timer(0, 1);
  if (engine::Entity* victim = w.get(captured_id)) w.destroy(*victim);
  board::remove_lights(w, *rules_);
  g.moves = 0;
  mover.show_moves(board::Situation::continuation);
  after_capture(mover, match);
}

void ClassicLight::after_capture(board::Chip& /*mover*/, board::MatchHooks& match) {
  if (common::globals(world()).moves == 0)
    match.turn_over();
  else
    match.show_end_turn_next_frame();
}

void compulsory_capture_scan(engine::World& world, const board::Side& side) {
  for (engine::Entity* e : world.list(side.chip_type)) {
    auto& chip = static_cast<ClassicChip&>(*e);
    chip.show_moves(board::Situation::selection);
    chip.can_capture = false;
    world.each(side.light_type, [&](const engine::Entity& light) {
      chip.can_capture =
          chip.can_capture || static_cast<const board::Light&>(light).is_capture == 1;
    });
    board::remove_lights(world, side);
  }
  common::Globals& g = common::globals(world);
  if (g.capture_shown == 1) g.capture_compulsory = 1;
}

void register_pieces(engine::World& world) {
  common::add_floating_text(world, kCaptureDueNote);
  std::vector<engine::TypeId>& chips = common::globals(world).entity_kinds.chips;
  chips.push_back(world.add_type<ClassicChip>(kBlackChip, "", kChipDepth, &kBlack, call_orders()));
  chips.push_back(world.add_type<ClassicChip>(kWhiteChip, "", kChipDepth, &kWhite, call_orders()));
  world.add_type<ClassicLight>(kBlackLight, "", kLightDepth, &kBlack);
  world.add_type<ClassicLight>(kWhiteLight, "", kLightDepth, &kWhite);
}

}  // namespace classic
