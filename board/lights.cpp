#include "board/lights.h"

namespace board {
namespace {

bool classic_player(const Position& p, int side) {
  return p.game == Game::classic && side != p.computer;
}

}  // namespace

void turn_start_moves(const common::Globals& g, const Position& p, int chip, MoveList& out) {
  chip_moves(p, chip, out);
  if (g.capture_compulsory == 0 || !classic_player(p, p.chips[static_cast<size_t>(chip)].side))
    return;
  int kept = 0;
  for (int i = 0; i < out.size(); ++i)
    if (out[i].is_capture()) out[kept++] = out[i];
  out.resize(kept);
}

void raise_flags(common::Globals& g, const Position& p, const Move& m, bool further) {
  const ChipState& chip = *chip_at(p, m.from);
  if (m.is_capture() && (further || !chip.crowned)) ++g.moves;
  if (further || !classic_player(p, chip.side))
    g.touch_move = 1;
  else if (m.is_capture())
    g.capture_shown = 1;
}

}  // namespace board
