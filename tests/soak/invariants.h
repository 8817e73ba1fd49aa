#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/world.h"

namespace soak {

// What must hold after every frame on every screen; the first rule broken, in words.
class Invariants {
 public:
  std::optional<std::string> check(const engine::World& world);
  // A global was set by hand, as a script may: what it held is no longer the game's doing. The
  // captures are counted from here on; a turn flag set by hand stands against the lights, and
  // a score or count against the rules core's, until a board is set up afresh.
  void set_by_hand(const std::string& global);

 private:
  // The chips of the board as they stood when it was set up, to count captures against.
  struct Board {
    std::set<engine::EntityId> chips;
    int chips_of_side[2] = {0, 0};
    int losses_of_side[2] = {0, 0};
  };
  std::optional<std::string> check_captures(const engine::World& world);
  Board board_;
  bool turn_set_by_hand_ = false;
  bool recount_captures_ = false;
  bool tallies_set_by_hand_ = false;  // a score or capture count
};

}  // namespace soak
