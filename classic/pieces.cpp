#include "classic/pieces.h"

#include "board/board.h"
#include "board/lights.h"
#include "classic/sides.h"
#include "common/chips.h"
#include "common/globals.h"
#include "common/note.h"
#include "engine/text.h"

namespace classic {
namespace {

// The rules core's position of the match on screen; null off a match or while it is frozen.
const board::Position* core(engine::World& world) {
  board::MatchHooks* match = board::match(world);
  return match ? &match->board_position() : nullptr;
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
  show_moves();
  if (g.capture_compulsory == 1 && board::count_lights(w, rules()) == 0) {
    constexpr double kOverTheBoard = 386;
    constexpr int kNoteFrames = 90;
    common::show_note(w, kCaptureDueNote, std::string(engine::tr("A capture is due")),
                      kOverTheBoard, kNoteFrames);
  }
}

void ClassicChip::on_draw(engine::Canvas& canvas) {
  board::Chip::on_draw(canvas);
  const common::Globals& g = common::globals(world());
  if (can_capture && g.capture_compulsory == 1 && g.touch_move == 0 && g.turn == rules().turn)
    canvas.sprite(world().picture("capture_due_ring"), 0, static_cast<float>(x),
                  static_cast<float>(y));
}

void ClassicChip::show_moves() {
  if (const board::Position* p = core(world())) board::show_moves(world(), rules(), *this, *p);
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
  if (board::MatchHooks* match = board::match(world()); mover && match) play(*mover, *match);
}

void ClassicLight::on_moved(board::Chip& /*mover*/) { common::globals(world()).touch_move = 1; }

void compulsory_capture_scan(engine::World& world, const board::Side& side) {
  const board::Position* p = core(world);
  common::Globals& g = common::globals(world);
  board::MoveList found;
  for (engine::Entity* e : world.list(side.chip_type)) {
    auto& chip = static_cast<ClassicChip&>(*e);
    chip.can_capture = false;
    const int held = p ? p->chip_on[board::square_at(chip.x_id, chip.y_id)] : 0;
    if (held == 0) continue;
    board::turn_start_moves(g, *p, held - 1, found);
    for (const board::Move& m : found) {
      board::raise_flags(g, *p, m, false);
      chip.can_capture = chip.can_capture || m.is_capture();
    }
  }
  if (g.capture_shown == 1) g.capture_compulsory = 1;
}

void register_pieces(engine::World& world) {
  common::add_floating_text(world, kCaptureDueNote);
  std::vector<engine::TypeId>& chips = common::globals(world).entity_kinds.chips;
  chips.push_back(world.add_type<ClassicChip>(kBlackChip, "", kChipDepth, &kBlack));
  chips.push_back(world.add_type<ClassicChip>(kWhiteChip, "", kChipDepth, &kWhite));
  world.add_type<ClassicLight>(kBlackLight, "", kLightDepth, &kBlack);
  world.add_type<ClassicLight>(kWhiteLight, "", kLightDepth, &kWhite);
}

}  // namespace classic
