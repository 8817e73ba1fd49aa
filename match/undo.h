#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

// What the globals keep of the steps before a turn's start besides the match: counts and
// numbers the next step sets afresh, kept so that going back and forth changes nothing.
struct Leftovers {
  int moves = 0;
  int p1_mover_number = 0, p2_mover_number = 0, p1_taken_number = 0, p2_taken_number = 0;
  int capture_sign = 0, capturing = 0;
  std::string log_mover, log_from, log_to;
};

struct TurnStart {
  Snapshot match;
  Leftovers leftovers;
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
  void step_played() { later_.clear(); }

  bool can_undo() const { return current_ && !earlier_.empty(); }
  bool can_redo() const { return current_ && !later_.empty(); }
  // The turn start before (after) the current one, which becomes the current one; null when
  // there is none. `steps` is the match's count now.
  const TurnStart* back(long steps) { return go(earlier_, later_, steps); }
  const TurnStart* forward(long steps) { return go(later_, earlier_, steps); }

  Help help;

 private:
  const TurnStart* go(std::vector<TurnStart>& from, std::vector<TurnStart>& to, long steps);

  std::vector<TurnStart> earlier_, later_;
  std::optional<TurnStart> current_;
  long current_steps_ = -1;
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
