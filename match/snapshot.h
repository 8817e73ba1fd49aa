#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/notation.h"
#include "board/position.h"
#include "engine/world.h"

namespace match {

// A match as one value: the rules core's position, the clocks and the move log. Undo, saving
// and the move list stand on it.
struct Snapshot {
  board::Position position;
  int minute = 0, second = 0;  // the match clock, where the game has one
  int turn_seconds = 0;        // the turn clock of the side to move, where there is one
  std::vector<std::string> log;
  board::Record record;  // the match as played up to `position`
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The match on screen as a value; none off a match screen.
std::optional<Snapshot> take_snapshot(const engine::World& world);

// Sets the match on screen to `snapshot` at the start of a turn of its side to move: the chips,
// the signs, the scores and counts, the clocks and the log; no light stands and nothing is
// chosen. False, changing nothing, when no running match of the snapshot's kind is on screen,
// or the snapshot is in the middle of a capture series or its match is over.
bool restore_snapshot(engine::World& world, const Snapshot& snapshot);

}  // namespace match
