#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "match/undo.h"
#include "storage/record.h"

namespace match {

class Controller;

// The kept match's file, in the data folder.
inline constexpr const char* kMatchFile = "match";

// A match left while Remember is on, as it stood at the start of the turn under way: its
// screen, the options and pictures it was started with (globals by name), that turn's start,
// the steps played by then and its undo history.
struct KeptMatch {
  std::string screen;
  std::vector<storage::Line> settings;
  TurnStart start;
  long steps = 0;
  UndoTurns undo;
  Help help;
  friend bool operator==(const KeptMatch&, const KeptMatch&) = default;
};

// The running match on screen as it would be kept; none off a match, before its first turn
// has opened, or once it is decided.
std::optional<KeptMatch> keep_of(const engine::World& world);

std::string kept_match_text(const KeptMatch& match);
// The whole match of a file, every position and step checked; none, with what is wrong in
// `error`, for anything else.
std::optional<KeptMatch> read_kept_match(const engine::World& world, std::string_view text,
                                         std::string& error);

// While Remember is on: writes the match on screen over the kept one. A match that cannot be
// kept leaves the kept one as it was.
void keep_match(engine::World& world);
// At start-up while Remember is on: reads the kept match, if there is one; a bad one is one
// line, and no match is kept.
void load_kept_match(engine::World& world);
// Whether Continue has a match to go on with.
bool has_kept_match(const engine::World& world);
// Goes to the kept match's screen, where it goes on as it was kept.
void continue_kept_match(engine::World& world);
// From a controller that has just set up its match: goes on from the kept match, if Continue
// asked for it.
void resume_pending_match(engine::World& world, Controller& controller);
// Deletes the kept match.
void forget_kept_match(engine::World& world);

}  // namespace match
