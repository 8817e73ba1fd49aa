/*
 * Turns moves of the rules position into light entities and takes them away again. At a turn's
 * start the moves come from turn_start_moves, during a series from the core's own list, and both
 * go through show_light, which also raises the flags in the globals. Those flags are raised light
 * by light and not lowered here, so callers reset them.
 */
#include "board/lights.h"

#include "board/board.h"
#include "board/light.h"

namespace board {
namespace {

bool classic_player(const Position& p, int side) {
  // `computer` is 0 when no side is the computer's, so both sides then count as players.
  return p.game == Game::classic && side != p.computer;
}

// A side may use one type for both kinds of light. Without this test count_lights would count each
// of its lights twice.
bool has_capture_type(const Side& side) { return !(side.capture_light_type == side.light_type); }

// The chip the tables put on a square. After an end-turn press the other side may answer while
// the capturing chip still slides there, away from the square's position.
const engine::Entity* chip_on(const engine::World& world, engine::TypeName type,
                              SquareIndex square) {
  const engine::Entity* found = nullptr;
  world.each(type, [&](const engine::Entity& e) {
    const auto& chip = static_cast<const Chip&>(e);
    if (!found && square_at(chip.x_id, chip.y_id) == square) found = &e;
  });
  return found;
}

void show_light(engine::World& world, const Side& side, const Chip& chip, const Position& p,
                const Move& m, bool further) {
  const Square& origin = square(world, chip.x_id, chip.y_id);
  world.create(kActiveChip, origin.x, origin.y);
  const Square& target = square(world, column_of(m.to), row_of(m.to));
  const bool capture = m.is_capture();
  // A capture falls back to the plain light's picture when its own has neither name nor id.
  const PictureSource picture =
      capture && (!side.capture_light_picture.name.empty() || side.capture_light_picture.id)
          ? side.capture_light_picture
          : side.light_picture;
  auto& light = world.create_as<Light>(capture ? side.capture_light_type : side.light_type,
                                       target.x, target.y);
  if (const engine::PictureRef ref = resolve(world, picture); ref != engine::kNoPicture)
    light.picture = ref;
  light.move = m;
  light.x_id = column_of(m.to);
  light.y_id = row_of(m.to);
  light.parent_id = chip.id();
  if (capture) {
    light.is_capture = 1;
    // `victim` is null when no chip entity has that square's column and row. The light is still
    // made, with no captured chip to destroy later.
    const engine::Entity* victim = chip_on(world, side.opposing_chip_type, m.taken);
    light.captured_id = victim ? victim->id() : engine::kNoEntity;
    // Called last, since an override may rely on `captured_id`.
    light.on_capture_found();
  }
  raise_flags(common::globals(world), p, m, further);
}

}  // namespace

void turn_start_moves(const common::Globals& g, const Position& p, int chip, MoveList& out) {
  chip_moves(p, chip, out);
  if (g.capture_compulsory == 0 || !classic_player(p, p.chips[static_cast<size_t>(chip)].side))
    return;
  // Compacts the captures to the front in their order: plain, capture, plain becomes one capture.
  // A chip with no capture ends with an empty list and so gets no lights.
  int kept = 0;
  for (int i = 0; i < out.size(); ++i)
    if (out[i].is_capture()) out[kept++] = out[i];
  out.resize(kept);
}

void raise_flags(common::Globals& g, const Position& p, const Move& m, bool further) {
  // The move's first square must hold a chip in `p`, as the result is dereferenced unchecked.
  const ChipState& chip = *chip_at(p, m.from);
  // A crowned chip's captures at a turn's start are not counted. `further` is tested first because
  // a man crowned by its last capture is already crowned here, yet its next captures must count.
  if (m.is_capture() && (further || !chip.crowned)) ++g.moves;
  if (further || !classic_player(p, chip.side))
    g.touch_move = 1;
  else if (m.is_capture())
    g.capture_shown = 1;
}

void show_moves(engine::World& world, const Side& side, const Chip& chip, const Position& p) {
  // `chip_on` holds the chip's index plus one, and 0 for an empty square, hence the `held - 1`
  // below.
  const int held = p.chip_on[square_at(chip.x_id, chip.y_id)];
  if (held == 0 || p.chips[static_cast<size_t>(held - 1)].side != side.code) return;
  MoveList list;
  turn_start_moves(common::globals(world), p, held - 1, list);
  for (const Move& m : list) show_light(world, side, chip, p, m, false);
}

void show_further_captures(engine::World& world, const Side& side, const Chip& chip,
                           const Position& p) {
  if (p.series_chip == kNoChip || p.chips[p.series_chip].square != square_at(chip.x_id, chip.y_id))
    return;
  // During a series the core lists only the series chip's captures, plus an end-turn step where
  // stopping is allowed. That step has no destination to light.
  for (const Move& m : moves(p))
    if (!m.is_end_turn()) show_light(world, side, chip, p, m, true);
}

int count_lights(const engine::World& world, const Side& side) {
  return world.count(side.light_type) +
         (has_capture_type(side) ? world.count(side.capture_light_type) : 0);
}

void remove_lights(engine::World& world, const Side& side) {
  world.destroy_all(side.light_type);
  if (has_capture_type(side)) world.destroy_all(side.capture_light_type);
  world.destroy_all(kActiveChip);
}

}  // namespace board
