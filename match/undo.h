#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "match/snapshot.h"

namespace match {

class Controller;

inline constexpr engine::TypeName kUndo{"undo"};
inline constexpr engine::TypeName kRedo{"redo"};
// What a press of undo, redo or hint that did nothing says.
inline constexpr engine::TypeName kUndoNote{"undo_note"};

// What a player had help from in a match; a match with any enters no top five.
struct Help {
  bool undo = false;
  bool hint = false;
  bool any() const { return undo || hint; }
  friend bool operator==(const Help&, const Help&) = default;
};

// What the globals keep of the steps before a turn's start besides the match: counts and
// numbers the next step sets afresh, kept so that going back and forth changes nothing.
struct Leftovers {
  int moves = 0;
  int p1_mover_number = 0, p2_mover_number = 0, p1_taken_number = 0, p2_taken_number = 0;
  int capture_sign = 0, capturing = 0;
  std::string log_mover, log_from, log_to;
  friend bool operator==(const Leftovers&, const Leftovers&) = default;
};

Leftovers leftovers_of(const common::Globals& g);
void put_back(common::Globals& g, const Leftovers& left);

struct TurnStart {
  Snapshot match;
  Leftovers leftovers;
  friend bool operator==(const TurnStart&, const TurnStart&) = default;
};

// What an UndoHistory holds, as a value that a kept match writes and reads.
struct UndoTurns {
  std::vector<TurnStart> earlier, later;
  std::optional<TurnStart> current;
  long current_steps = -1;
  friend bool operator==(const UndoTurns&, const UndoTurns&) = default;
};

// The starts of the turns a match can go back and forward to: against the computer the
// player's turns, in a two-player match every turn. `steps` counts the steps the match has
// played, so that a turn recorded twice is kept once.
class UndoHistory {
 public:
  // A turn has started in play, the match on screen at its start; a start already recorded at
  // `steps` is not one.
  void turn_started(const engine::World& world, long steps);
  // A step of the current turn has been played: what was undone can no longer be redone.
  void step_played() { turns_.later.clear(); }

  bool can_undo() const { return turns_.current && !turns_.earlier.empty(); }
  bool can_redo() const { return turns_.current && !turns_.later.empty(); }
  // The turn start before (after) the current one, which becomes the current one; null when
  // there is none. `steps` is the match's count now.
  const TurnStart* back(long steps) { return go(turns_.earlier, turns_.later, steps); }
  const TurnStart* forward(long steps) { return go(turns_.later, turns_.earlier, steps); }

  const UndoTurns& turns() const { return turns_; }
  void set_turns(UndoTurns turns) { turns_ = std::move(turns); }

  Help help;

 private:
  const TurnStart* go(std::vector<TurnStart>& from, std::vector<TurnStart>& to, long steps);

  UndoTurns turns_;
};

// What a refusal says: on the computer's turn, and elsewhere than at a turn's start.
struct RefusalTexts {
  const char* computers_turn;
  const char* not_turns_start;
};

// Undo, redo and a hint are had only at the start of a turn of a player, before a chip is
// chosen. Whether that is not now, saying why where there is something to say.
bool refused(engine::World& world, const Controller& controller, const RefusalTexts& texts);

// Says `text`, in the player's language, over the board for a second.
void say_refused(engine::World& world, std::string_view text);

// On a result: the help the player had, which keeps the match out of the top five.
inline constexpr engine::TypeName kHelpLine{"help_line"};
void show_help_line(engine::World& world, const Help& help);

void register_undo(engine::World& world);

}  // namespace match
