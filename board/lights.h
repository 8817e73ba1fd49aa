#pragma once
#include "board/chip.h"
#include "board/position.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/world.h"

namespace board {

// One chip's destinations at a turn's start as the board lights them: in classic dama the
// player's plain moves are left out while compulsory capture is raised.
void turn_start_moves(const common::Globals& g, const Position& position, int chip, MoveList& out);

// What one light of `move` raises in the globals, made for the chip that stands on its first
// square; `further` for a light after a capture. Lights at a turn's start block further
// selections (`touch_move`), except the classic player's, whose captures raise `capture_shown`
// for the compulsory-capture scan. A man's captures, and every further capture, count in
// `moves`, which tells a chip's arrival whether a series goes on. The hand-over check and the
// compulsory-capture scan raise the same by counting the lights they do not make.
void raise_flags(common::Globals& g, const Position& position, const Move& move, bool further);

// The lights of `chip`, a chip of `side` that `position` holds on its square: its moves at a
// turn's start, or after a capture the further captures of the series, if it goes on. Each
// light has a marker on the chip's square.
void show_moves(engine::World& world, const Side& side, const Chip& chip, const Position& position);
void show_further_captures(engine::World& world, const Side& side, const Chip& chip,
                           const Position& position);

// The lights of a side on the board, plain and capture.
int count_lights(const engine::World& world, const Side& side);
// Removes every light of a side, plain and capture, and every marker.
void remove_lights(engine::World& world, const Side& side);

}  // namespace board
